/*
 * Builds 2D affine matrices and uses them to convert between local and world values in a tree of
 * transforms. Only local values are stored: world reads walk up the parent chain, and world writes
 * are converted back through the parent. Nothing is cached, so a change to a parent shows at the
 * next read.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace eng {

Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }

// The product applies `o` first and this map second, which is why LocalToWorld puts each parent on
// the left.
Affine2 Affine2::operator*(const Affine2& o) const {
  Affine2 r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  r.tx = a * o.tx + c * o.ty + tx;
  r.ty = b * o.tx + d * o.ty + ty;
  r.tz = tz + o.tz;
  return r;
}

Affine2 Affine2::Inverse() const {
  const float det = a * d - b * c;
  Affine2 r;
  // A map that flattens an axis, such as one with zero scale, has no inverse; the result is then
  // the identity.
  if (std::fabs(det) < 1e-12f) return r;
  const float inv = 1.f / det;
  r.a = d * inv;
  r.b = -b * inv;
  r.c = -c * inv;
  r.d = a * inv;
  // Uses the linear part inverted above, so it must come after it. With scale 2 and tx 6, r.a is
  // 0.5 and r.tx is -3: world 10 goes back to local 2.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  r.tz = -tz;
  return r;
}

// Scales first, then rotates, then moves: at 90 degrees with scale (2, 1), local (1, 0) lands 2
// above pos. scale.z is not used.
Affine2 Affine2::TRS(Vec3 pos, float degrees, Vec3 scale) {
  const float rad = degrees * Mathf::Deg2Rad;
  const float cs = std::cos(rad), sn = std::sin(rad);
  Affine2 m;
  m.a = cs * scale.x;
  m.b = sn * scale.x;
  m.c = -sn * scale.y;
  m.d = cs * scale.y;
  m.tx = pos.x;
  m.ty = pos.y;
  m.tz = pos.z;
  return m;
}

Affine2 Transform::LocalToWorld() const {
  Affine2 m = LocalMatrix();
  for (const Transform* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
  return m;
}

Vec3 Transform::position() const { return parent_ ? parent_->LocalToWorld().Apply(localPosition_) : localPosition_; }

void Transform::SetPosition(Vec3 p) { localPosition_ = parent_ ? parent_->LocalToWorld().Inverse().Apply(p) : p; }

// A plain sum that is not wrapped: 350 under a parent at 20 reads 370.
float Transform::rotation() const {
  float r = localRotation_;
  for (const Transform* p = parent_; p; p = p->parent_) r += p->localRotation_;
  return r;
}

void Transform::SetRotation(float deg) { localRotation_ = deg - (parent_ ? parent_->rotation() : 0.f); }

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (const Transform* p = parent_; p; p = p->parent_)
    s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
  return s;
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
  // IsChildOf also counts the transform itself. Refusing descendants keeps the tree free of
  // cycles, on which the parent walks would never end.
  if (p == parent_ || p == this || (p && p->IsChildOf(this))) return;
  NoteStructureChange();
  // World values depend on the parent chain, so they are read before Reparent.
  const Vec3 worldPos = position();
  const float worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  GameObject* go = gameObject();
  go->Reparent(p);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
    // Under a parent scaled to about zero, the world scale is kept as the local one instead of
    // dividing.
    auto safeDiv = [](float a, float b) { return std::fabs(b) < 1e-9f ? a : a / b; };
    localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
  }
}

Transform* Transform::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* c : children_) {
    // Only the first living match is followed; a later sibling of the same name is not tried if
    // the rest of the path fails.
    if (c->gameObject()->IsAlive() && c->gameObject()->name() == head)
      return slash == std::string_view::npos ? c : c->Find(path.substr(slash + 1));
  }
  return nullptr;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return gameObject()->RootIndex();
  const auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int i) {
  NoteStructureChange();
  if (!parent_) {
    gameObject()->SetRootIndex(i);
    return;
  }
  auto& sib = parent_->children_;
  sib.erase(std::find(sib.begin(), sib.end(), this));
  // The index counts after removal: moving A to 1 in A, B, C gives B, A, C. Clamping lets
  // SetAsLastSibling pass a huge index.
  i = std::clamp(i, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + i, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform* t) const {
  for (const Transform* p = this; p; p = p->parent_)
    if (p == t) return true;
  return false;
}

}  // namespace eng
