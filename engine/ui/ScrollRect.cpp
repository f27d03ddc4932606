/*
 * Moves a content rectangle under a view by drags, coasting and spring-back, and reports its
 * position as 0..1 per axis. All measuring happens in the viewport's local space: UpdateBounds
 * takes both boxes there, and CalculateOffset tells how far the content must move to cover the
 * view again. The boxes are cached, so UpdateBounds has to run before CalculateOffset whenever
 * something may have moved. Drag handlers place the content directly, while LateUpdate derives a
 * velocity from that movement and applies it after release.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Scrollbar.h"

namespace eng {
namespace {

float Axis(Vec2 v, int a) { return a == 0 ? v.x : v.y; }
void SetAxis(Vec2& v, int a, float x) { (a == 0 ? v.x : v.y) = x; }

// Critically damped spring towards `target` (the classic closed-form approximation); `speed` is
// carried between frames. Never overshoots the target.
float SpringTo(float current, float target, float& speed, float smoothTime, float dt) {
  // The floor keeps omega finite when the smoothing time is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * dt;
  // From rest, 100 above the target with smoothTime 0.1 and dt 0.02, omega is 20, x 0.4 and decay
  // about 0.67, so the result is about 94 above and the speed about -536.
  const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // The two sides are equal when the step has passed the target; landing exactly on it also leaves
  // a speed of 0, so no swing back follows.
  if ((target - current > 0.f) == (out > target)) {
    out = target;
    speed = dt > 0 ? (out - target) / dt : 0.f;
  }
  return out;
}

}  // namespace

RectTransform* ScrollRect::viewport() const {
  if (viewport_) return viewport_.get();
  return RectTransform::Of(gameObject());
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = viewport();
  const Rect vr = view->rect();
  viewBounds_ = {{vr.x, vr.y}, {vr.x + vr.w, vr.y + vr.h}};
  RectTransform* c = content_.get();
  if (!c) {
    contentBounds_ = {};
    return;
  }
  Vec3 corners[4];
  c->GetWorldCorners(corners);
  Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  // The box starts inside out, so the first corner replaces both limits.
  Vec2 hi{-lo.x, -lo.y};
  for (const Vec3& w : corners) {
    const Vec2 p = view->WorldToLocal(w.xy());
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Content smaller than the view counts as view-sized, placed by its pivot.
  Vec2 size = hi - lo;
  Vec2 centre = (lo + hi) * 0.5f;
  const Vec2 pivot = c->pivot();
  const Vec2 excess = viewBounds_.size() - size;
  if (excess.x > 0) {
    // With a view of 0..100 and content at 40..100 with pivot y 1, the excess is 40 and the centre
    // moves from 70 to 50. The box becomes 0..100 and needs no correction, so short content rests
    // at its pivot's side.
    centre.x -= excess.x * (pivot.x - 0.5f);
    size.x = viewBounds_.size().x;
  }
  if (excess.y > 0) {
    centre.y -= excess.y * (pivot.y - 0.5f);
    size.y = viewBounds_.size().y;
  }
  contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the correction to add after a trial move by `delta`, or 0 on an axis that is off or
// still covered. A content minimum of 10 against a view minimum of 0 gives -10.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType == EMovementType::Unrestricted) return offset;
  Vec2 lo = contentBounds_.min + delta, hi = contentBounds_.max + delta;
  if (horizontal) {
    const float minOffset = viewBounds_.min.x - lo.x, maxOffset = viewBounds_.max.x - hi.x;
    if (minOffset < -0.001f)
      offset.x = minOffset;
    else if (maxOffset > 0.001f)
      offset.x = maxOffset;
  }
  if (vertical) {
    const float minOffset = viewBounds_.min.y - lo.y, maxOffset = viewBounds_.max.y - hi.y;
    if (maxOffset > 0.001f)
      offset.y = maxOffset;
    else if (minOffset < -0.001f)
      offset.y = minOffset;
  }
  return offset;
}

float ScrollRect::RubberDelta(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result grows with the overshoot but stays below viewSize: 100 past the end of a 100 view
  // gives about 35.
  return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.f : 1.f);
}

void ScrollRect::SetContentAnchoredPosition(Vec2 p) {
  RectTransform* c = content_.get();
  if (!c) return;
  const Vec2 now = c->anchoredPosition();
  if (!horizontal) p.x = now.x;
  if (!vertical) p.y = now.y;
  // An unchanged position skips the write and the bounds update.
  if (p == now) return;
  c->SetAnchoredPosition(p);
  UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content_) return;
  UpdateBounds();
  // The start is kept in viewport space, which does not move with the content, so later
  // differences are pure pointer movement.
  pointerStartLocal_ = viewport()->WorldToLocal(e.position);
  contentStartPosition_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !isActiveAndEnabled() || !content_) return;
  UpdateBounds();
  const Vec2 delta = viewport()->WorldToLocal(e.position) - pointerStartLocal_;
  // Counting from the drag's start rather than the last frame keeps the damping below from adding
  // up.
  Vec2 pos = contentStartPosition_ + delta;
  const Vec2 offset = CalculateOffset(pos - content_->anchoredPosition());
  // This puts the content exactly at its end; the elastic case then lets it back out by the damped
  // share of the overshoot.
  pos += offset;
  if (movementType == EMovementType::Elastic) {
    if (offset.x != 0) pos.x -= RubberDelta(offset.x, viewBounds_.size().x);
    if (offset.y != 0) pos.y -= RubberDelta(offset.y, viewBounds_.size().y);
  }
  SetContentAnchoredPosition(pos);
}

// The velocity stays, and LateUpdate coasts with it.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

// Forgetting the previous frame keeps a move made while disabled from counting as drag speed or
// raising onValueChanged.
void ScrollRect::OnEnable() { hasPrev_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content_.get();
  if (!c) return;
  UpdateBounds();
  const float dt = Time::UnscaledDeltaTime();
  const Vec2 offset = CalculateOffset({});
  if (!dragging_ && dt > 0 && (!(offset == Vec2{}) || !(velocity_ == Vec2{}))) {
    Vec2 pos = c->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      if ((a == 0 && !horizontal) || (a == 1 && !vertical)) {
        SetAxis(velocity_, a, 0);
        continue;
      }
      // Coasting content gets past its end in the branch below; from the next frame the spring
      // takes over with the speed it had.
      if (movementType == EMovementType::Elastic && Axis(offset, a) != 0) {
        float speed = Axis(velocity_, a);
        SetAxis(pos, a, SpringTo(Axis(pos, a), Axis(pos, a) + Axis(offset, a), speed, elasticity, dt));
        if (std::fabs(speed) < 1) speed = 0;
        SetAxis(velocity_, a, speed);
      } else if (inertia) {
        // At the default rate, 1000 units per second drop to 135 after one second. Speeds under 1
        // become 0, which ends the otherwise endless decay.
        float v = Axis(velocity_, a) * std::pow(decelerationRate, dt);
        if (std::fabs(v) < 1) v = 0;
        SetAxis(velocity_, a, v);
        SetAxis(pos, a, Axis(pos, a) + v * dt);
      } else {
        SetAxis(velocity_, a, 0);
      }
    }
    // The bounds still describe the position before this step, so the trial move is the difference
    // from it.
    if (movementType == EMovementType::Clamped) pos += CalculateOffset(pos - c->anchoredPosition());
    SetContentAnchoredPosition(pos);
  }
  if (dragging_ && inertia && dt > 0 && hasPrev_) {
    const Vec2 fresh = (c->anchoredPosition() - prevPosition_) / dt;
    // Blending smooths uneven pointer steps: a dt of 0.02 takes 20% of the fresh speed, and 0.1 or
    // more takes all of it. Holding still before release therefore fades the coasting.
    velocity_ = Vec2::Lerp(velocity_, fresh, std::min(1.f, dt * 10));
  }
  if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
      !(c->anchoredPosition() == prevPosition_)) {
    UpdateScrollbar(offset);
    // The first pass after enabling only records the state and sets the scrollbar.
    if (hasPrev_) onValueChanged.Raise({NormalizedPosition(0), NormalizedPosition(1)});
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    prevPosition_ = c->anchoredPosition();
    hasPrev_ = true;
  }
}

float ScrollRect::NormalizedPosition(int axis) {
  UpdateBounds();
  const float content = Axis(contentBounds_.size(), axis), view = Axis(viewBounds_.size(), axis);
  const float viewMin = Axis(viewBounds_.min, axis), contentMin = Axis(contentBounds_.min, axis);
  // Nothing is hidden here, and the division below would be by about zero.
  if (content <= view + 0.001f) return viewMin > contentMin + 0.001f ? 1.f : 0.f;
  // Content 300 high in a 100 view hides 200; a content minimum 50 below the view's gives 0.25.
  // Stretched past an end, the result leaves 0..1.
  return (viewMin - contentMin) / (content - view);
}

float ScrollRect::verticalNormalizedPosition() { return NormalizedPosition(1); }
float ScrollRect::horizontalNormalizedPosition() { return NormalizedPosition(0); }

void ScrollRect::SetNormalizedPosition(float v, int axis) {
  RectTransform* c = content_.get();
  if (!c) return;
  v = Mathf::Clamp01(v);
  UpdateBounds();
  const float hidden = Axis(contentBounds_.size(), axis) - Axis(viewBounds_.size(), axis);
  // Inverse of NormalizedPosition: with 200 hidden, 0.25 puts the content's minimum 50 below the
  // view's.
  const float wantMin = Axis(viewBounds_.min, axis) - v * hidden;
  Vec2 pos = c->anchoredPosition();
  const float moved = Axis(pos, axis) + wantMin - Axis(contentBounds_.min, axis);
  if (std::fabs(Axis(pos, axis) - moved) > 0.01f) {
    SetAxis(pos, axis, moved);
    c->SetAnchoredPosition(pos);
    // Otherwise coasting would carry the content away from the requested place.
    SetAxis(velocity_, axis, 0);
    UpdateBounds();
  }
}

float ScrollRect::verticalScrollbarValue() { return NormalizedPosition(1); }

float ScrollRect::verticalScrollbarSize() {
  UpdateBounds();
  const float content = contentBounds_.size().y;
  if (content <= 0) return 1;
  // A 100 view over 400 of content gives 0.25; stretched 20 past an end it shrinks to 0.2.
  return Mathf::Clamp01((viewBounds_.size().y - std::fabs(CalculateOffset({}).y)) / content);
}

void ScrollRect::UpdateScrollbar(Vec2) {
  Scrollbar* s = verticalScrollbar_.get();
  if (!s) return;
  // The size goes first, so listeners to the scrollbar's value find the new size in place.
  s->SetSize(verticalScrollbarSize());
  s->SetValue(verticalScrollbarValue());
}

}  // namespace eng
