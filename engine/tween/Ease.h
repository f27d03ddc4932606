#pragma once
// Easing curves: maps a tween's normalised time t (0 at its start, 1 at its end) to the blend between
// its start and end values. Every curve gives 0 at t = 0 and 1 at t = 1; Back and Elastic overshoot
// in between, and Bounce stays within 0..1.
namespace eng {

enum class EEase {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

class Ease {
 public:
  static constexpr EEase kDefault = EEase::OutQuad;  // what a tween uses unless told otherwise
  static constexpr float kBackOvershoot = 1.70158f;  // the Back curves' overshoot (about 10 %)

  // The eased value at `t`; t is clamped to 0..1.
  static float Evaluate(EEase ease, float t);
  // The curve's name as written in the enumeration ("OutQuad"), for logs and data.
  static const char* Name(EEase ease);
};

}  // namespace eng
