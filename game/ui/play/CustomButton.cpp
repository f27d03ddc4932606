/*
 * Turns pointer callbacks into down, up and slide events and moves the slide handle. A press
 * records its pointer id, drags place the handle, and the release raises the slide or the up event
 * by the handle's height before Reset frees the pointer and sends the handle home. The handle's
 * anchored y is the only record of slide progress, so running tweens on it are killed before it is
 * set directly.
 */
#include "game/ui/play/CustomButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/seq/Wait.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace {
constexpr float kUpTime = 0.15f;     // a completed slide: up to the top ...
constexpr float kHoldTime = 0.4f;    // ... held there ...
constexpr float kDownTime = 0.15f;   // ... and back down
constexpr float kReturnTime = 0.2f;  // an unfinished slide goes home
constexpr float kPopScale = 1.15f;   // the handle's pop at the top of a completed slide
}  // namespace

void CustomButton::Awake() {
  myRectTransform = eng::RectTransform::Of(gameObject());
  if (!targetImage) targetImage = gameObject()->GetComponent<eng::Image>();
}

// Slide mode starts off, whatever isSlideSkill was configured to, and the arrow, glow and face are
// brought in line with it.
void CustomButton::Start() { SlideOff(); }

// Frees the pointer without raising an event; a leftover id would make a single-touch button
// refuse later presses.
void CustomButton::OnDisable() { Reset(); }

void CustomButton::SlideOn() {
  isSlideSkill = true;
  if (slideArrowImage) slideArrowImage->SetActive(true);
  if (targetImage) targetImage->gameObject()->SetActive(false);
  if (glowImage) glowImage->SetAlpha(1);
}

void CustomButton::SlideOff() {
  isSlideSkill = false;
  if (slideArrowImage) slideArrowImage->SetActive(false);
  if (glowImage) glowImage->SetAlpha(0);
  if (targetImage) targetImage->gameObject()->SetActive(true);
}

void CustomButton::SlideFillAmount(float ratio) {
  if (targetSlideImage) targetSlideImage->SetFillAmount(ratio);
}

void CustomButton::SetSlideSprite(const eng::Sprite* sprite) {
  slideImageSprite = sprite;
  if (targetSlideImage) targetSlideImage->SetSprite(sprite);
}

void CustomButton::SetSlideBarSprite(const eng::Sprite* sprite) {
  if (swipeImage) swipeImage->SetSprite(sprite);
}

void CustomButton::SetSlideColor(eng::Color color) {
  for (eng::Image* image : {swipeImage.get(), glowImage.get()}) {
    if (!image) continue;
    // The glow's alpha is its on/off switch in SlideOn and SlideOff, so a new colour must not
    // overwrite it.
    const float a = image->color().a;
    image->SetColor({color.r, color.g, color.b, a});
  }
}

float CustomButton::HandleY() const { return slideRectransform ? slideRectransform->anchoredPosition().y : 0; }

void CustomButton::SetHandleY(float y) {
  if (!slideRectransform) return;
  eng::UiTweens::Kill(slideRectransform.get());
  // A completed slide cut short can leave the handle enlarged, so its size is restored along with
  // its position.
  slideRectransform->transform()->SetLocalScale({1, 1, 1});
  slideRectransform->SetAnchoredPositionY(y);
}

void CustomButton::ShowPressed(bool pressed) {
  if (type == ButtonType::Sprite) {
    if (targetImage && (pressed ? onDownSprite : onUpSprite))
      targetImage->SetSprite(pressed ? onDownSprite : onUpSprite);
    return;
  }
  const eng::Color c = pressed ? onDownColor : onUpColor;
  if (targetImage) targetImage->SetColor(c);
  if (targetSlideImage) targetSlideImage->SetColor(c);
}

void CustomButton::OnPointerDown(eng::PointerEventData& e) {
  if (isButtonBlock) return;
  if (!isMultiTouchActive && isHeld()) return;
  // Raised after the frame's other updates, as the press of a thumb control always is.
  StartSequence([](CustomButton* self) -> eng::Sequence {
    co_await eng::wait::EndOfFrame();
    self->onDownEvent.Raise();
  }(this));
  pointerId = e.pointerId;
  ShowPressed(true);
  // A handle still near 356 from the last slide would make a plain tap in slide mode count as
  // above 180 and fire again.
  if (HandleY() > kSlideComplete) SetHandleY(0);
}

void CustomButton::OnInitializePotentialDrag(eng::PointerEventData& e) { e.useDragThreshold = false; }

void CustomButton::OnDrag(eng::PointerEventData& e) {
  if (!isHeld() || !Holds(e.pointerId) || !isSlideSkill || !slideRectransform || !myRectTransform) return;
  const eng::Vec2 local = myRectTransform->WorldToLocal(e.position);
  eng::UiTweens::Kill(slideRectransform.get());
  // The handle follows the finger's height within the button's own rectangle: a local y of 400
  // gives 356, and -20 gives 0.
  slideRectransform->SetAnchoredPositionY(std::clamp(local.y, 0.f, kSlideTop));
}

void CustomButton::OnPointerUp(eng::PointerEventData& e) {
  if (!isHeld() || !Holds(e.pointerId)) return;
  // Firing and completing have separate limits: released at 200 the slide fires but the handle
  // goes straight home, at 300 it also plays the up-and-back.
  if (isSlideSkill && HandleY() > kSlideFire)
    onSlideEvent.Raise();
  else
    onUpEvent.Raise();
  Reset();
}

void CustomButton::Reset() {
  pointerId = kNoPointer;
  ShowPressed(false);
  if (!slideRectransform) return;
  eng::RectTransform* handle = slideRectransform.get();
  eng::UiTweens::Kill(handle);
  if (HandleY() > kSlideComplete) {
    eng::UiTweens::AnchorMoveY(handle, kSlideTop, kUpTime).SetUpdate(true);
    // Starts after 0.15 + 0.4 = 0.55 s, when the rise and hold are over, and lands at 0.7 s.
    eng::UiTweens::AnchorMoveY(handle, 0, kDownTime).SetDelay(kUpTime + kHoldTime).SetUpdate(true);
    eng::Tweens::Scale(handle->transform(), kPopScale, kUpTime).SetUpdate(true);
    eng::Tweens::Scale(handle->transform(), 1, kDownTime).SetDelay(kUpTime + kHoldTime).SetUpdate(true);
  } else {
    eng::UiTweens::AnchorMoveY(handle, 0, kReturnTime).SetUpdate(true);
  }
}
