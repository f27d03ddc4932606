#pragma once
// The world render pass, registered with the current Engine when the first renderable is made:
// Render phase, order kWorldOrder: if Renderer2D::Current() has a target and a main camera
//     exists, fill the view with the camera's background colour, collect the draw items of every
//     active and enabled Renderable, cull them to the camera's view, sort by (sorting layer rank,
//     sorting order, creation order) and draw them.
// The screen canvas registers its own Render system with a higher order, so it draws on top.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderable.h"

namespace eng {

class Renderer2D;
class Camera;
struct Sprite;

// What a renderable needs to draw one item.
struct RenderContext {
  Renderer2D* renderer = nullptr;
  Affine2 worldToPixels{};  // world units → view pixels (y up)
  Rect visibleWorld{};      // the camera's view in world units
};

// Parameters of one sprite draw.
struct SpriteDraw {
  const Sprite* sprite = nullptr;
  Affine2 world{};  // the sprite's local → world map (pivot at local 0, 0)
  Color color = Color::White();
  bool flipX = false, flipY = false;
  float flash = 0;  // 0..1: the hit flash, brightening towards flashColor with the picture's shapes kept
  Color flashColor = Color::White();
  float silhouette = 0;  // 0..1 towards a flat silhouetteColor (only the picture's alpha shape kept)
  Color silhouetteColor = Color::White();
};

class RenderWorld {
 public:
  static constexpr int kTrailOrder = -100;  // trails take their snapshots before drawing
  static constexpr int kWorldOrder = 0;
  static constexpr int kCanvasOrder = 100;  // where the screen canvas draws (for its engineer)

  // Makes sure the pass is registered with the current Engine (renderables call it when created).
  static void EnsureRegistered();

  // Draws one sprite through the context's renderer: the tinted pass, then the flash passes (the
  // picture's own colours added back over it, then a veil of the flash colour: at full flash its
  // fills are near white while its dark outlines stay darker), then the silhouette pass. The
  // renderer's blend mode is left as it was found. An additive sprite (light) is only added.
  static void DrawSprite(RenderContext& ctx, const SpriteDraw& d);
  // World bounds of a sprite drawn with that map.
  static Rect SpriteBounds(const Sprite& s, const Affine2& world);

  // Runs the drawing step once now, as the Render system does (tests, screenshots).
  static void DrawWorld();
  // Items drawn by the last DrawWorld, in drawing order (tests of sorting and culling).
  static const std::vector<DrawItem>& LastDrawn();
};

}  // namespace eng
