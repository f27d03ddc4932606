#pragma once
// Destroys its object `duration` seconds after it is enabled: game time through a delayed call, or
// real time (isUnscaleTime) counted frame by frame, so a toast or an effect also goes while play is
// frozen. Die() destroys at once.
#include "engine/core/Behaviour.h"

namespace eng {

class AutoDestroy : public Behaviour {
 public:
  float duration = 0.6f;       // seconds
  bool isUnscaleTime = false;  // count real time instead of game time

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Die();

 private:
  float elapsed_ = 0;
};

}  // namespace eng
