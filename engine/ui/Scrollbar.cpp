/*
 * Turns a clamped value and size into handle anchors along the track; unchanged input returns
 * early, so no event is raised for it.
 */
#include "engine/ui/Scrollbar.h"

namespace eng {

void Scrollbar::SetValue(float v) {
  v = Mathf::Clamp01(v);
  if (v == value_) return;
  value_ = v;
  UpdateHandle();
  onValueChanged.Raise(value_);
}

void Scrollbar::SetSize(float s) {
  s = Mathf::Clamp01(s);
  if (s == size_) return;
  size_ = s;
  UpdateHandle();
}

void Scrollbar::SetHandleRect(RectTransform* h) {
  handle_ = h;
  UpdateHandle();
}

void Scrollbar::UpdateHandle() {
  RectTransform* h = handle_.get();
  if (!h) return;
  const bool reversed = direction == EDirection::TopToBottom || direction == EDirection::RightToLeft;
  const bool vertical = direction == EDirection::BottomToTop || direction == EDirection::TopToBottom;
  // Value 1 with size 0.2 spans 0.8..1; reversed, it spans 0..0.2.
  float lo = value_ * (1 - size_);
  if (reversed) lo = 1 - size_ - lo;
  const float hi = lo + size_;
  if (vertical)
    h->SetAnchors({0, lo}, {1, hi});
  else
    h->SetAnchors({lo, 0}, {hi, 1});
}

}  // namespace eng
