#pragma once
// The play screen's thumb control: reports the press, the release and, while its slide mode is on,
// an upward slide of its handle along a track. The attack button slides up to fire the weapon's skill
// once the gauge is full; the jump button slides up to fire the slash after three jumps. Its gauge
// image's fill shows the gauge ratio.
//
// One pointer holds the button at a time unless isMultiTouchActive; pointer id −99 means none. The
// press event is raised at the end of the frame of the press, after the frame's other updates. The
// handle's tweens run on real time, so the button looks right while play is frozen.
//
// Slide mode is switched only from outside (SlideOn / SlideOff), never by the button itself.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "game/content/Enums.h"

namespace eng {
class GameObject;
class Image;
class RectTransform;
struct Sprite;
}  // namespace eng

class CustomButton : public eng::Behaviour,
                     public eng::IPointerDownHandler,
                     public eng::IPointerUpHandler,
                     public eng::IInitializePotentialDragHandler,
                     public eng::IDragHandler {
 public:
  static constexpr int kNoPointer = -99;
  static constexpr float kSlideTop = 356;       // the handle's highest y (canvas units above its start)
  static constexpr float kSlideFire = 180;      // released above this in slide mode: the slide event
  static constexpr float kSlideComplete = 250;  // above this a slide counts as completed (the up-and-back)

  // --- configured ---
  ButtonType type = ButtonType::Color;          // how the pressed state shows
  eng::Color onDownColor{0.3f, 0.3f, 0.3f, 1};  // Color buttons: the face and gauge while held
  eng::Color onUpColor = eng::Color::White();
  const eng::Sprite* onDownSprite = nullptr;  // Sprite buttons: the face while held
  const eng::Sprite* onUpSprite = nullptr;
  eng::Ref<eng::Image> targetImage;       // the face (the button's own image when not set)
  eng::Ref<eng::Image> targetSlideImage;  // the gauge image
  eng::Ref<eng::Image> swipeImage;        // the slide track
  eng::Ref<eng::Image> glowImage;
  eng::Ref<eng::GameObject> slideArrowImage;       // shown in slide mode
  eng::Ref<eng::RectTransform> slideRectransform;  // the handle, moved in y between 0 and kSlideTop
  bool isSlideSkill = false;                       // slide mode
  bool isButtonBlock = false;                      // presses are ignored (the shield while it cools down)
  bool isMultiTouchActive = false;                 // any pointer may press; else one at a time

  // --- run time ---
  int pointerId = kNoPointer;  // the pointer holding the button
  eng::Event<> onDownEvent, onUpEvent, onSlideEvent;

  void SlideOn();
  void SlideOff();
  void SlideFillAmount(float ratio);
  void SetSlideSprite(const eng::Sprite* sprite);
  void SetSlideBarSprite(const eng::Sprite* sprite);
  // The track and glow take the colour's red, green and blue and keep their alpha.
  void SetSlideColor(eng::Color color);
  // The release: no pointer holds it, the released look, the handle goes home.
  void Reset();

  bool isHeld() const { return pointerId != kNoPointer; }
  float HandleY() const;

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnPointerDown(eng::PointerEventData& e) override;
  void OnPointerUp(eng::PointerEventData& e) override;
  void OnInitializePotentialDrag(eng::PointerEventData& e) override;
  void OnDrag(eng::PointerEventData& e) override;

 private:
  bool Holds(int pointer) const { return isMultiTouchActive || pointer == pointerId; }
  void ShowPressed(bool pressed);
  void SetHandleY(float y);
  eng::Ref<eng::RectTransform> myRectTransform;
  const eng::Sprite* slideImageSprite = nullptr;
};
