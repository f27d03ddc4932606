/*
 * Runs the popup's opening and closing, forwards the service buttons to callbacks, and stores the
 * flash option. OnEnable blocks the lobby's scrolling and Close releases it, so the popup should
 * be hidden through Close; merely deactivating its object would leave the block on. The option's
 * look is drawn from the save, both on opening and after a change.
 */
#include "game/ui/lobby/SettingPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/AudioManager.h"
#include "game/save/PlayerInfo.h"
#include "game/ui/lobby/UIMainManager.h"

namespace {
// The click sounds whether or not a callback is set, so the button still answers when the service
// is absent.
void Service(const std::function<void()>& screen, const char* what) {
  AudioManager::PlayButtonClick();
  if (screen)
    screen();
  else
    eng::Log::Info("the game service's {} is not in this build", what);
}
}  // namespace

void SettingPopup::Awake() {
  if (!canvasGroup) canvasGroup = gameObject()->GetComponent<eng::CanvasGroup>();
}

void SettingPopup::OnEnable() {
  if (canvasGroup) {
    // A fade from an earlier showing may still be running; it is ended first so that two tweens do
    // not drive the same alpha. The panel's scale below gets the same treatment.
    eng::Tweens::Kill(canvasGroup.get());
    canvasGroup->SetAlpha(0);
    eng::UiTweens::Fade(canvasGroup.get(), 1, 0.2f);
  }
  if (panelRectTransform) {
    eng::Transform* t = panelRectTransform->transform();
    eng::Tweens::Kill(t);
    t->SetLocalScale({0.9f, 0.9f, 1});
    eng::Tweens::Scale(t, 1, 0.3f).SetEase(eng::EEase::OutElastic).SetDelay(0.1f);
  }
  AudioManager::GetOrCreate()->PlaySFX("ui_card_select");
  if (UIMainManager* lobby = UIMainManager::Instance()) lobby->OnlyScrollBlockOn();
  ShowFlashOption();
}

void SettingPopup::Close() {
  gameObject()->SetActive(false);
  AudioManager::GetOrCreate()->PlaySFX("ui_popup_close");
  if (UIMainManager* lobby = UIMainManager::Instance()) lobby->OnlyScrollBlockOff();
}

void SettingPopup::LeaderBoard() { Service(displayLeaderboard, "leaderboard"); }
void SettingPopup::Achievement() { Service(displayAchievement, "achievements"); }

void SettingPopup::Credit() {
  AudioManager::PlayButtonClick();
  if (creditObj) creditObj->SetActive(true);
}

void SettingPopup::CreditOff() {
  AudioManager::PlayButtonClick();
  if (creditObj) creditObj->SetActive(false);
}

void SettingPopup::SetReduceFlashes(bool on) {
  AudioManager::PlayButtonClick();
  PlayerInfo* info = PlayerInfo::GetOrCreate();
  info->myData.reduceFlashes = on;
  info->SaveData();
  // Redrawn from the stored value, not from the argument, so the look matches what was saved.
  ShowFlashOption();
}

// One of the two looks is on and the other off, as long as both are assigned.
void SettingPopup::ShowFlashOption() {
  const bool on = PlayerInfo::GetOrCreate()->myData.reduceFlashes;
  if (flashesReducedObj) flashesReducedObj->SetActive(on);
  if (flashesFullObj) flashesFullObj->SetActive(!on);
}
