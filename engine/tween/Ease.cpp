/*
 * Computes easing curves as plain functions of a clamped time, with no state. Evaluate picks the
 * curve: the power curves are built from Pow through the Out and InOut adapters, while others use
 * closed forms where the mirrored shape needs its own constants or exact end points. Name turns
 * the same enumeration into text through a table.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace eng {

namespace {

constexpr float kPi = Mathf::PI;

// Four parabolas with the same steepness, each reaching 1 where it meets the next. Since n = d²,
// the first gives n × (1/d)² = 1 at t = 1/d; the second is centred on 1.5/d, half a unit of 1/d
// from its edges, so it dips to 0.75 and is back at 0.75 + 0.25 = 1 at 2/d.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// In/out pairs built from an "in" curve: out(t) = 1 - in(1 - t); in-out runs each half at double speed.
template <typename F>
float Out(F in, float t) {
  // With the square as `in`, t = 0.5 gives 1 - 0.25 = 0.75.
  return 1 - in(1 - t);
}
template <typename F>
float InOut(F in, float t) {
  // With the square as `in`, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875;
  // both branches meet at 0.5.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Pow(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

}  // namespace

float Ease::Evaluate(EEase ease, float t) {
  // The curves below rely on this range: beyond 1 the circular ones would take the root of a
  // negative number.
  t = Mathf::Clamp01(t);
  // c3 - c1 = 1 makes the Back curves end exactly on 1. The in-out form uses the larger c2,
  // because each of its halves is scaled down by two.
  constexpr float c1 = kBackOvershoot, c3 = c1 + 1, c2 = c1 * 1.525f;
  constexpr float c4 = 2 * kPi / 3, c5 = 2 * kPi / 4.5f;
  auto inSine = [](float x) { return 1 - std::cos(x * kPi / 2); };
  // The formula alone gives 2^-10, about 0.001, at x = 0, so the start is pinned to 0. The other
  // Expo and Elastic branches pin their ends for the same reason.
  auto inExpo = [](float x) { return x <= 0 ? 0.f : std::pow(2.f, 10 * x - 10); };
  auto inCirc = [](float x) { return 1 - std::sqrt(1 - x * x); };
  auto inBack = [=](float x) { return c3 * x * x * x - c1 * x * x; };
  auto inElastic = [=](float x) {
    if (x <= 0) return 0.f;
    if (x >= 1) return 1.f;
    // The phase 10.75 puts the sine at -1 when x = 1, which the leading minus turns into 1, so the
    // curve joins its pinned end without a jump.
    return -std::pow(2.f, 10 * x - 10) * std::sin((10 * x - 10.75f) * c4);
  };
  auto inBounce = [](float x) { return 1 - OutBounce(1 - x); };
  switch (ease) {
    case EEase::Linear:
      return t;
    case EEase::InSine:
      return inSine(t);
    case EEase::OutSine:
      return std::sin(t * kPi / 2);
    case EEase::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case EEase::InQuad:
      return Pow(t, 2);
    case EEase::OutQuad:
      return Out([](float x) { return Pow(x, 2); }, t);
    case EEase::InOutQuad:
      return InOut([](float x) { return Pow(x, 2); }, t);
    case EEase::InCubic:
      return Pow(t, 3);
    case EEase::OutCubic:
      return Out([](float x) { return Pow(x, 3); }, t);
    case EEase::InOutCubic:
      return InOut([](float x) { return Pow(x, 3); }, t);
    case EEase::InQuart:
      return Pow(t, 4);
    case EEase::OutQuart:
      return Out([](float x) { return Pow(x, 4); }, t);
    case EEase::InOutQuart:
      return InOut([](float x) { return Pow(x, 4); }, t);
    case EEase::InQuint:
      return Pow(t, 5);
    case EEase::OutQuint:
      return Out([](float x) { return Pow(x, 5); }, t);
    case EEase::InOutQuint:
      return InOut([](float x) { return Pow(x, 5); }, t);
    case EEase::InExpo:
      return inExpo(t);
    case EEase::OutExpo:
      return t >= 1 ? 1.f : 1 - std::pow(2.f, -10 * t);
    case EEase::InOutExpo:
      if (t <= 0 || t >= 1) return t;
      return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
    case EEase::InCirc:
      return inCirc(t);
    case EEase::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case EEase::InOutCirc:
      return InOut(inCirc, t);
    case EEase::InBack:
      return inBack(t);
    case EEase::OutBack:
      return 1 + c3 * Pow(t - 1, 3) + c1 * Pow(t - 1, 2);
    case EEase::InOutBack:
      return t < 0.5f ? (Pow(2 * t, 2) * ((c2 + 1) * 2 * t - c2)) / 2
                      : (Pow(2 * t - 2, 2) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
    case EEase::InElastic:
      return inElastic(t);
    case EEase::OutElastic:
      if (t <= 0 || t >= 1) return t;
      return std::pow(2.f, -10 * t) * std::sin((10 * t - 0.75f) * c4) + 1;
    case EEase::InOutElastic:
      if (t <= 0 || t >= 1) return t;
      return t < 0.5f ? -(std::pow(2.f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c5)) / 2
                      : (std::pow(2.f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c5)) / 2 + 1;
    case EEase::InBounce:
      return inBounce(t);
    case EEase::OutBounce:
      return OutBounce(t);
    case EEase::InOutBounce:
      return InOut(inBounce, t);
  }
  // Reached only by a value outside the enumeration, which then eases linearly.
  return t;
}

const char* Ease::Name(EEase ease) {
  // Indexed by the enumerator's value, so the order must match EEase. The unsigned cast turns a
  // negative value into a large one, which the bound check rejects.
  static constexpr const char* kNames[] = {
      "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",  "InCubic",
      "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",   "InOutQuint",
      "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",     "OutBack",
      "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce"};
  const auto i = static_cast<unsigned>(ease);
  return i < sizeof kNames / sizeof kNames[0] ? kNames[i] : "?";
}

}  // namespace eng
