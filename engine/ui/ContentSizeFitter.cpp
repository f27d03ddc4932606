/*
 * Measures the minimum or preferred size of its own object on one axis and writes it only when it
 * differs, so a settled size is not set again.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"

namespace eng {

void ContentSizeFitter::Fit(EAxis axis, EFitMode mode) {
  if (mode == EFitMode::Unconstrained) return;
  RectTransform* rt = RectTransform::Of(gameObject());
  const float size =
      mode == EFitMode::PreferredSize ? LayoutUtility::GetPreferredSize(rt, axis) : LayoutUtility::GetMinSize(rt, axis);
  const Vec2 now = rt->size();
  if ((axis == EAxis::Horizontal ? now.x : now.y) != size) rt->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace eng
