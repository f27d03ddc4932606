#pragma once
// Clips everything drawn below it (not itself) to its own rectangle, and keeps pointers outside that
// rectangle from hitting anything below. The clip is the axis-aligned bounds of the rectangle in
// canvas units, so a mask should not be rotated. Nested masks intersect.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class RectMask2D : public Behaviour {
 public:
  RectTransform* rectTransform() const { return RectTransform::Of(gameObject()); }
  // The clip rectangle in canvas units.
  Rect ClipRect() const { return rectTransform()->WorldRect(); }
};

}  // namespace eng
