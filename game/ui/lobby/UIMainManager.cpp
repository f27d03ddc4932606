/*
 * Runs the lobby: a horizontal strip of pages moved by buttons or by dragging, with the popups,
 * toasts, tutorial steps and sound switches around it. Update feeds pointer events to TouchDown,
 * TouchDrag and TouchUp; a release ends in ScrollMoveIndex for a swipe or ScrollReset for a snap,
 * and both start the one "ScrollMove" sequence. selectScrollNum, moveDistance and dontReset are
 * shared by these paths. Awake sets up sound and messages, while StartNextFrame places the pages a
 * frame later, which must happen before a move can be aimed at one of them.
 */
#include "game/ui/lobby/UIMainManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/fx/AutoDestroy.h"
#include "engine/platform/Input.h"
#include "engine/platform/OS.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Animator.h"
#include "engine/seq/Wait.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/AudioManager.h"
#include "game/audio/BGMManager.h"
#include "game/audio/SoundOptions.h"
#include "game/content/BigInteger.h"
#include "game/content/GameMessages.h"
#include "game/i18n/LanguageManager.h"
#include "game/i18n/Translate.h"
#include "game/save/InventoryManager.h"
#include "game/save/MyWeaponData.h"
#include "game/save/PlayerInfo.h"
#include "game/ui/ScreenBuilder.h"
#include "game/ui/lobby/FrontUI.h"
#include "game/ui/lobby/GameStartPopup.h"
#include "game/ui/lobby/Message.h"

namespace {

constexpr int kPlaySceneIndex = 2;
constexpr float kToastHold = 1.4f;       // real seconds a toast stays before it fades
constexpr int kCompensatedWeapons = 16;  // SWORD_01 .. STICK_04; the legendary weapon is not looked at

// Unset references are skipped, so a scene may leave out nodes that this class would switch.
void SetShown(const eng::Ref<eng::GameObject>& g, bool shown) {
  if (g) g->SetActive(shown);
}

void PlaySfx(std::string_view name) { AudioManager::GetOrCreate()->PlaySFX(name); }

bool IsZero(eng::Vec3 v) { return v.x == 0 && v.y == 0 && v.z == 0; }

// Diamonds per level above the cap, by the weapon's class.
int CompensationRate(EObjectClass c) {
  switch (c) {
    case EObjectClass::C:
      return 5;
    case EObjectClass::B:
      return 10;
    case EObjectClass::A:
      return 20;
    case EObjectClass::S:
      return 100;
    default:
      return 0;
  }
}

}  // namespace

void UIMainManager::Awake() {
  RegisterInstance();
  eng::Time::SetTimeScale(1);
  // A curve set beforehand is kept; the default eases from 0 to 1. ScrollMoveNum ends only when
  // the curve's value reaches 1, so a replacement must get there too.
  if (scrollAnimCurve.empty()) scrollAnimCurve = eng::Curve{{0, 0, eng::EInterp::Smooth}, {1, 1}};
  SetTitle(kHomePage);
  BGMManager::GetOrCreate()->masterVolume = kMusicVolume;
  const MyData& d = PlayerInfo::GetOrCreate()->myData;
  if (d.isSoundOn)
    SoundOn();
  else
    SoundOff();
  if (d.isMusicOn) {
    BGMManager::GetOrCreate()->PlayBGM("promotion_001");
    MusicOn();
  } else {
    MusicOff();
  }
  // The game's centred messages ("notEnoughMoney") arrive by dictionary key.
  messageToken_ = GameMessages::CenterMessage().Subscribe([this](const std::string& key) {
    // A key the dictionary knows is translated; other text is shown as it came.
    const LanguageManager* lm = LanguageManager::instance();
    CenterMessage(lm && lm->indexOf(key) >= 0 ? Translate(key) : key);
  });
  StartSequence("WaitHowToGet", WaitHowToGet());
  WeaponLevelCompensation();
}

void UIMainManager::Start() { StartSequence("StartNextFrame", StartNextFrame()); }

// The subscribed lambda holds `this`, so it must be gone before the object is.
void UIMainManager::OnDestroy() { GameMessages::CenterMessage().Unsubscribe(messageToken_); }

void UIMainManager::Update() {
  ReadPointer();
  if (eng::Input::GetKeyDown("Escape") && backButtonAction) {
    auto action = backButtonAction;  // the action may clear or replace itself
    action();
  }
}

// --- first frames ---

eng::Sequence UIMainManager::StartNextFrame() {
  co_await eng::wait::Frame();
  // The pages are laid out from the canvas's real width, read after the first frame; without a
  // canvas the reference width stands in.
  sizeX = myCanvasRect ? myCanvasRect->rect().w : kReferenceWidth;
  // Integer halving centres the strip on the middle page: with five pages h is -2, so page 0 sits
  // two spacings to the left, page 2 at x 0 and page 4 two spacings to the right.
  const int h = -(static_cast<int>(scrollListTrans.size()) / 2);
  for (std::size_t i = 0; i < scrollListTrans.size(); ++i)
    if (scrollListTrans[i])
      scrollListTrans[i]->SetAnchoredPosition({(static_cast<float>(i) + h) * kPageSpacing * sizeX, 0});
  ScrollUIDisable();
  // Drag thresholds are scaled in place to the canvas width: on a canvas twice the reference width
  // they double. Running this sequence again on the same object would scale them a second time.
  scrollMoveDist *= sizeX / kReferenceWidth;
  scrollMoveMin *= sizeX / kReferenceWidth;

  const MyData& d = PlayerInfo::GetOrCreate()->myData;
  if (d.isShowTutorials)
    for (auto& g : tutorialObjs) SetShown(g, false);
  if (d.isShowSecondTutorialsGoShop) {
    SetShown(tutorial2GoShop, true);
    for (auto& g : tutoDisableShopObj) SetShown(g, false);
  } else {
    SetShown(tutorial2GoShop, false);
  }
  if (d.isShowSecondTutorialsGacha) {
    for (auto& g : tutoDisableShopObj) SetShown(g, true);
    // This has to come after the pages are placed, because the move's target is worked out from
    // the shop page's position.
    ScrollMoveIndex(kShopPage);
    SetShown(tutorial2GaCha, true);
  } else {
    SetShown(tutorial2GaCha, false);
  }
  SetShown(tutorial2GoInven, d.isShowSecondTutorialsGoInventory);
  co_await eng::wait::Seconds(0.5);

  FrontUI* front = FrontUI::GetOrCreate();
  front->GameStartLoadingOff();
  front->LoadingOff();
  co_await eng::wait::Seconds(0.5);

  PlayerInfo* info = PlayerInfo::GetOrCreate();
  // The rating popup comes from the fifth play on. The flag is saved before the popup shows, so it
  // is not offered again even if the player leaves without answering.
  if (!info->myData.watchedRateUs && info->myData.gamePlayCount > 4) {
    info->myData.watchedRateUs = true;
    info->SaveData();
    SetShown(rateUsPopup, true);
  }
}

eng::Sequence UIMainManager::WaitHowToGet() {
  // Runs beside the other start-up sequences and may wait for the whole life of the lobby if
  // howToGet is never set.
  co_await eng::wait::Until([] { return PlayerInfo::GetOrCreate()->howToGet; });
  SetShown(howToGetObj, true);
}

// --- pages ---

void UIMainManager::SetTitle(int index) {
  const bool known = index >= 0 && index < kPageCount;
  SetTranslatedText(topSceneName.get(), known ? Translate(kPageTitleKeys[static_cast<std::size_t>(index)]) : "");
}

// Lights the button of the given page and dims the rest. The list of inactive buttons may be
// shorter than the active one, hence its own bounds check.
void UIMainManager::SetPageButtons(int index) {
  for (int j = 0; j < static_cast<int>(activeDownButtons.size()); ++j) {
    SetShown(activeDownButtons[static_cast<std::size_t>(j)], j == index);
    if (j < static_cast<int>(inactiveDownButtons.size()))
      SetShown(inactiveDownButtons[static_cast<std::size_t>(j)], j != index);
  }
}

void UIMainManager::ShowPage(int index, bool show) {
  if (index < 0 || index >= static_cast<int>(scrollListTrans.size())) return;
  if (auto& page = scrollListTrans[static_cast<std::size_t>(index)]) page->gameObject()->SetActive(show);
}

void UIMainManager::ScrollUIDisable() {
  isAllDisable = true;
  for (int i = 0; i < static_cast<int>(scrollListTrans.size()); ++i) ShowPage(i, i == selectScrollNum);
}

// How far the page is from its resting place on screen: strip position plus the page's position in
// the strip, 0 when the page is centred. A missing page also gives 0, which makes a move aimed at
// it stay where the strip is.
float UIMainManager::PageOffset(int index) const {
  if (!scrollTrans || index < 0 || index >= static_cast<int>(scrollListTrans.size()) ||
      !scrollListTrans[static_cast<std::size_t>(index)])
    return 0;
  return scrollTrans->anchoredPosition().x + scrollListTrans[static_cast<std::size_t>(index)]->anchoredPosition().x;
}

bool UIMainManager::IsMoving() const { return IsSequenceRunning("ScrollMove"); }

void UIMainManager::ScrollMoveIndex(int index) {
  AudioManager::PlayButtonClick();
  // Choosing the current page again does nothing beyond the click sound, except on page 0 and the
  // shop page, which go through the whole move again.
  if (index == selectScrollNum && index != 0 && index != kShopPage) return;
  SetTitle(index);
  // Only the five pages exist: an index outside them shows an empty title and moves nothing.
  if (index < 0 || index >= kPageCount) return;
  if (PlayerInfo::GetOrCreate()->myData.isMusicOn)
    BGMManager::GetOrCreate()->CrossFadeBGM(kPageMusic[static_cast<std::size_t>(index)], kMusicFade);
  goIndex = selectScrollNum = index;
  SetPageButtons(index);
  ClearDrag();
  // The running move is stopped before the target is read, so the new one starts from where the
  // strip stands now.
  StopMoves();
  // Subtracting the offset brings the page to 0: with the strip at 0 and the page at 1000, the
  // target is -1000, and -1000 + 1000 = 0.
  const float target = scrollTrans ? scrollTrans->anchoredPosition().x - PageOffset(goIndex) : 0;
  StartSequence("ScrollMove", ScrollMoveNum(target, false));
  // Marks a move made by choice of page, so that ScrollReset does not replace it with a snap when
  // the same touch is released.
  dontReset = true;
  // All pages are shown for the ride, since the strip may pass several; ScrollMoveNum hides the
  // others on arrival.
  for (int i = 0; i < static_cast<int>(scrollListTrans.size()); ++i) ShowPage(i, true);
}

// Moves the strip from its present x to `target` along scrollAnimCurve, over kMoveTime with the
// default curve. If the sequence is stopped midway, the strip stays between pages and the pages
// stay shown until a later move finishes.
eng::Sequence UIMainManager::ScrollMoveNum(float target, bool endsSnap) {
  if (!scrollTrans) co_return;
  const float start = scrollTrans->anchoredPosition().x;
  float t = 0;
  for (;;) {
    co_await eng::wait::Frame();
    // Checked again after each wait, as the strip can be destroyed between frames.
    if (!scrollTrans) co_return;
    t += eng::Time::DeltaTime();
    const float c = scrollAnimCurve.Evaluate(t / kMoveTime);
    scrollTrans->SetAnchoredPositionX(start + (target - start) * c);
    if (c >= 1) break;
  }
  ScrollUIDisable();
  // Only a snap clears the flag here; a move from ScrollMoveIndex leaves it for ScrollReset or
  // TouchUp to clear.
  if (endsSnap) dontReset = false;
}

void UIMainManager::ScrollReset() {
  // The release of the touch that pressed a page button must not snap its move away; once that
  // move has ended the flag is stale and the snap goes ahead (the strip never rests between pages).
  if (dontReset && IsMoving()) {
    dontReset = false;
    return;
  }
  dontReset = false;
  StopMoves();
  ScrollMoveCenter();
  ClearDrag();
}

// Picks the page nearest to its resting place, with a bonus for the neighbour the drag was heading
// to, then snaps to it. It reads moveDistance, so ScrollReset must clear the drag only after this
// call.
void UIMainManager::ScrollMoveCenter() {
  const int d = moveDistance < 0 ? 1 : -1;
  const int n = std::clamp(selectScrollNum + d, 0, kPageCount - 1);
  int best = selectScrollNum;
  float bestDistance = 1e30f;
  for (int i = 0; i < static_cast<int>(scrollListTrans.size()); ++i) {
    float p = PageOffset(i);
    // The bonus pulls the neighbour's offset towards 0. Say pages are 1000 apart and the bonus is
    // 300: after a drag of -400 the current page is at -400 and the next at 600, counted as 300,
    // so the next one wins.
    if (i == n) p += d == 1 ? -kFavouredBonus : kFavouredBonus;
    if (std::fabs(p) < bestDistance) {
      bestDistance = std::fabs(p);
      best = i;
    }
  }
  selectScrollNum = best;
  SetPageButtons(best);
  AudioManager::PlayButtonClick();
  const float target = scrollTrans ? scrollTrans->anchoredPosition().x - PageOffset(best) : 0;
  StartSequence("ScrollMove", ScrollMoveNum(target, true));
}

void UIMainManager::StopMoves() { StopSequence("ScrollMove"); }

void UIMainManager::ClearDrag() {
  clickPos = {};
  movePos = {};
  moveDistance = 0;
}

// --- dragging ---

bool UIMainManager::IsOverLobby(eng::Vec2 canvasPoint) const {
  const eng::EventSystem* es = eng::EventSystem::current();
  const eng::GameObject* top = es ? es->RaycastTop(canvasPoint) : nullptr;
  if (!top || !myCanvasRect || !top->transform()->IsChildOf(myCanvasRect->transform())) return false;
  for (const eng::Ref<eng::GameObject>& popup :
       {gameStartPopupObj, settingPopupObj, rateUsPopup, weaponLimitRewardPopupObj})
    if (popup && top->transform()->IsChildOf(popup->transform())) return false;
  return true;
}

void UIMainManager::ReadPointer() {
  for (const eng::PointerEvent& e : eng::Input::PointerEvents()) {
    switch (e.phase) {
      case eng::EPointerPhase::Down:
        // One finger drives the strip; further ones are ignored until it lifts.
        if (pointerId_ == kNoPointer && IsOverLobby(e.position)) {
          pointerId_ = e.id;
          TouchDown(e.position);
        }
        break;
      case eng::EPointerPhase::Move:
        if (e.id == pointerId_) TouchDrag(e.position);
        break;
      case eng::EPointerPhase::Up:
        if (e.id == pointerId_) {
          // TouchUp returns early without a pointer, so the id is dropped only afterwards.
          TouchUp();
          pointerId_ = kNoPointer;
        }
        break;
    }
  }
}

void UIMainManager::TouchDown(eng::Vec2 p) {
  if (touchBlockBool) return;
  clickPos = {p.x, p.y, 0};
  clickTime = static_cast<float>(eng::Time::TimeSinceStart());
  movePos = {};
  moveDistance = 0;
  // A press catches a moving strip and holds it; the release then snaps it to a page.
  StopMoves();
}

void UIMainManager::TouchDrag(eng::Vec2 p) {
  if (touchBlockBool || pointerId_ == kNoPointer) return;
  // A zero movePos means no move has been seen yet. The first event only sets the starting point
  // and adds nothing to moveDistance.
  if (IsZero(movePos)) {
    movePos = {p.x, p.y, 0};
    return;
  }
  const float dx = p.x - movePos.x;
  moveDistance += dx;
  movePos = {p.x, p.y, 0};
  // Small movements leave the strip still, so a shaky tap does not drag it. The distance used up
  // here is not made good later: with a minimum of 20, steps of 15 and 10 total 25, and the strip
  // moves by the last 10 only.
  if (std::fabs(moveDistance) <= scrollMoveMin) return;
  // The strip cannot be pulled past the first or the last page.
  if ((selectScrollNum == kPageCount - 1 && moveDistance < 0) || (selectScrollNum == 0 && moveDistance > 0)) return;
  if (scrollTrans) scrollTrans->SetAnchoredPositionX(scrollTrans->anchoredPosition().x + dx);
  // Done once per drag: the neighbours appear and the UI loses its input, so the finger does not
  // also press a button. At either end the clamp turns the absent neighbour into the current page.
  if (isAllDisable) {
    ShowPage(std::clamp(selectScrollNum - 1, 0, kPageCount - 1), true);
    ShowPage(std::clamp(selectScrollNum + 1, 0, kPageCount - 1), true);
    isAllDisable = false;
    SetUiInput(false);
    dragTookInput_ = true;
    SetShown(touchBlockObj, true);
  }
}

void UIMainManager::TouchUp() {
  // The UI gets its input back whenever the finger lifts, also when a block came during the drag.
  if (dragTookInput_) {
    dragTookInput_ = false;
    SetShown(touchBlockObj, false);
    SetUiInput(true);
  }
  if (touchBlockBool || pointerId_ == kNoPointer) return;
  const float held = static_cast<float>(eng::Time::TimeSinceStart()) - clickTime;
  // A quick, long enough swipe turns one page whatever the strip's position. Dragging right gives
  // a positive distance and goes back: from page 2, a swipe to the right leads to page 1.
  if (held < scrollAutoTouchTime && std::fabs(moveDistance) > scrollMoveDist) {
    const int target = std::clamp(selectScrollNum + (moveDistance > 0 ? -1 : 1), 0, kPageCount - 1);
    ScrollMoveIndex(target);
    ShowPage(target, true);
    ClearDrag();
    // This release is already dealt with, so the flag set by ScrollMoveIndex must not make a later
    // ScrollReset skip its snap.
    dontReset = false;
  } else if (IsZero(movePos) && !IsMoving() && std::fabs(PageOffset(selectScrollNum)) < 0.5f) {
    // A tap that never moved leaves the resting page where it is (no snap, no second click).
    ClearDrag();
    dontReset = false;
  } else {
    ScrollReset();
  }
  clickTime = 0;
}

void UIMainManager::SetUiInput(bool enabled) {
  if (eng::EventSystem* es = eng::EventSystem::current()) es->SetEnabled(enabled);
}

void UIMainManager::TouchBlockOn() {
  touchBlockBool = true;
  SetShown(touchBlockObj, true);
}

void UIMainManager::TouchBlockOff() {
  touchBlockBool = false;
  SetShown(touchBlockObj, false);
  // A finger still down starts afresh: its next move only sets a new starting point, so the strip
  // does not jump by the distance covered during the block.
  ClearDrag();
}

void UIMainManager::OnlyScrollBlockReset() { ClearDrag(); }

// --- popups and messages ---

void UIMainManager::GameStart() { SetShown(gameStartPopupObj, true); }

void UIMainManager::SettingOn() { SetShown(settingPopupObj, true); }

void UIMainManager::CenterMessage(const std::string& message) {
  if (!messageSrc || !myCanvasRect) {
    eng::Log::Info("centre message without a template: {}", message);
    return;
  }
  const BuiltScreen toast = ScreenBuilder::Build(*messageSrc, myCanvasRect.get());
  eng::GameObject* root = toast.root();
  root->AddComponent<Message>()->SetText(message);
  // Pops in, holds, rises as it fades and goes; on real time, so it also shows over a frozen game.
  eng::Transform* t = root->transform();
  t->SetLocalScale({0.7f, 0.7f, 1});
  eng::Tweens::Scale(t, 1, 0.25f).SetEase(eng::EEase::OutBack).SetUpdate(true);
  if (auto* group = root->GetComponent<eng::CanvasGroup>())
    eng::UiTweens::Fade(group, 0, 0.4f).SetDelay(kToastHold).SetUpdate(true);
  eng::UiTweens::AnchorMoveY(eng::RectTransform::Of(root), eng::RectTransform::Of(root)->anchoredPosition().y + 90,
                             0.4f)
      .SetDelay(kToastHold)
      .SetUpdate(true);
  auto* life = root->AddComponent<eng::AutoDestroy>();
  life->isUnscaleTime = true;
  // The fade ends at 1.4 + 0.4 = 1.8 s and the object is removed at 1.85 s, just after it has
  // become invisible.
  life->duration = kToastHold + 0.45f;
}

// --- starting a run ---

void UIMainManager::GoGameScene() {
  TouchBlockOn();
  StartSequence("GameStartSequence", GameStartSequence());
}

eng::Sequence UIMainManager::GameStartSequence() {
  // The block is not lifted in this sequence, so touches stay off until the play scene replaces
  // the lobby.
  TouchBlockOn();
  AudioManager::PlayButtonClick();
  PlaySfx("ui_menu_move");
  if (logoTrans) eng::UiTweens::AnchorMoveY(logoTrans.get(), 500, 0.6f).SetEase(eng::EEase::InBack);
  if (gameStartBtnTrans) eng::UiTweens::AnchorMoveX(gameStartBtnTrans.get(), 1500, 0.6f).SetDelay(0.15f);
  if (youtubeBtnTrans) eng::UiTweens::AnchorMoveX(youtubeBtnTrans.get(), -1200, 0.4f);
  if (facebookBtnTrans) eng::UiTweens::AnchorMoveX(facebookBtnTrans.get(), 1200, 0.4f);
  if (gameStartPopupObj)
    if (auto* popup = gameStartPopupObj->GetComponent<GameStartPopup>()) popup->Close();
  co_await eng::wait::Seconds(0.15);
  PlaySfx("ui_menu_move");
  co_await eng::wait::Seconds(0.35);
  if (mainCharAnim) mainCharAnim->Play("GameStart");
  co_await eng::wait::Seconds(1);
  // Reached after 0.15 + 0.35 + 1 = 1.5 s, when the tweens above have run out. The scene is loaded
  // from the callback given to LoadingOn.
  FrontUI::GetOrCreate()->LoadingOn([] { eng::SceneManager::LoadScene(kPlaySceneIndex); }, 0.5f);
}

// --- the lobby tutorial chain ---

void UIMainManager::TutorialGoShopComplete() {
  for (auto& g : tutoDisableShopObj) SetShown(g, false);
  PlayerInfo* info = PlayerInfo::GetOrCreate();
  info->myData.isShowSecondTutorialsGoShop = false;
  info->myData.isShowSecondTutorialsGacha = true;
  info->SaveData();
  SetShown(tutorial2GoShop, false);
  SetShown(tutorial2GaCha, true);
}

// The inventory hint is not shown here; TutorialGoInvenStart does that, or StartNextFrame on the
// next visit.
void UIMainManager::TutorialGaChaComplete() {
  PlayerInfo* info = PlayerInfo::GetOrCreate();
  info->myData.isShowSecondTutorialsGacha = false;
  info->myData.isShowSecondTutorialsGoInventory = true;
  info->SaveData();
  for (auto& g : tutoDisableShopObj) SetShown(g, true);
  SetShown(tutorial2GaCha, false);
}

void UIMainManager::TutorialGoInvenStart() { SetShown(tutorial2GoInven, true); }

void UIMainManager::TutorialGoInventoryComplete() {
  PlayerInfo* info = PlayerInfo::GetOrCreate();
  info->myData.isShowSecondTutorialsGoInventory = false;
  info->myData.isShowSecondTutorialsUpgrade = true;
  info->SaveData();
  SetShown(tutorial2GoInven, false);
  SetShown(tutorial2Upgrade, true);
}

void UIMainManager::TutorialUpgradeComplete() {
  PlayerInfo* info = PlayerInfo::GetOrCreate();
  info->myData.isShowSecondTutorialsUpgrade = false;
  info->SaveData();
  SetShown(tutorial2Upgrade, false);
}

// --- weapon level compensation ---

void UIMainManager::WeaponLevelCompensation() {
  InventoryManager* inventory = InventoryManager::GetOrCreate();
  bool any = false;
  for (int key = 0; key < kCompensatedWeapons; ++key) {
    const MyWeaponData* w = inventory->GetWeaponData(static_cast<EWeapon>(key));
    if (!w || w->Level <= kWeaponLimitLevel) continue;
    rewardDia += (w->Level - kWeaponLimitLevel) * CompensationRate(w->baseData.weaponClass);
    // Kept apart from the sum, because a class with rate 0 adds nothing and its weapon still has
    // to be brought down to the cap.
    any = true;
  }
  if (!any) {
    SetShown(weaponLimitRewardPopupObj, false);
    return;
  }
  SetTranslatedText(weaopnLimitRewardDiaText.get(), BigInteger(rewardDia).ToStringN0() + " " + Translate("diamond"));
  SetShown(weaponLimitRewardPopupObj, true);
  SetShown(weaponLimitRewardButtonObj, false);
  StartSequence("ShowWeaponLimitButton", ShowButtonLater(kWeaponLimitButtonDelay));
}

eng::Sequence UIMainManager::ShowButtonLater(float seconds) {
  // Waits in real time, so the button appears even if game time stands still.
  co_await eng::wait::Realtime(seconds);
  SetShown(weaponLimitRewardButtonObj, true);
}

void UIMainManager::WeaponLimitRewardRecive() {
  InventoryManager* inventory = InventoryManager::GetOrCreate();
  // Covers the same weapons and the same condition as WeaponLevelCompensation, so the levels
  // lowered are the ones paid for. They are saved before the diamonds are added.
  for (int key = 0; key < kCompensatedWeapons; ++key)
    if (MyWeaponData* w = inventory->GetWeaponData(static_cast<EWeapon>(key)); w && w->Level > kWeaponLimitLevel)
      w->Level = kWeaponLimitLevel;
  inventory->SaveData();
  PlayerInfo::GetOrCreate()->AddDiamond(rewardDia, true, 1.6f, 0.6f);
  if (getDiamondDirection)
    getDiamondDirection();
  else
    eng::Log::Info("GetItemDirection.GetDiamond is not connected in the lobby");
  SetShown(weaponLimitRewardPopupObj, false);
}

// --- sound, music and links ---

void UIMainManager::SoundOn() {
  // soundFirst changes only here, so the first switch-on passes a different argument from later
  // ones, even when SoundOff was called in between.
  SoundOptions::SoundOn(!soundFirst);
  soundFirst = false;
  SetShown(soundOn, false);
  SetShown(soundOff, true);
}

void UIMainManager::SoundOff() {
  SoundOptions::SoundOff();
  SetShown(soundOn, true);
  SetShown(soundOff, false);
}

void UIMainManager::MusicOn() {
  SetShown(musicOn, false);
  SetShown(musicOff, true);
  SoundOptions::MusicOn([this] { SetLobbyTrack(); });
  BGMManager::GetOrCreate()->masterVolume = kMusicVolume;
}

void UIMainManager::SetLobbyTrack() {
  // Follows the selected page: the home page has its own track and the others share one here,
  // whereas page changes take theirs from kPageMusic.
  BGMManager::GetOrCreate()->PlayBGM(selectScrollNum == kHomePage ? "promotion_001" : "rpg_16_loop");
}

void UIMainManager::MusicOff() {
  SoundOptions::MusicOff();
  SetShown(musicOn, true);
  SetShown(musicOff, false);
}

void UIMainManager::OpenLink(const std::string& url) {
  AudioManager::PlayButtonClick();
  // An empty link opens nothing; the player is told rather than left with a dead button.
  if (url.empty())
    CenterMessage(Translate("ui_linkUnavailable"));
  else
    eng::OS::OpenURL(url);
}

void UIMainManager::OpenURLFaceBook() {
  const std::string& page = PlayerInfo::GetOrCreate()->facebookURL;
  // An address held by PlayerInfo takes precedence over the link set on this object.
  OpenLink(page.empty() ? facebookLink : page);
}
void UIMainManager::OpenURLYoutube() { OpenLink(youtubeLink); }
void UIMainManager::OpenURLMoreGames() { OpenLink(moreGamesLink); }

// --- developer actions ---

void UIMainManager::Reset() { eng::PlayerPrefs::DeleteAll(); }
void UIMainManager::AddCoin() { PlayerInfo::GetOrCreate()->AddCoin(kDebugCoins, true, 0, 0.2f); }
void UIMainManager::AddDiamond() { PlayerInfo::GetOrCreate()->AddDiamond(kDebugDiamonds, true, 0, 0.2f); }
void UIMainManager::AddWeapon() {
  InventoryManager* inventory = InventoryManager::GetOrCreate();
  inventory->AddNewWeapon(EWeapon::SPEAR_01, 2);
  inventory->AddNewWeapon(EWeapon::AXE_01, 2);
  inventory->AddNewWeapon(EWeapon::SWORD_01, 3);
}
