#pragma once
// Sizes a layout asks of an object: the largest that its enabled ILayoutElement components report
// (a LayoutElement's values, where set, take precedence over the others); 0 when none reports one.
#include "engine/ui/RectTransform.h"

namespace eng {

class LayoutUtility {
 public:
  static float GetPreferredSize(const RectTransform* rt, EAxis axis);
  static float GetMinSize(const RectTransform* rt, EAxis axis);
  // Whether a LayoutElement on the object asks to be left out of its parent's layout.
  static bool IgnoresLayout(const RectTransform* rt);
};

}  // namespace eng
