#pragma once
// A heart that pops up where a pet gave a heart back and flies to the hearts display, then goes.
// Its pop and flight run on game time; animationCurve maps the elapsed fraction of the flight to the
// fraction of the way travelled (it must reach 1 at 1, or the heart never arrives).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Curve.h"
#include "engine/seq/Sequence.h"

namespace eng {
class RectTransform;
}

class HeartMove : public eng::Behaviour {
 public:
  eng::Ref<eng::RectTransform> target;
  eng::Curve animationCurve{{0, 0, eng::EInterp::Smooth}, {1, 1}};

  // Starts the heart's pop and its flight of `duration` seconds to `trans`.
  void SetTarget(eng::RectTransform* trans, float duration);

 private:
  eng::Sequence Fly(float duration);
};
