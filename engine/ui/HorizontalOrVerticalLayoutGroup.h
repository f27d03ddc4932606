#pragma once
// Children in a row (HorizontalLayoutGroup) or a column (VerticalLayoutGroup, top to bottom),
// `spacing` apart. Along each axis a child keeps its own size unless the group controls it (then it
// gets its preferred size, LayoutUtility); force-expand shares the spare room of the main axis among
// the children (and, across, makes them as wide as the group's inside).
#include "engine/ui/LayoutGroup.h"

namespace eng {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;                    // canvas units between neighbours
  bool childControlWidth = false;       // set children's widths (else they keep theirs)
  bool childControlHeight = false;      // set children's heights
  bool childForceExpandWidth = false;   // spread spare width
  bool childForceExpandHeight = false;  // spread spare height
  bool reverseArrangement = false;      // last child first

  void SetLayoutHorizontal() override { SetChildrenAlongAxis(EAxis::Horizontal); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(EAxis::Vertical); }
  float PreferredSize(EAxis axis) override;
  std::uint64_t SettingsFingerprint() const override {
    return Fold(GroupFingerprint(), Fingerprint(spacing, childControlWidth, childControlHeight, childForceExpandWidth,
                                                childForceExpandHeight, reverseArrangement));
  }

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool Controls(EAxis axis) const { return axis == EAxis::Horizontal ? childControlWidth : childControlHeight; }
  bool Expands(EAxis axis) const { return axis == EAxis::Horizontal ? childForceExpandWidth : childForceExpandHeight; }
  bool IsMain(EAxis axis) const { return (axis == EAxis::Vertical) == vertical_; }
  float ChildSize(const RectTransform* child, EAxis axis) const;
  void SetChildrenAlongAxis(EAxis axis);

  bool vertical_;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace eng
