/*
 * Keeps the circle round under any scale by multiplying the radius by the longer mapped axis.
 * MakeShape() does this in the body's frame, WorldBounds() in world space straight from the
 * Transform.
 */
#include "engine/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// The larger axis scale of a map (rotation does not change it).
float AxisScale(const Affine2& m) { return std::max(Vec2(m.a, m.b).Length(), Vec2(m.c, m.d).Length()); }
}  // namespace

void CircleCollider2D::SetRadius(float r) {
  if (r == radius_) return;
  radius_ = r;
  MarkShapeDirty();
}

std::unique_ptr<b2Shape> CircleCollider2D::MakeShape(const Affine2& toBody) const {
  // A radius of 0.5 under a scale of 2 × 3 gives 0.5 × 3 = 1.5; a negative radius counts by its
  // absolute value.
  const float r = std::fabs(radius_) * AxisScale(toBody);
  if (r < kMinExtent) return nullptr;
  const Vec3 c = toBody.Apply(Vec3(offset()));
  auto shape = std::make_unique<b2CircleShape>();
  shape->m_p.Set(c.x, c.y);
  shape->m_radius = r;
  return shape;
}

Rect CircleCollider2D::WorldBounds() const {
  const Transform* t = transform();
  if (!t) return {};
  const Affine2 m = t->LocalToWorld();
  const Vec3 c = m.Apply(Vec3(offset()));
  const float r = std::fabs(radius_) * AxisScale(m);
  return {c.x - r, c.y - r, 2 * r, 2 * r};
}

}  // namespace eng
