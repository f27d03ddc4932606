#pragma once
// Turns its object about z by rotatePerSec degrees a second while isRotate, on real time by default
// (so it keeps turning while play is frozen). Stop() ends the turn and brings the object back to no
// rotation in 0.5 s with out-back easing.
#include "engine/core/Behaviour.h"

namespace eng {

class RotateZ : public Behaviour {
 public:
  bool isRotate = true;
  float rotatePerSec = -360;  // degrees a second (negative: clockwise)
  bool isUnscaleTime = true;

  void Update() override;
  void Stop();
};

}  // namespace eng
