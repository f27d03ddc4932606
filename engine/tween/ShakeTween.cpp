/*
 * Moves a value along a random zigzag of offsets around its start. The constructor draws the
 * offsets, Startup reads the start value when the tween first runs, and Apply interpolates between
 * neighbouring offsets and writes the sum through the setter.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace eng {

ShakeTween::ShakeTween(Getter getter, Setter setter, float duration, Vec3 strength, int vibrato, float randomness,
                       bool snapping, bool fadeOut)
    : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), snapping_(snapping) {
  ease_ = EEase::Linear;  // the legs already give the motion its shape
  randomness = std::clamp(randomness, 0.f, 180.f);
  // Vibrato 10 over 0.5 s gives 5 legs. The minimum of 2 also keeps the fade's division by legs -
  // 1 away from zero.
  const int legs = std::max(2, static_cast<int>(std::lround(static_cast<double>(std::max(0, vibrato)) * duration)));
  points_.reserve(static_cast<std::size_t>(legs));
  float angle = Random::Range(0.f, 360.f);
  for (int i = 0; i < legs - 1; ++i) {
    if (i > 0) angle = angle - 180 + Random::Range(-randomness, randomness);
    // With 5 legs the factors are 1, 0.75, 0.5 and 0.25, and the zero point added after the loop
    // completes the series.
    const float k = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(legs - 1) : 1;
    const float rad = angle * Mathf::Deg2Rad;
    points_.push_back({std::cos(rad) * strength.x * k, std::sin(rad) * strength.y * k, 0});
  }
  points_.push_back({});
}

void ShakeTween::Startup() { start_ = getter_ ? getter_() : Vec3{}; }

void ShakeTween::Apply(float p, int /*incrementalLoop*/) {
  if (!setter_) return;
  const int legs = static_cast<int>(points_.size());
  const float at = std::clamp(p, 0.f, 1.f) * static_cast<float>(legs);
  // With 5 legs, p = 0.5 gives 2.5: halfway along leg 2. At p = 1 the index is held at 4 and frac
  // becomes 1, which lands on the last point.
  const int leg = std::min(legs - 1, static_cast<int>(at));
  const float frac = std::min(1.f, at - static_cast<float>(leg));
  const Vec3 from = leg == 0 ? Vec3{} : points_[static_cast<std::size_t>(leg - 1)];
  Vec3 v = start_ + Vec3::Lerp(from, points_[static_cast<std::size_t>(leg)], frac);
  if (snapping_) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
  setter_(v);
}

}  // namespace eng
