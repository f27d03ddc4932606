#pragma once
// The portrait view and where it sits in the window.
//
// The game draws into a 9:16 view. In a window of another shape the view is letterboxed: as large
// as fits, centred, with bars left/right (wide window) or top/bottom (tall window). Sizes are in
// drawable pixels (on a high-DPI display the drawable is larger than the window's size in points).
//
// Conventions:
// - `viewport()` is in drawable pixels with the origin at the window's TOP-left (SDL's convention,
//   what SDL_RenderSetViewport takes).
// - View pixels and canvas units are measured with y UP from the view's bottom-left corner, like
//   the engine's world. The canvas is 1242 x 2208 units, scaled to the view's width.
#include "engine/core/Math.h"

namespace eng {

// An integer rectangle, origin top-left, y down (window / drawable pixels).
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  constexpr bool operator==(const PixelRect&) const = default;
};

class Screen {
 public:
  static constexpr int kAspectW = 9;  // the view is kAspectW : kAspectH, portrait
  static constexpr int kAspectH = 16;

  // The letterboxed 9:16 rectangle inside a drawable of the given size (pure; used by tests).
  static PixelRect Letterbox(int drawableW, int drawableH);

  // Size of the view in pixels (what the renderer fills and a screenshot holds).
  static int width() { return viewport_.w; }
  static int height() { return viewport_.h; }
  static PixelRect viewport() { return viewport_; }
  static int drawableWidth() { return drawableW_; }
  static int drawableHeight() { return drawableH_; }
  // Drawable pixels per window point (1 without high DPI).
  static float pixelScale() { return pixelScale_; }
  // View pixels per canvas unit.
  static float canvasScale() { return viewport_.w > 0 ? viewport_.w / 1242.f : 1.f; }

  // Platform side: the drawable (pixels) and window (points) sizes changed; recomputes the view.
  // Headless runs pass the --size for both (a screenshot of another shape is letterboxed too).
  static void SetSizes(int drawableW, int drawableH, int windowW, int windowH);

  // Conversions. Window points (SDL mouse coordinates, y down) → view pixels (y up).
  static Vec2 WindowToView(float windowX, float windowY);
  // Normalised window coordinates 0..1 (SDL touch coordinates, y down) → view pixels (y up).
  static Vec2 NormalizedToView(float nx, float ny);
  static Vec2 ViewToCanvas(Vec2 viewPx);
  static Vec2 CanvasToView(Vec2 canvas);

  // "Screen never sleeps": true keeps the screen saver off while the game runs (default true).
  static bool NeverSleep() { return neverSleep_; }
  static void SetNeverSleep(bool v);

 private:
  static inline PixelRect viewport_{0, 0, 540, 960};
  static inline int drawableW_ = 540, drawableH_ = 960;
  static inline int windowW_ = 540, windowH_ = 960;
  static inline float pixelScale_ = 1.f;
  static inline bool neverSleep_ = true;
};

}  // namespace eng
