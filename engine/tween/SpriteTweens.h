#pragma once
// Colour tweens for sprite renderers (the UI's images, texts and canvas groups have theirs in
// engine/ui). The renderer is the target: Tweens::Kill(renderer) stops them.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

class SpriteRenderer;

class SpriteTweens {
 public:
  // The whole colour, alpha included.
  static Tween& ColorTo(SpriteRenderer* r, Color end, float duration);
  // The alpha only; the other channels keep their live values.
  static Tween& Fade(SpriteRenderer* r, float alpha, float duration);
};

}  // namespace eng
