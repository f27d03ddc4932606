#pragma once
// Base of the layout groups: places the children of its object (active ones with a RectTransform,
// not ignoring layout, in sibling order) inside its rectangle less `padding`, aligned by
// `childAlignment` where they do not fill it. Children are anchored to the top-left corner and
// placed from there, as the layout pass runs (see ILayoutController); a group reports its preferred
// size (children, padding and spacing) for ContentSizeFitter.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutSettings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

// Insets in canvas units.
struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour, public ILayoutController, public ILayoutElement, public LayoutSettings {
 public:
  RectOffset padding;                                   // inside the rectangle's edges
  ETextAnchor childAlignment = ETextAnchor::UpperLeft;  // where children sit in spare room

  RectTransform* rectTransform() const;
  std::vector<RectTransform*> rectChildren() const;

 protected:
  // The fields every group has, for the groups' SettingsFingerprint.
  std::uint64_t GroupFingerprint() const { return Fingerprint(padding, childAlignment); }
  // Offset from the leading edge (left, or top) for content of that size, by childAlignment.
  float GetStartOffset(EAxis axis, float requiredSpaceWithoutPadding) const;
  float AlignmentOnAxis(EAxis axis) const;
  // Places a child `pos` from the leading edge (left, or top), `size` long along the axis.
  static void SetChildAlongAxis(RectTransform* child, EAxis axis, float pos, float size);
};

}  // namespace eng
