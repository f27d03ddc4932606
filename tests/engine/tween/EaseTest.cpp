// Easing curves at their ends and at known interior points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/tween/Ease.h"

namespace eng::test {
namespace {

// Checks Ease::Evaluate in three ways: end values and clamping for the whole table below, interior
// values worked out from the curve formulas, and the range of curves that swing past 0 or 1.
// Evaluate needs no clock or scene, so these are plain tests without an engine fixture. The table
// is written by hand, so a new curve gets the end checks only once it is added here.
constexpr EEase kAll[] = {
    EEase::Linear,     EEase::InSine,    EEase::OutSine,    EEase::InOutSine,    EEase::InQuad,   EEase::OutQuad,
    EEase::InOutQuad,  EEase::InCubic,   EEase::OutCubic,   EEase::InOutCubic,   EEase::InQuart,  EEase::OutQuart,
    EEase::InOutQuart, EEase::InQuint,   EEase::OutQuint,   EEase::InOutQuint,   EEase::InExpo,   EEase::OutExpo,
    EEase::InOutExpo,  EEase::InCirc,    EEase::OutCirc,    EEase::InOutCirc,    EEase::InBack,   EEase::OutBack,
    EEase::InOutBack,  EEase::InElastic, EEase::OutElastic, EEase::InOutElastic, EEase::InBounce, EEase::OutBounce,
    EEase::InOutBounce};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
  for (EEase e : kAll) {
    SCOPED_TRACE(Ease::Name(e));
    EXPECT_NEAR(Ease::Evaluate(e, 0), 0, 1e-6);
    EXPECT_NEAR(Ease::Evaluate(e, 1), 1, 1e-6);
    // Inputs outside 0 to 1 have to give the end values; unclamped, InQuad at -3 would be 9.
    EXPECT_NEAR(Ease::Evaluate(e, -3), 0, 1e-6);
    EXPECT_NEAR(Ease::Evaluate(e, 7), 1, 1e-6);
  }
}

TEST(Ease, KnownValues) {
  struct Case {
    EEase ease;
    float t;
    float expected;
  };
  // Back curves depend on this constant: InBack is (s + 1)t³ - s·t², which at 0.5 is about 0.338 -
  // 0.425 = -0.088, already below the start.
  const float s = 1.70158f;
  // Out curves mirror In curves as 1 - f(1 - t), so InBounce at 0.5 is 1 - 0.765625 = 0.234375.
  // InOut curves fit a half-size copy in each half: InOutQuad at 0.25 is 0.5 × 0.5² = 0.125.
  const Case cases[] = {
      {EEase::Linear, 0.3f, 0.3f},
      {EEase::InQuad, 0.5f, 0.25f},
      {EEase::OutQuad, 0.5f, 0.75f},
      {EEase::InOutQuad, 0.25f, 0.125f},
      {EEase::InOutQuad, 0.75f, 0.875f},
      {EEase::InCubic, 0.5f, 0.125f},
      {EEase::OutCubic, 0.5f, 0.875f},
      {EEase::InOutCubic, 0.25f, 0.0625f},
      {EEase::InQuart, 0.5f, 0.0625f},
      {EEase::OutQuart, 0.5f, 0.9375f},
      {EEase::InQuint, 0.5f, 0.03125f},
      {EEase::OutQuint, 0.5f, 0.96875f},
      {EEase::InOutQuint, 0.5f, 0.5f},
      {EEase::InSine, 0.5f, 1 - std::sqrt(0.5f)},
      {EEase::OutSine, 0.5f, std::sqrt(0.5f)},
      {EEase::InOutSine, 0.5f, 0.5f},
      {EEase::InExpo, 0.5f, 0.03125f},
      {EEase::OutExpo, 0.5f, 0.96875f},
      {EEase::InOutExpo, 0.25f, 0.015625f},
      {EEase::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
      {EEase::OutCirc, 0.5f, std::sqrt(0.75f)},
      {EEase::InBack, 0.5f, (s + 1) * 0.125f - s * 0.25f},
      {EEase::OutBack, 0.5f, 1 - (s + 1) * 0.125f + s * 0.25f},
      {EEase::InOutBack, 0.5f, 0.5f},
      {EEase::OutElastic, 0.5f, 1.015625f},
      {EEase::InElastic, 0.5f, -0.015625f},
      {EEase::OutBounce, 1 / 2.75f, 1.f},
      {EEase::OutBounce, 0.5f, 0.765625f},
      {EEase::InBounce, 0.5f, 0.234375f},
      {EEase::InOutBounce, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Ease::Name(c.ease)) + " at " + std::to_string(c.t));
    EXPECT_NEAR(Ease::Evaluate(c.ease, c.t), c.expected, 1e-5);
  }
}

TEST(Ease, BackAndElasticOvershootBounceStaysInRange) {
  // Each extreme starts at a value its curve takes at one end, so sampling can only widen it.
  float outBackMax = 0, inBackMin = 0, outElasticMax = 0, bounceMin = 1, bounceMax = 0;
  for (int i = 0; i <= 1000; ++i) {
    const float t = i / 1000.f;
    outBackMax = std::max(outBackMax, Ease::Evaluate(EEase::OutBack, t));
    inBackMin = std::min(inBackMin, Ease::Evaluate(EEase::InBack, t));
    outElasticMax = std::max(outElasticMax, Ease::Evaluate(EEase::OutElastic, t));
    bounceMin = std::min(bounceMin, Ease::Evaluate(EEase::OutBounce, t));
    bounceMax = std::max(bounceMax, Ease::Evaluate(EEase::OutBounce, t));
  }
  EXPECT_NEAR(outBackMax, 1.1, 0.01);  // the 1.70158 overshoot is a 10 % swing past the end
  EXPECT_NEAR(inBackMin, -0.1, 0.01);
  EXPECT_GT(outElasticMax, 1.3f);
  EXPECT_GE(bounceMin, 0.f);
  // OutBounce touches 1 inside the range too, for example at t = 1/2.75, so rounding may carry a
  // sample slightly over.
  EXPECT_LE(bounceMax, 1.f + 1e-6f);
}

}  // namespace
}  // namespace eng::test
