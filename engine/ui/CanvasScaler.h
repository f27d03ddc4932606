#pragma once
// How the screen canvas maps onto the view. The canvas is laid out in canvas units on a reference
// resolution of 1242 x 2208 (portrait 9:16) and scaled to the view's WIDTH: one canvas unit is
// ScaleFactor(viewWidthPx) view pixels. The view is always letterboxed to 9:16, so the canvas height
// is 2208 units too (up to a pixel of rounding, which the drawing absorbs by scaling x and y
// separately, exactly as pointer positions are converted to canvas units).
//
// Sprites: a sprite pixel is one canvas unit at a sprite's native size when its pixelsPerUnit equals
// kReferencePixelsPerUnit (100, the atlas default); 9-slice borders scale the same way.
#include "engine/core/Math.h"

namespace eng {

class CanvasScaler {
 public:
  static constexpr float kReferenceWidth = 1242.f;         // canvas units across the view
  static constexpr float kReferenceHeight = 2208.f;        // canvas units up the view
  static constexpr float kMatchWidthOrHeight = 0.f;        // 0: scale follows the width only
  static constexpr float kReferencePixelsPerUnit = 100.f;  // sprite pixels per canvas unit × 100

  static constexpr Vec2 ReferenceResolution() { return {kReferenceWidth, kReferenceHeight}; }
  // View pixels per canvas unit for a view of that width (1 when the width is unknown).
  static constexpr float ScaleFactor(float viewWidthPx) {
    return viewWidthPx > 0 ? viewWidthPx / kReferenceWidth : 1.f;
  }
  // Canvas units per sprite pixel for a sprite of that density.
  static constexpr float UnitsPerSpritePixel(float spritePixelsPerUnit) {
    return spritePixelsPerUnit > 0 ? kReferencePixelsPerUnit / spritePixelsPerUnit : 1.f;
  }
};

}  // namespace eng
