#pragma once
// A RectMask2D that can also hide its own graphic (the panel that shapes a scroll view's viewport):
// with `showMaskGraphic` false the graphics on the mask's object are not drawn, yet still take
// pointers. Clipping is rectangular (the mask graphic's shape is not used).
#include "engine/ui/RectMask2D.h"

namespace eng {

class Mask : public RectMask2D {
 public:
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace eng
