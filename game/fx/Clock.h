#pragma once
// A wall clock on the device's local time: when enabled it sets the three hands, then every frame it
// turns each hand whose unit changed: -6 degrees a second, -6 a minute, -30 an hour (clockwise from
// twelve at 0 degrees).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Transform;
}

class Clock : public eng::Behaviour {
 public:
  eng::Ref<eng::Transform> secondsTrans, minuteTrans, hourTrans;

  void OnEnable() override;
  void Update() override;

 private:
  void SetHands(bool all);
  int second_ = -1, minute_ = -1, hour_ = -1;
};
