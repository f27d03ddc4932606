#pragma once
// Turns graphics' meshes into Renderer2D geometry: local → canvas units through the graphic's
// RectTransform, alpha multiplied by the groups above, clipped to the masks above (on the CPU, so
// it behaves the same on every renderer and in tests), canvas units → view pixels.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiMesh.h"

namespace eng {

class Renderer2D;

class CanvasDrawer {
 public:
  // `toView`: view pixels per canvas unit along x and y.
  static void Draw(Renderer2D& r, const UiMesh& mesh, const Affine2& toCanvas, float alpha, const Rect* clip,
                   Vec2 toView);
  // Clips a convex polygon to an axis-aligned rectangle, interpolating texture coordinates and
  // colours along cut edges. Leaves fewer than 3 vertices when nothing remains.
  static void ClipPolygon(std::vector<UiVertex>& polygon, Rect clip);
};

}  // namespace eng
