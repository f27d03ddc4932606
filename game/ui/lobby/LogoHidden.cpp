/*
 * Turns press, hold, drag and release into one gesture, with pointerId saying who owns it and
 * isSelect saying whether the logo has lifted. OnPointerDown only claims the pointer; Update
 * counts the hold and lifts the logo, and until then OnDrag does nothing. OnPointerUp resets the
 * state and either returns the logo or reveals the button that leads to GetHiddenItem.
 */
#include "game/ui/lobby/LogoHidden.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/save/PlayerInfo.h"

void LogoHidden::Awake() {
  if (!rectTransform) rectTransform = eng::RectTransform::Of(gameObject());
  if (!myImage) myImage = gameObject()->GetComponent<eng::Image>();
  // Gives a release that comes before any lift a valid position to return to.
  prevPos = rectTransform->anchoredPosition();
}

void LogoHidden::OnPointerDown(eng::PointerEventData& e) {
  if (pointerId != kNoPointer || PlayerInfo::GetOrCreate()->myData.getHiddenItem) return;
  pointerId = e.pointerId;
}

void LogoHidden::Update() {
  if (pointerId == kNoPointer || isSelect) return;
  clickTotalTime += eng::Time::DeltaTime();
  if (clickTotalTime <= clickDuration) return;
  isSelect = true;
  eng::Tweens::Scale(rectTransform->transform(), 1.1f, 0.25f).SetEase(eng::EEase::InBack);
  if (myImage) eng::UiTweens::ColorTo(myImage.get(), {1, 1, 1, 0.9f}, 0.2f);
  prevPos = rectTransform->anchoredPosition();
}

void LogoHidden::OnDrag(eng::PointerEventData& e) {
  if (e.pointerId != pointerId || !isSelect) return;
  const eng::Vec2 p = rectTransform->anchoredPosition();
  // Only y follows the finger, and never below the resting place: resting at -400, a drag from
  // -390 by -30 gives -420 and is held at -400.
  rectTransform->SetAnchoredPositionY(std::max(prevPos.y, p.y + e.delta.y));
  eng::Log::Info("logo dragged by {}", e.delta.y);
}

void LogoHidden::OnPointerUp(eng::PointerEventData& e) {
  if (e.pointerId != pointerId) return;
  pointerId = kNoPointer;
  isSelect = false;
  clickTotalTime = 0;
  eng::Transform* t = rectTransform->transform();
  // A quick release can come while the lift is still running, so its scale and colour tweens are
  // stopped before the opposite ones start.
  eng::Tweens::Kill(t);
  if (myImage) eng::Tweens::Kill(myImage.get());
  eng::Tweens::Scale(t, 1, 0.3f);
  if (myImage) eng::UiTweens::ColorTo(myImage.get(), {1, 1, 1, 1}, 0.2f);
  // A release at exactly -200 already counts as a reveal; -201 slides back.
  if (rectTransform->anchoredPosition().y < kRevealHeight) {
    eng::UiTweens::AnchorMoveY(rectTransform.get(), prevPos.y, 1.2f).SetEase(eng::EEase::InCubic);
    return;
  }
  eng::UiTweens::AnchorMoveY(rectTransform.get(), kFlyOffY, 1.2f).SetEase(eng::EEase::InCubic);
  if (hiddenButtonCanvasGroup) {
    hiddenButtonCanvasGroup->gameObject()->SetActive(true);
    hiddenButtonCanvasGroup->SetAlpha(0);
    eng::UiTweens::Fade(hiddenButtonCanvasGroup.get(), 1, 0.7f);
  }
}

void LogoHidden::GetHiddenItem() {
  PlayerInfo* info = PlayerInfo::GetOrCreate();
  if (info->myData.getHiddenItem) return;  // once per save state
  // Set before the payout, so a repeated click stops at the check above.
  info->myData.getHiddenItem = true;
  info->AddDiamond(kReward, true, delay, duration);
  if (getItemDirection)
    getItemDirection();
  else
    eng::Log::Info("GetItemDirection.GetDiamond is not connected in the lobby");
  // Stops a fly-off still under way, which would otherwise carry the logo away from the position
  // set next.
  eng::UiTweens::Kill(rectTransform.get());
  rectTransform->SetAnchoredPosition(prevPos);
  if (hiddenButtonCanvasGroup) hiddenButtonCanvasGroup->gameObject()->SetActive(false);
}
