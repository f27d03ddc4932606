#pragma once
// A thumb control of the play screen: reports press, hold and release of one pointer, shows the
// pressed look, and offers itself to scripts and bots as a named control (pressed at its centre,
// so a scripted press takes a finger's path through the event system). Touches are ignored while
// the play screen's touch block is up.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace eng {
class Image;
struct Sprite;
}  // namespace eng

class ThumbButton : public eng::Behaviour, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
 public:
  std::string controlName;          // the name scripts press it by ("attack", "jump", ...)
  std::function<void()> onDown;     // the press
  std::function<void()> whileHeld;  // every frame while held (after the press frame)
  std::function<void()> onUp;       // the release
  const eng::Sprite* normalSprite = nullptr;
  const eng::Sprite* pressedSprite = nullptr;

  bool isHeld() const { return pointerId_ != kNoPointer; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPointerDown(eng::PointerEventData& e) override;
  void OnPointerUp(eng::PointerEventData& e) override;

 private:
  static constexpr int kNoPointer = -99;  // no pointer is holding the button
  void Release();
  void ShowPressed(bool pressed);
  int pointerId_ = kNoPointer;
  int controlToken_ = 0;
  bool pressedThisFrame_ = false;
};
