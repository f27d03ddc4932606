#pragma once
// Ends an effect with its animation: every frame AutoSyncDestroy reads the first animator at or
// below its object and destroys the object once that animator's current state on layer 0 has
// played through (normalised time 1); AutoSyncInActive reads the animator on its own object and
// hides the object instead.
#include "engine/core/Behaviour.h"

namespace eng {

class AutoSyncDestroy : public Behaviour {
 public:
  void Update() override;
};

class AutoSyncInActive : public Behaviour {
 public:
  void Update() override;
};

}  // namespace eng
