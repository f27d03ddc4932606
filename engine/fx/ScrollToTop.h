#pragma once
// Puts a list's scrollbar back at the top: repositionScrollbar() sets its value to 1 and its size to
// 0.08560523 (the handle of the lobby's long lists).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {

class Scrollbar;

class ScrollToTop : public Behaviour {
 public:
  static constexpr float kHandleSize = 0.08560523f;
  Ref<Scrollbar> scrollbar;  // own when not set

  void repositionScrollbar();
};

}  // namespace eng
