#pragma once
// Position, z rotation (degrees, counter-clockwise) and scale of an object, relative to its parent.
// World values are computed through the parent chain on demand.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

// 2D affine map with a pass-through z offset: world = M * local.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;  // x' = a x + c y + tx; y' = b x + d y + ty
  Vec3 Apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine2 operator*(const Affine2& o) const;
  Affine2 Inverse() const;
  static Affine2 TRS(Vec3 pos, float degrees, Vec3 scale);
};

class Transform : public Component {
 public:
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  float localRotation() const { return localRotation_; }  // degrees around z
  void SetLocalRotation(float deg) { localRotation_ = deg; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }

  Vec3 position() const;
  void SetPosition(Vec3 p);
  float rotation() const;  // world z rotation in degrees
  void SetRotation(float deg);
  Vec3 lossyScale() const;

  Affine2 LocalMatrix() const { return Affine2::TRS(localPosition_, localRotation_, localScale_); }
  Affine2 LocalToWorld() const;
  Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().Apply(local); }
  Vec3 InverseTransformPoint(Vec3 world) const { return LocalToWorld().Inverse().Apply(world); }
  void Translate(Vec3 d) { SetPosition(position() + d); }

  Transform* parent() const { return parent_; }
  // Reparents; with `worldPositionStays` the world position, rotation and scale are kept.
  void SetParent(Transform* p, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(static_cast<std::size_t>(i)); }
  const std::vector<Transform*>& children() const { return children_; }
  // First direct child with that name; a path "a/b" walks down.
  Transform* Find(std::string_view path) const;
  Transform* root();
  int GetSiblingIndex() const;
  void SetSiblingIndex(int i);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  bool IsChildOf(const Transform* t) const;

 private:
  friend class GameObject;
  friend class Engine;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace eng
