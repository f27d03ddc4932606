/*
 * Makes engine colours from integer channels, from a tier or from a position along an array; the
 * functions are independent and share only the `multiple` constant.
 */
#include "game/content/myColor.h"

#include <cmath>
#include <cstddef>
#include <string_view>

#include "engine/core/Log.h"

eng::Color myColor::GetColor(std::int32_t r, std::int32_t g, std::int32_t b, std::int32_t a) {
  // 255 becomes 0.9945; channels outside 0-255 are not clamped here.
  return {static_cast<float>(r) * multiple, static_cast<float>(g) * multiple, static_cast<float>(b) * multiple,
          static_cast<float>(a) * multiple};
}

eng::Color myColor::GetObjectTierColor(EObjectClass tier) {
  switch (tier) {
    case EObjectClass::C:
      return {0.756f, 0.756f, 0.756f, 1.f};
    case EObjectClass::B:
      return {0.388f, 0.521f, 0.388f, 1.f};
    case EObjectClass::A:
      return {0.596f, 0.56f, 0.415f, 1.f};
    case EObjectClass::S:
      return {0.611f, 0.38f, 0.38f, 1.f};
    default:
      return eng::Color::White();
  }
}

eng::Color myColor::LerpArray(std::span<const eng::Color> colors, float t) {
  // Also keeps front() and back() off an empty span and the divisor below above zero.
  if (colors.size() < 3) {
    eng::Log::Info(std::string_view("카나라즈!! 2개 이상의 컬러배열"));
    return eng::Color::White();
  }
  if (!(t > 0.f)) return colors.front();  // NaN too: never index with it
  if (t >= 1.f) return colors.back();

  const float step = 1.f / static_cast<float>(colors.size() - 1);
  // With five colours step is 0.25, so t = 0.6 gives segment 2 and a remainder of 0.1, blending
  // 40% from colors[2] to colors[3].
  const auto segment = static_cast<std::size_t>(std::floor(t / step));
  if (segment + 1 >= colors.size()) return eng::Color::White();
  return eng::Color::Lerp(colors[segment], colors[segment + 1], std::fmod(t, step) / step);
}
