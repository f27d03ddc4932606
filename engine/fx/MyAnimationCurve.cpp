#include "engine/fx/MyAnimationCurve.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"

namespace eng {
namespace {
// An easing sampled into a curve (enough keys that the straight pieces read as the curve).
Curve Sampled(EEase ease) {
  constexpr int kKeys = 24;
  Curve c;
  for (int i = 0; i <= kKeys; ++i) {
    const float t = static_cast<float>(i) / kKeys;
    c.keys.push_back({t, Ease::Evaluate(ease, t)});
  }
  return c;
}
}  // namespace

MyAnimationCurve::MyAnimationCurve()
    : outQuad(Sampled(EEase::OutQuad)),
      inQuad(Sampled(EEase::InQuad)),
      outBack(Sampled(EEase::OutBack)),
      inBack(Sampled(EEase::InBack)),
      myCustomize(Curve{{0, 0, EInterp::Smooth}, {1, 1}}) {}

void MyAnimationCurve::Awake() {
  if (RegisterInstance()) DontDestroyOnLoad(gameObject());
}

}  // namespace eng
