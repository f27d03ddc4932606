/*
 * Turns world points into viewport or pixel coordinates and back, and picks the main camera. Each
 * conversion builds its matrix afresh from the transform and size, so moves and zooms count at
 * once, and the reverse ones invert that same matrix. Constructor and destructor keep a shared
 * list in creation order, which Main searches.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderWorld.h"

namespace eng {

namespace {
std::vector<Camera*>& Cameras() {
  static std::vector<Camera*> all;
  return all;
}
}  // namespace

Camera::Camera() {
  Cameras().push_back(this);
  RenderWorld::EnsureRegistered();  // a camera alone still fills its view with the background
}

Camera::~Camera() { std::erase(Cameras(), this); }

float Camera::pixelWidth() const { return pixelW_ > 0 ? pixelW_ : static_cast<float>(Screen::width()); }
float Camera::pixelHeight() const { return pixelH_ > 0 ? pixelH_ : static_cast<float>(Screen::height()); }

Affine2 Camera::WorldToViewport() const {
  const Transform* t = transform();
  // Scale is fixed at one, so scaling the camera's object doesn't change the zoom.
  const Affine2 view = Affine2::TRS(t->position(), t->rotation(), Vec3::One()).Inverse();
  Affine2 toViewport;
  // At size 8 this is 1/9: a point 4.5 units right of centre lands at 0.5 + 4.5/9 = 1, the right
  // edge.
  toViewport.a = 1.f / (2.f * orthographicSize_ * kAspect);
  toViewport.d = 1.f / (2.f * orthographicSize_);
  toViewport.tx = 0.5f;
  toViewport.ty = 0.5f;
  return toViewport * view;
}

Affine2 Camera::WorldToPixels(float viewW, float viewH) const {
  Affine2 scale;
  scale.a = viewW;
  scale.d = viewH;
  return scale * WorldToViewport();
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const { return WorldToViewport().Apply(world); }
Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const { return WorldToViewport().Inverse().Apply(viewport); }
Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return WorldToPixels(pixelWidth(), pixelHeight()).Apply(world); }
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return WorldToPixels(pixelWidth(), pixelHeight()).Inverse().Apply(screen);
}

Rect Camera::VisibleWorldRect() const {
  const Affine2 inv = WorldToViewport().Inverse();
  const Vec3 c[4] = {inv.Apply({0, 0, 0}), inv.Apply({1, 0, 0}), inv.Apply({1, 1, 0}), inv.Apply({0, 1, 0})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  // All four corners are needed because rotation tilts the view: turned 90 degrees, a 9 x 16 view
  // yields a 16 x 9 rectangle.
  for (const Vec3& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Camera* Camera::Main() {
  Camera* any = nullptr;
  for (Camera* c : Cameras()) {
    if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
    if (c->gameObject()->CompareTag("MainCamera")) return c;
    if (!any) any = c;
  }
  return any;
}

const std::vector<Camera*>& Camera::All() { return Cameras(); }

}  // namespace eng
