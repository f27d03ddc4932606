#pragma once
// A rectangle collider: `size` in the object's local units, centred on `offset`.
#include "engine/physics/Collider2D.h"

namespace eng {

class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() = default;
  explicit BoxCollider2D(Vec2 size) : size_(size) {}

  Vec2 size() const { return size_; }  // width and height before scale (default 1 × 1)
  void SetSize(Vec2 s);

 protected:
  std::unique_ptr<b2Shape> MakeShape(const Affine2& toBody) const override;
  Rect WorldBounds() const override;

 private:
  Vec2 size_{1, 1};
};

}  // namespace eng
