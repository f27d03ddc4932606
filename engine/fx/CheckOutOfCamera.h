#pragma once
// Hides an object that has left the view: every checkIntervalTime seconds of game time it projects
// its position to the main camera's screen and hides the object when it lies more than kMargin
// pixels beyond any edge of the view.
#include "engine/core/Behaviour.h"

namespace eng {

class CheckOutOfCamera : public Behaviour {
 public:
  static constexpr float kMargin = 200;  // view pixels
  float checkIntervalTime = 1;           // seconds of game time

  void OnEnable() override;
  void Update() override;
  // Whether a screen point (pixels, y up) lies beyond the margin for a view of w × h pixels.
  static bool IsOutside(float x, float y, float w, float h);

 private:
  float elapsed_ = 0;
};

}  // namespace eng
