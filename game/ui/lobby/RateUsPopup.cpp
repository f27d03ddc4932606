/*
 * Replays the entrance animation each time the prompt is shown, and sends both answers through
 * RateUsClose, so hiding and the click sound happen in one place.
 */
#include "game/ui/lobby/RateUsPopup.h"

#include "engine/core/GameObject.h"
#include "engine/platform/OS.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/AudioManager.h"

void RateUsPopup::Awake() {
  // A group assigned beforehand is kept; otherwise the one on this object is used, if there is
  // one.
  if (!canvasGroup) canvasGroup = gameObject()->GetComponent<eng::CanvasGroup>();
}

void RateUsPopup::OnEnable() {
  if (canvasGroup) {
    // The start values are set on every showing, since the last one left alpha and scale at their
    // end values.
    canvasGroup->SetAlpha(0);
    eng::UiTweens::Fade(canvasGroup.get(), 1, 0.3f);
  }
  if (popupTrans) {
    eng::Transform* t = popupTrans->transform();
    t->SetLocalScale({0.95f, 0.95f, 1});
    eng::Tweens::Scale(t, 1, 0.3f).SetEase(eng::EEase::OutElastic);
  }
}

void RateUsPopup::RateUsYes() {
  eng::OS::OpenURL("market://details?id=" + applicationId);  // fire and forget
  RateUsClose();
}

void RateUsPopup::RateUsClose() {
  gameObject()->SetActive(false);
  AudioManager::PlayButtonClick();
}
