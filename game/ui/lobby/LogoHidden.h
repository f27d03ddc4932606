#pragma once
// The hidden reward behind the lobby logo: hold the logo for clickDuration (0.5 s of game time) and
// it lifts (grows to 1.1, brightens); pull it up and let go above y -200 and it flies off the top,
// revealing a button that pays 111 diamonds once per save (MyData.getHiddenItem). Released lower, it
// slides back to where it rests. One pointer at a time; once the reward is taken the gesture is
// ignored for good, also after a restart.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace eng {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace eng

class LogoHidden : public eng::Behaviour,
                   public eng::IPointerDownHandler,
                   public eng::IDragHandler,
                   public eng::IPointerUpHandler {
 public:
  static constexpr int kNoPointer = -99;
  static constexpr int kReward = 111;           // diamonds
  static constexpr float kRevealHeight = -200;  // released above this anchored y: the reward shows
  static constexpr float kFlyOffY = 600;        // where the revealed logo goes

  eng::Ref<eng::RectTransform> rectTransform;  // own when not set
  eng::Ref<eng::Image> myImage;                // own when not set
  int pointerId = kNoPointer;
  bool isSelect = false;       // the logo is picked up
  float clickDuration = 0.5f;  // seconds of holding before it lifts
  float clickTotalTime = 0;
  eng::Ref<eng::CanvasGroup> hiddenButtonCanvasGroup;
  eng::Vec2 prevPos{};  // the logo's resting position
  float delay = 1.6f;   // of the diamond count
  float duration = 0.6f;
  // The diamond fly animation (GetItemDirection); unset: a log line.
  std::function<void()> getItemDirection;

  // Bound to the hidden button.
  void GetHiddenItem();

  void Awake() override;
  void Update() override;
  void OnPointerDown(eng::PointerEventData& e) override;
  void OnDrag(eng::PointerEventData& e) override;
  void OnPointerUp(eng::PointerEventData& e) override;
};
