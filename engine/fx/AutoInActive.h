#pragma once
// Hides its object `duration` seconds of game time after it is enabled (Inactive()); a hide still
// pending is dropped when the object is disabled first.
#include "engine/core/Behaviour.h"

namespace eng {

class AutoInActive : public Behaviour {
 public:
  float duration = 0.6f;  // seconds of game time

  void OnEnable() override;
  void OnDisable() override;
  void Inactive();
};

}  // namespace eng
