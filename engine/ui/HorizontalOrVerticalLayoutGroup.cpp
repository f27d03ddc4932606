/*
 * Measures and places children in a line. Preferred size sums the children along the main axis and
 * takes the largest across it; placement handles one axis per call, with ChildSize supplying the
 * size to both.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"

namespace eng {

float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform* child, EAxis axis) const {
  if (Controls(axis)) return LayoutUtility::GetPreferredSize(child, axis);
  const Vec2 s = child->size();
  return axis == EAxis::Horizontal ? s.x : s.y;
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(EAxis axis) {
  const auto children = rectChildren();
  const float pad = axis == EAxis::Horizontal ? padding.horizontal() : padding.vertical();
  float total = 0;
  for (const RectTransform* c : children) {
    const float s = ChildSize(c, axis);
    total = IsMain(axis) ? total + s : std::max(total, s);
  }
  if (IsMain(axis) && children.size() > 1) total += spacing * static_cast<float>(children.size() - 1);
  return total + pad;
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(EAxis axis) {
  auto children = rectChildren();
  if (children.empty()) return;
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  const Vec2 size = rectTransform()->size();
  const bool h = axis == EAxis::Horizontal;
  const float inner = (h ? size.x : size.y) - (h ? padding.horizontal() : padding.vertical());
  const float align = AlignmentOnAxis(axis);

  // Across the line each child is aligned by itself; it fills the inside only when the group both
  // controls and expands this axis.
  if (!IsMain(axis)) {
    for (RectTransform* c : children) {
      const float own = ChildSize(c, axis);
      const float s = Controls(axis) && Expands(axis) ? inner : own;
      SetChildAlongAxis(c, axis, GetStartOffset(axis, s), s);
    }
    return;
  }

  float total = 0;
  for (const RectTransform* c : children) total += ChildSize(c, axis);
  total += spacing * static_cast<float>(children.size() - 1);
  // Inner 300 with two children of 100 and spacing 20 leaves 80, so each slot grows by 40 to 140.
  // Children that overflow are not shrunk.
  const float extra = Expands(axis) && total < inner ? (inner - total) / static_cast<float>(children.size()) : 0.f;
  // Widened slots fill the inside exactly, so they start at the padding; otherwise the whole line
  // is aligned.
  float pos = extra > 0 ? (h ? padding.left : padding.top) : GetStartOffset(axis, total);
  for (RectTransform* c : children) {
    const float own = ChildSize(c, axis);
    // A controlled child is stretched to its slot; another keeps its size and is aligned within
    // it.
    const float slot = own + extra;
    if (Controls(axis))
      SetChildAlongAxis(c, axis, pos, slot);
    else
      SetChildAlongAxis(c, axis, pos + (slot - own) * align, own);
    pos += slot + spacing;
  }
}

}  // namespace eng
