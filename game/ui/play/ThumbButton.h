#pragma once
// A thumb control of the play screen: reports press, hold and release of one pointer. Its look
// (the pressed face) and its control name for scripts come from the screen's layout. Touches are
// ignored while the play screen's touch block is up.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

class ThumbButton : public eng::Behaviour, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
 public:
  std::function<void()> onDown;     // the press
  std::function<void()> whileHeld;  // every frame while held (after the press frame)
  std::function<void()> onUp;       // the release

  bool isHeld() const { return pointerId_ != kNoPointer; }

  void OnDisable() override;
  void Update() override;
  void OnPointerDown(eng::PointerEventData& e) override;
  void OnPointerUp(eng::PointerEventData& e) override;

 private:
  static constexpr int kNoPointer = -99;  // no pointer is holding the button
  void Release();
  int pointerId_ = kNoPointer;
  bool pressedThisFrame_ = false;
};
