#pragma once
// A tween with no value: it waits out its duration and runs OnComplete. Delayed calls and the
// callbacks placed in a TweenSequence are made of it.
#include "engine/tween/Tween.h"

namespace eng {

class CallbackTween final : public Tween {
 public:
  explicit CallbackTween(float duration) : Tween(duration) { ease_ = EEase::Linear; }

 protected:
  void Apply(float /*p*/, int /*incrementalLoop*/) override {}
};

}  // namespace eng
