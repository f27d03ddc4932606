#pragma once
// Straight-alpha colours in 0..1 and the small blending functions every drawing family uses.
#include <algorithm>
#include <cstdint>

namespace artgen {

struct Color {
  double r = 0, g = 0, b = 0, a = 1;

  // A copy with another alpha.
  constexpr Color WithAlpha(double alpha) const { return {r, g, b, alpha}; }
};

// 0xRRGGBB to a colour.
constexpr Color Hex(std::uint32_t rgb, double a = 1) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, a};
}

constexpr Color Mix(Color x, Color y, double t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

// The outline ink: a warm near-black that reads on every stage palette.
constexpr Color kInk = Hex(0x2a1c2e);
constexpr Color kWhite = Hex(0xffffff);
constexpr Color kClear = {0, 0, 0, 0};

// Towards the ink (shade) or towards white (highlight), keeping alpha.
constexpr Color Darker(Color c, double t) { return Mix(c, kInk.WithAlpha(c.a), t); }
constexpr Color Lighter(Color c, double t) { return Mix(c, kWhite.WithAlpha(c.a), t); }

// Washes a colour towards a haze colour: backgrounds sit behind the play in lower contrast.
constexpr Color Haze(Color c, Color haze, double t) { return Mix(c, haze.WithAlpha(c.a), t); }

}  // namespace artgen
