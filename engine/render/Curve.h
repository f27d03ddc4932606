#pragma once
// Keyed values over time: Curve (floats, for sizes over lifetime and animation tracks) and Gradient
// (colours, for colours over lifetime). Keys are kept sorted by time; before the first key the
// first value holds, after the last the last value.
#include <algorithm>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// How a curve moves from a key to the next one.
enum class EInterp {
  Linear,  // straight line
  Step,    // holds the key's value until the next key
  Smooth,  // ease in and out (zero slope at both keys)
};

struct Keyframe {
  float time = 0;
  float value = 0;
  EInterp interp = EInterp::Linear;  // of the segment that starts at this key
};

struct Curve {
  std::vector<Keyframe> keys;

  Curve() = default;
  Curve(std::initializer_list<Keyframe> k) : keys(k) { Sort(); }
  static Curve Constant(float v) { return Curve{{0, v}}; }
  static Curve Line(float from, float to) { return Curve{{0, from}, {1, to}}; }

  bool empty() const { return keys.empty(); }
  void Add(float time, float value, EInterp interp = EInterp::Linear) {
    keys.push_back({time, value, interp});
    Sort();
  }
  void Sort() {
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  }
  float lastTime() const { return keys.empty() ? 0.f : keys.back().time; }

  // `fallback` for an empty curve.
  float Evaluate(float t, float fallback = 1.f) const {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
    const Keyframe& b = *hi;
    const Keyframe& a = *(hi - 1);
    if (a.interp == EInterp::Step || b.time <= a.time) return a.value;
    float u = (t - a.time) / (b.time - a.time);
    if (a.interp == EInterp::Smooth) u = u * u * (3 - 2 * u);
    return a.value + (b.value - a.value) * u;
  }
};

struct GradientKey {
  float time = 0;  // 0..1
  Color color = Color::White();
};

struct Gradient {
  std::vector<GradientKey> keys;

  Gradient() = default;
  Gradient(std::initializer_list<GradientKey> k) : keys(k) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const GradientKey& a, const GradientKey& b) { return a.time < b.time; });
  }
  // Fades the alpha from `from` to `to` over the whole span, colour white.
  static Gradient Fade(float from, float to) { return Gradient{{0, {1, 1, 1, from}}, {1, {1, 1, 1, to}}}; }

  bool empty() const { return keys.empty(); }
  // White for an empty gradient.
  Color Evaluate(float t) const {
    if (keys.empty()) return Color::White();
    if (t <= keys.front().time) return keys.front().color;
    if (t >= keys.back().time) return keys.back().color;
    for (std::size_t i = 1; i < keys.size(); ++i) {
      if (t <= keys[i].time) {
        const GradientKey& a = keys[i - 1];
        const GradientKey& b = keys[i];
        const float u = b.time > a.time ? (t - a.time) / (b.time - a.time) : 1.f;
        return Color::Lerp(a.color, b.color, u);
      }
    }
    return keys.back().color;
  }
};

}  // namespace eng
