/*
 * Describes the same box in two ways: a polygon in the body's frame for Box2D, and an axis-aligned
 * world rectangle for bounds(). A new size only marks the shape dirty, and the next Sync()
 * rebuilds it through MakeShape(). The bounds read the Transform directly, so they do not wait for
 * that sync.
 */
#include "engine/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace eng {

void BoxCollider2D::SetSize(Vec2 s) {
  if (s == size_) return;
  size_ = s;
  MarkShapeDirty();
}

std::unique_ptr<b2Shape> BoxCollider2D::MakeShape(const Affine2& toBody) const {
  // The box's edges as the map carries them (a parallelogram under skew, a box otherwise).
  const Vec2 ex = toBody.ApplyVector({size_.x, 0});
  const Vec2 ey = toBody.ApplyVector({0, size_.y});
  if (ex.Length() < kMinExtent || ey.Length() < kMinExtent) return nullptr;
  // Long edges can still be nearly parallel under skew. The cross product is the parallelogram's
  // area, and below 0.005 × 0.005 the shape is left out.
  if (std::fabs(ex.x * ey.y - ex.y * ey.x) < kMinExtent * kMinExtent) return nullptr;
  const Vec3 c3 = toBody.Apply(Vec3(offset()));
  const Vec2 c{c3.x, c3.y};
  const Vec2 hx = ex * 0.5f, hy = ey * 0.5f;
  const Vec2 corners[4] = {c - hx - hy, c + hx - hy, c + hx + hy, c - hx + hy};
  b2Vec2 v[4];
  for (int i = 0; i < 4; ++i) v[i].Set(corners[i].x, corners[i].y);
  auto shape = std::make_unique<b2PolygonShape>();
  shape->Set(v, 4);  // builds the convex hull, so a mirrored scale's order does not matter
  return shape;
}

Rect BoxCollider2D::WorldBounds() const {
  const Transform* t = transform();
  if (!t) return {};
  const Affine2 m = t->LocalToWorld();
  const Vec2 h = size_ * 0.5f, o = offset();
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (int i = 0; i < 4; ++i) {
    // Bit 0 of i picks the side in x and bit 1 the side in y, so 0 to 3 visit all four corners;
    // corner 0 seeds the limits.
    const Vec3 p = m.Apply(Vec3(o.x + (i & 1 ? h.x : -h.x), o.y + (i & 2 ? h.y : -h.y), 0));
    if (i == 0 || p.x < x0) x0 = p.x;
    if (i == 0 || p.y < y0) y0 = p.y;
    if (i == 0 || p.x > x1) x1 = p.x;
    if (i == 0 || p.y > y1) y1 = p.y;
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace eng
