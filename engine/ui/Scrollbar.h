#pragma once
// A scroll position display: a handle that covers `size` (0..1) of its track, placed by `value`
// (0..1; 0 is the bottom for BottomToTop). The handle's anchors are set along the axis (0..1
// across), so a handle with zero sizeDelta fills its slot. A ScrollRect drives both values.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class Scrollbar : public Behaviour {
 public:
  enum class EDirection { BottomToTop, TopToBottom, LeftToRight, RightToLeft };

  EDirection direction = EDirection::BottomToTop;
  Event<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v);
  float size() const { return size_; }
  void SetSize(float s);
  RectTransform* handleRect() const { return handle_.get(); }
  void SetHandleRect(RectTransform* h);

 private:
  void UpdateHandle();

  float value_ = 0;
  float size_ = 0.2f;
  Ref<RectTransform> handle_;
};

}  // namespace eng
