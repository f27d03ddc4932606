#pragma once
// A picture: a rectangle of a texture page with a pivot and a world scale. Sprites come from atlases
// (SpriteAtlas) or are made in code (SpriteAtlas::AddSprite / CreateSolidSprite for tests, the demo
// and generated shapes). A sprite is drawn pivot-centred: local (0, 0) is the pivot, x right, y up.
#include <string>

#include "engine/core/Math.h"

namespace eng {

class Texture;

// 9-slice insets in pixels (left, bottom, right, top); all 0 means the sprite does not slice.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  constexpr bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
  constexpr bool operator==(const SpriteBorder&) const = default;
};

struct Sprite {
  std::string name;
  Texture* texture = nullptr;  // the page (owned by the atlas, or by whoever made the sprite)
  // Pixels within the page: x, y of the top-left corner (y down, as in the image file), w, h.
  Rect rect{};
  Vec2 pivot{0.5f, 0.5f};     // 0..1 of the rect, from its bottom-left corner
  float pixelsPerUnit = 100;  // pixels per world unit
  SpriteBorder border{};      // 9-slice insets in pixels (UI images)
  bool noMirror = false;      // the picture carries text or a marker: content must not mirror it
  bool additive = false;      // light: drawn by adding its colours to what lies under it

  // Size in world units.
  Vec2 WorldSize() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
  // Local bounds in world units (x, y lower-left) relative to the pivot.
  Rect LocalBounds() const {
    const Vec2 s = WorldSize();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
  }
  // Texture coordinates (0..1, v down) of the rect's corners; needs the page's size (loads it).
  // Order: BL, BR, TR, TL, matching Renderer2D::DrawQuad.
  void UVs(Vec2 out[4]) const;
};

}  // namespace eng
