/*
 * Answers size questions about an object by scanning its enabled ILayoutElement components in
 * Query, which keeps LayoutElement values apart from the rest so that they can override them.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"

namespace eng {
namespace {

bool Enabled(ILayoutElement* e) {
  auto* b = dynamic_cast<Behaviour*>(e);
  return !b || b->isActiveAndEnabled();
}

float Query(const RectTransform* rt, EAxis axis, bool preferred) {
  if (!rt) return 0;
  // Starting at -1 keeps "not set" distinct from an explicit 0, which does override the other
  // components.
  float fromElement = -1, fromOthers = 0;
  for (ILayoutElement* e : rt->gameObject()->GetComponents<ILayoutElement>()) {
    if (!Enabled(e)) continue;
    const float v = preferred ? e->PreferredSize(axis) : e->MinSize(axis);
    if (dynamic_cast<LayoutElement*>(e))
      fromElement = std::max(fromElement, v);
    else
      fromOthers = std::max(fromOthers, v);
  }
  return fromElement >= 0 ? fromElement : fromOthers;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rt, EAxis axis) { return Query(rt, axis, false); }

float LayoutUtility::GetPreferredSize(const RectTransform* rt, EAxis axis) {
  // The minimum is a floor: a LayoutElement with minWidth 50 and no preferred width, beside a text
  // preferring 30, gives 50.
  return std::max(Query(rt, axis, false), Query(rt, axis, true));
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rt) {
  if (!rt) return true;
  for (LayoutElement* e : rt->gameObject()->GetComponents<LayoutElement>())
    if (e->isActiveAndEnabled() && e->ignoreLayout) return true;
  return false;
}

}  // namespace eng
