/*
 * Supplies what layout groups share: the list of children to place, the offset at which content
 * starts, and the call that places one child on one axis.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"

namespace eng {

RectTransform* LayoutGroup::rectTransform() const { return RectTransform::Of(gameObject()); }

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
  std::vector<RectTransform*> out;
  for (Transform* c : transform()->children()) {
    GameObject* g = c->gameObject();
    if (!g->IsAlive() || !g->activeSelf()) continue;
    // Only looks the component up, unlike RectTransform::Of, so plain children are skipped and not
    // given one.
    auto* rt = g->GetComponent<RectTransform>();
    if (rt && !LayoutUtility::IgnoresLayout(rt)) out.push_back(rt);
  }
  return out;
}

float LayoutGroup::AlignmentOnAxis(EAxis axis) const {
  return axis == EAxis::Horizontal ? AnchorColumn(childAlignment) : AnchorRow(childAlignment);
}

float LayoutGroup::GetStartOffset(EAxis axis, float requiredSpaceWithoutPadding) const {
  const bool h = axis == EAxis::Horizontal;
  const float required = requiredSpaceWithoutPadding + (h ? padding.horizontal() : padding.vertical());
  const Vec2 size = rectTransform()->size();
  // With width 200, padding 10 + 10, content 100 and a factor of 0.5, the surplus is 80 and the
  // offset 10 + 40 = 50. Oversized content makes the surplus negative, moving the start back.
  const float surplus = (h ? size.x : size.y) - required;
  return (h ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, EAxis axis, float pos, float size) {
  child->SetInsetAndSizeFromParentEdge(axis == EAxis::Horizontal ? EEdge::Left : EEdge::Top, pos, size);
}

}  // namespace eng
