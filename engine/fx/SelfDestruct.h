#pragma once
// Destroys its object `selfdestruct_in` seconds of game time after it starts.
#include "engine/core/Behaviour.h"

namespace eng {

class SelfDestruct : public Behaviour {
 public:
  float selfdestruct_in = 4;  // seconds of game time

  void Start() override;
};

}  // namespace eng
