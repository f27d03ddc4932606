#pragma once
// Where a UI element sits on the canvas, as a point one can tween: the centre of its rectangle in
// canvas units (y up). Placing it moves its anchored position by the difference, so it works
// under any anchors; it assumes no rotated or scaled parent, as the screens have none.
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace canvas_point {

inline eng::Vec2 Of(const eng::RectTransform* rt) { return rt ? rt->WorldRect().Center() : eng::Vec2{}; }

inline void Place(eng::RectTransform* rt, eng::Vec2 point) {
  if (!rt) return;
  rt->SetAnchoredPosition(rt->anchoredPosition() + (point - Of(rt)));
}

}  // namespace canvas_point
