#pragma once
// A component that sets rectangle sizes and positions during the canvas's layout pass: layout groups
// place their children, ContentSizeFitter sizes its own object. The pass runs once per axis
// (horizontal first, so texts know their widths before their heights are asked) and visits objects
// from the canvas down; on one object, self-controllers run before the ones that place children.
namespace eng {

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
  // True for controllers that size their own object (ContentSizeFitter).
  virtual bool IsSelfController() const { return false; }
};

}  // namespace eng
