#pragma once
// Something that knows how large it wants to be: texts (their measured text), images (their sprite's
// native size) and layout groups (their children plus padding and spacing). Layout groups that
// control their children's sizes, and ContentSizeFitter, ask for these sizes (canvas units).
#include "engine/ui/RectTransform.h"

namespace eng {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual float PreferredSize(EAxis axis) = 0;
  virtual float MinSize(EAxis /*axis*/) { return 0; }
};

}  // namespace eng
