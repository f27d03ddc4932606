/*
 * Shows the stage choice in the lobby and starts the chosen stage. Enabling the popup redraws its
 * buttons, plays the opening animation and takes over the lobby's back button; Close undoes that
 * takeover. SetStage records the choice in PlayerInfo and hands over to the lobby.
 */
#include "game/ui/lobby/GameStartPopup.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/AudioManager.h"
#include "game/save/PlayerInfo.h"
#include "game/ui/lobby/UIMainManager.h"

// A group assigned beforehand is kept; otherwise the one on this object is used, and without
// either the fade is skipped.
void GameStartPopup::Awake() {
  if (!canvasGroup) canvasGroup = gameObject()->GetComponent<eng::CanvasGroup>();
}

void GameStartPopup::OnEnable() {
  Refresh();
  if (canvasGroup) {
    eng::Tweens::Kill(canvasGroup.get());
    canvasGroup->SetAlpha(0);
    eng::UiTweens::Fade(canvasGroup.get(), 1, 0.15f);
  }
  if (gameStartPopupTrans) {
    eng::Transform* t = gameStartPopupTrans->transform();
    // Old tweens are killed and the start values set again, so a quick reopening plays from the
    // beginning. OutBack carries the scale slightly past 1 before it settles.
    eng::Tweens::Kill(t);
    t->SetLocalScale({0.9f, 0.9f, 1});
    eng::Tweens::Scale(t, 1, 0.2f).SetEase(eng::EEase::OutBack);
  }
  AudioManager::GetOrCreate()->PlaySFX("ui_card_select");
  if (UIMainManager* lobby = UIMainManager::Instance()) {
    eng::Ref<GameStartPopup> self = this;
    lobby->backButtonAction = [self] {
      if (self) self->Close();
    };
  }
}

void GameStartPopup::Refresh() {
  const PlayerInfo* info = PlayerInfo::GetOrCreate();
  for (std::size_t i = 0; i < activeBtnObjs.size(); ++i) {
    // Button index 0 asks about stage 1, since stages count from 1 here.
    const bool open = info->IsClearStage(static_cast<int>(i) + 1);
    if (activeBtnObjs[i]) activeBtnObjs[i]->SetActive(open);
    if (i < inActiveBtnObjs.size() && inActiveBtnObjs[i]) inActiveBtnObjs[i]->SetActive(!open);
  }
}

void GameStartPopup::SetStage(int num) {
  // Stored before the scene change is requested, so the choice is in place by then.
  PlayerInfo::GetOrCreate()->selectStageNum = num;
  if (UIMainManager* lobby = UIMainManager::Instance()) lobby->GoGameScene();
}

void GameStartPopup::Close() {
  gameObject()->SetActive(false);
  AudioManager::GetOrCreate()->PlaySFX("ui_popup_close");
  if (UIMainManager* lobby = UIMainManager::Instance()) lobby->backButtonAction = nullptr;
}
