/*
 * Derives a Transform's local position from anchors, pivot, size and anchored position, measured
 * against the parent's rectangle. Setters share one order: Adopt takes in a position written
 * directly to the Transform, the fields change, and Sync writes the new local position. Those that
 * touch anchors, pivot or size then let NoteIfChanged report a real change to the layout pass.
 * World queries go through LocalToWorld, which syncs before reading the matrix.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace eng {

// Adds the component when the object has none, so merely asking can change the object.
RectTransform* RectTransform::Of(GameObject* g) {
  if (!g) return nullptr;
  if (auto* rt = g->GetComponent<RectTransform>()) return rt;
  return g->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Create(std::string name, RectTransform* parent) {
  GameObject* g = GameObject::Create(std::move(name), parent ? parent->transform() : nullptr);
  return g->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
  Transform* p = transform()->parent();
  if (!p) return nullptr;
  // Only a found component is served from the cache; a null result is looked up again, so a
  // RectTransform added to the parent later is noticed.
  if (p == cachedParent_ && cachedParentRect_) return cachedParentRect_.get();
  RectTransform* r = p->gameObject()->GetComponent<RectTransform>();
  cachedParent_ = p;
  cachedParentRect_ = r;
  return r;
}

// The rectangle is in local space with the pivot at the origin. Under a parent 800 wide, anchors 0
// to 1 and a sizeDelta of -40 give width 760, and pivot 0.5 puts x at -380.
Rect RectTransform::rect() const {
  const RectTransform* p = parentRect();
  const Vec2 ps = p ? p->size() : Vec2{};
  const float w = (anchorMax_.x - anchorMin_.x) * ps.x + sizeDelta_.x;
  const float h = (anchorMax_.y - anchorMin_.y) * ps.y + sizeDelta_.y;
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

// Finds the point, in the parent's local space, from which anchoredPosition is measured: the
// pivot's fraction of the way between the anchors. For a parent spanning -400 to 400, anchors 0
// and 1 with pivot 0.25 give -200.
Vec2 RectTransform::AnchorReference() const {
  const RectTransform* p = parentRect();
  if (!p) return {};
  const Rect pr = p->rect();
  const Vec2 lo{pr.x + pr.w * anchorMin_.x, pr.y + pr.h * anchorMin_.y};
  const Vec2 hi{pr.x + pr.w * anchorMax_.x, pr.y + pr.h * anchorMax_.y};
  return {lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y};
}

void RectTransform::Adopt() const {
  // Before the first Sync there is no written position to compare with, so the Transform's own is
  // not mistaken for an outside move.
  if (!hasWritten_) return;
  const Vec3 lp = transform()->localPosition();
  if (lp.xy() == written_) return;
  // Needs the old anchors and pivot still in place; after a change the subtraction would measure
  // from another reference point.
  anchoredPosition_ = lp.xy() - AnchorReference();
  written_ = lp.xy();
}

void RectTransform::Sync() const {
  Adopt();
  Transform* t = transform();
  const Vec3 lp = t->localPosition();
  const Vec2 want = AnchorReference() + anchoredPosition_;
  // Writes only on a difference, and keeps the z that the Transform already had.
  if (!(lp.xy() == want)) t->SetLocalPosition({want.x, want.y, lp.z});
  written_ = want;
  hasWritten_ = true;
}

Vec2 RectTransform::anchoredPosition() const {
  Adopt();
  return anchoredPosition_;
}

RectTransform::LayoutInputs RectTransform::Inputs() const { return {anchorMin_, anchorMax_, pivot_, sizeDelta_}; }

// Position is not compared, so merely moving a rectangle, or setting equal values again, does not
// mark the layout as changed.
void RectTransform::NoteIfChanged(const LayoutInputs& before) const {
  const LayoutInputs now = Inputs();
  if (!(now.anchorMin == before.anchorMin && now.anchorMax == before.anchorMax && now.pivot == before.pivot &&
        now.sizeDelta == before.sizeDelta))
    UiSystem::MarkLayoutChanged();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
  Adopt();
  anchoredPosition_ = v;
  Sync();
}

void RectTransform::SetAnchoredPositionX(float x) { SetAnchoredPosition({x, anchoredPosition().y}); }
void RectTransform::SetAnchoredPositionY(float y) { SetAnchoredPosition({anchoredPosition().x, y}); }

// Keeps sizeDelta and anchoredPosition, so the rectangle itself may move or resize: with parent
// width 800, maximum 1 and sizeDelta 0, raising the minimum from 0 to 0.5 halves the width to 400.
void RectTransform::SetAnchorMin(Vec2 v) {
  const LayoutInputs before = Inputs();
  Adopt();
  anchorMin_ = v;
  Sync();
  NoteIfChanged(before);
}

void RectTransform::SetAnchorMax(Vec2 v) {
  const LayoutInputs before = Inputs();
  Adopt();
  anchorMax_ = v;
  Sync();
  NoteIfChanged(before);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  const LayoutInputs before = Inputs();
  Adopt();
  anchorMin_ = min;
  anchorMax_ = max;
  Sync();
  NoteIfChanged(before);
}

void RectTransform::SetPivot(Vec2 v) {
  const LayoutInputs before = Inputs();
  Adopt();
  pivot_ = v;
  Sync();
  NoteIfChanged(before);
}

void RectTransform::SetSizeDelta(Vec2 v) {
  const LayoutInputs before = Inputs();
  Adopt();
  sizeDelta_ = v;
  Sync();
  NoteIfChanged(before);
}

Vec2 RectTransform::offsetMin() const {
  const Vec2 ap = anchoredPosition();
  return {ap.x - sizeDelta_.x * pivot_.x, ap.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
  const Vec2 ap = anchoredPosition();
  return {ap.x + sizeDelta_.x * (1 - pivot_.x), ap.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vec2 v) {
  const LayoutInputs before = Inputs();
  const Vec2 d = v - offsetMin();
  Adopt();
  sizeDelta_ -= d;
  // Shifts the pivot point so that the opposite corner stays put. With width 100, pivot 0.5 and
  // position 0, moving the left offset from -50 to -30 gives width 80 and position 10, and the
  // right offset remains 50.
  anchoredPosition_ += Vec2{d.x * (1 - pivot_.x), d.y * (1 - pivot_.y)};
  Sync();
  NoteIfChanged(before);
}

void RectTransform::SetOffsetMax(Vec2 v) {
  const LayoutInputs before = Inputs();
  const Vec2 d = v - offsetMax();
  Adopt();
  sizeDelta_ += d;
  anchoredPosition_ += Vec2{d.x * pivot_.x, d.y * pivot_.y};
  Sync();
  NoteIfChanged(before);
}

// Solves rect() for sizeDelta: for size 300 under a parent 800 wide with anchors 0 to 0.5, it
// stores 300 - 400 = -100.
void RectTransform::SetSizeWithCurrentAnchors(EAxis axis, float size) {
  const LayoutInputs before = Inputs();
  const RectTransform* p = parentRect();
  const Vec2 ps = p ? p->size() : Vec2{};
  Adopt();
  if (axis == EAxis::Horizontal)
    sizeDelta_.x = size - ps.x * (anchorMax_.x - anchorMin_.x);
  else
    sizeDelta_.y = size - ps.y * (anchorMax_.y - anchorMin_.y);
  Sync();
  NoteIfChanged(before);
}

void RectTransform::SetInsetAndSizeFromParentEdge(EEdge edge, float inset, float size) {
  const LayoutInputs before = Inputs();
  const bool vertical = edge == EEdge::Top || edge == EEdge::Bottom;
  const bool farEdge = edge == EEdge::Top || edge == EEdge::Right;
  const float anchor = farEdge ? 1.f : 0.f;
  Adopt();
  if (vertical) {
    anchorMin_.y = anchorMax_.y = anchor;
    sizeDelta_.y = size;
    // The pivot is placed, not the edge: a top inset of 10 with size 40 and pivot 0.5 gives -10 -
    // 20 = -30, which leaves the top edge at -10.
    anchoredPosition_.y = farEdge ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
  } else {
    anchorMin_.x = anchorMax_.x = anchor;
    sizeDelta_.x = size;
    anchoredPosition_.x = farEdge ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
  }
  Sync();
  NoteIfChanged(before);
}

Affine2 RectTransform::LocalToWorld() const {
  Sync();
  const Transform* t = transform();
  const Affine2 local = t->LocalMatrix();
  const Transform* p = t->parent();
  if (!p) return local;
  // Goes through the parent's RectTransform so that its position is synced too before its matrix
  // is used.
  if (const RectTransform* pr = parentRect()) return pr->LocalToWorld() * local;
  return p->LocalToWorld() * local;
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
  const Affine2 m = LocalToWorld();
  const Rect r = rect();
  out[0] = m.Apply({r.x, r.y, 0});
  out[1] = m.Apply({r.x, r.y + r.h, 0});
  out[2] = m.Apply({r.x + r.w, r.y + r.h, 0});
  out[3] = m.Apply({r.x + r.w, r.y, 0});
}

Rect RectTransform::WorldRect() const {
  Vec3 c[4];
  GetWorldCorners(c);
  // Rotation or negative scale can put any corner at an extreme, so the bounds are taken over all
  // four.
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, c[i].x);
    x1 = std::max(x1, c[i].x);
    y0 = std::min(y0, c[i].y);
    y1 = std::max(y1, c[i].y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 RectTransform::WorldToLocal(Vec2 world) const {
  return LocalToWorld().Inverse().Apply({world.x, world.y, 0}).xy();
}

// Tests in local space, so a rotated rectangle is matched by its true shape and not by the wider
// bounds of WorldRect.
bool RectTransform::ContainsWorldPoint(Vec2 world) const {
  const Affine2 m = LocalToWorld();
  const float det = m.a * m.d - m.b * m.c;
  if (std::fabs(det) < 1e-12f) return false;  // scaled to nothing
  return rect().Contains(m.Inverse().Apply({world.x, world.y, 0}).xy());
}

}  // namespace eng
