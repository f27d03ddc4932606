#pragma once
// Colour helpers of the game: 0-255 channels, weapon and pet tier colours, gradients over arrays.
#include <cstdint>
#include <span>

#include "engine/core/Math.h"
#include "game/content/Enums.h"

class myColor {
 public:
  myColor() = delete;

  // Channel scale of GetColor. Deliberately 0.0039, not 1/255: 255 maps just under 1.
  static constexpr float multiple = 0.0039f;

  // Each 0-255 channel times `multiple`.
  static eng::Color GetColor(std::int32_t r, std::int32_t g, std::int32_t b, std::int32_t a);

  // The colour of a tier label (alpha 1); NOBLE and any value outside C..S are white.
  static eng::Color GetObjectTierColor(EObjectClass tier);

  // Gradient over `colors` placed at equal steps of 1/(n-1) across 0..1; t is clamped to 0..1.
  // Needs at least three colours: with fewer it logs a line and returns white, as it does when
  // rounding puts t's segment past the last colour.
  static eng::Color LerpArray(std::span<const eng::Color> colors, float t);
};
