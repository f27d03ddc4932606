#pragma once
// A circle collider: `radius` in the object's local units, centred on `offset`. Under non-uniform
// scale the radius follows the larger axis.
#include "engine/physics/Collider2D.h"

namespace eng {

class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() = default;
  explicit CircleCollider2D(float radius) : radius_(radius) {}

  float radius() const { return radius_; }  // before scale (default 0.5)
  void SetRadius(float r);

 protected:
  std::unique_ptr<b2Shape> MakeShape(const Affine2& toBody) const override;
  Rect WorldBounds() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace eng
