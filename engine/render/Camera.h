#pragma once
// The orthographic world camera: it looks down -z at its object's position, turned by the object's
// world z rotation, and shows `orthographicSize` world units above and below its centre in a 9:16
// portrait view (16 x 9 units at the default size 8).
//
// Coordinate systems of the conversions:
//   world     units, y up.
//   viewport  0..1 across the view, (0, 0) its bottom-left corner, (1, 1) its top-right.
//   screen    pixels of the view, origin at the view's bottom-left corner, y UP (the engine's
//             convention; the letterbox bars are outside it). The view is Screen::width() x
//             Screen::height() pixels unless SetPixelSize overrides it.
// For every conversion z is the distance along the view axis: WorldToScreenPoint returns
// z = world z − camera z; ScreenToWorldPoint takes it back.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace eng {

class Camera : public Behaviour {
 public:
  static constexpr float kAspect = 9.f / 16.f;  // width : height of the view

  Camera();
  ~Camera() override;

  // Half the view's height in world units (default 8). Tweened by the game (zoom).
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float s) { orthographicSize_ = s > 0.001f ? s : 0.001f; }
  // Colour of the view behind every sprite.
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color c) { backgroundColor_ = c; }
  float aspect() const { return kAspect; }

  // Size of the view in pixels: the override if set, else Screen's view size.
  float pixelWidth() const;
  float pixelHeight() const;
  // Fixes the pixel size used by the conversions (0, 0: follow Screen again).
  void SetPixelSize(float w, float h) {
    pixelW_ = w;
    pixelH_ = h;
  }

  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;

  // World to view pixels (y up) for a view of viewW x viewH pixels: what drawing uses.
  Affine2 WorldToPixels(float viewW, float viewH) const;
  // Axis-aligned world bounds of what the camera sees (rotation included).
  Rect VisibleWorldRect() const;

  // The first active and enabled camera tagged "MainCamera", else the first active and enabled
  // camera; nullptr when none.
  static Camera* Main();
  static const std::vector<Camera*>& All();

 private:
  // World to viewport as an affine map (camera rotation and position undone, then scaled).
  Affine2 WorldToViewport() const;

  float orthographicSize_ = 8;
  Color backgroundColor_{0.19f, 0.30f, 0.47f, 1};
  float pixelW_ = 0, pixelH_ = 0;
};

}  // namespace eng
