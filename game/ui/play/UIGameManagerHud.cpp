// The heads-up half of the play screen: what the play parts push to it while a run goes. None of it
// decides anything about play. The red and white flashes, the side-move buttons and the floating
// labels run on real time (they play while a skill or the continue offer freezes the game); the
// wave bar, the floor bar's pop and the combo banner run on game time.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/seq/Wait.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/i18n/Translate.h"
#include "game/play/PlayerController.h"
#include "game/save/PlayerInfo.h"
#include "game/ui/play/CoinText.h"
#include "game/ui/play/CustomButton.h"
#include "game/ui/play/DamageText.h"
#include "game/ui/play/HeartMove.h"
#include "game/ui/play/ShowPart.h"
#include "game/ui/play/UIGameManager.h"

namespace {
constexpr float kWaveBarTravel = 0.9132851f;  // of the canvas width: how far the wave marker rides
constexpr float kWaveBarTime = 0.15f;         // the bar's curve is read over this many seconds
constexpr float kDamageSpread = 0.3f;         // world units a floating number strays sideways
// Distances from each button's anchor, signed by side when used. The left button (side -1) starts
// at x -400 and ends at 192; the right one mirrors it, from 400 to -192.
constexpr float kSideOut = 400, kSideIn = 192, kSideY = 540, kSideTime = 0.7f;
constexpr float kHeartFlyTime = 0.7f;

using play_screen::SetActive;
}  // namespace

// Labels and the wave marker are placed by multiplying with this size, so a screen without a
// canvas still gets usable positions from the fixed portrait size.
eng::Vec2 UIGameManager::CanvasSize() const {
  if (myCanvas) return myCanvas->rectTransform()->size();
  return {1242, 2208};
}

void UIGameManager::SetScore(int score) {
  shownScore = score;
  if (scoreText) scoreText->SetText(BigInteger(score).ToStringN0());
}

void UIGameManager::SetWaveNum(int num) {
  shownWave = num;
  SetTranslatedText(waveNumText.get(), TranslateFormat("play_wave", std::to_string(num)));
}

// Keeps at most one wave-bar animation alive: the running one is stopped first, or two would write
// the same fill each frame. shownProgress takes the target at once, while the drawn bar is still
// on its way.
void UIGameManager::SetGameProgress(float ratio) {
  ratio = std::clamp(ratio, 0.f, 1.f);
  shownProgress = ratio;
  if (progress) StopSequence(progress);
  progress = StartSequence(ProgressSequence(ratio));
}

// Animates from the fill drawn now to ratio, so a call in mid-motion continues without a jump.
// From 0.2 to 0.6, a curve value of 0.5 gives a fill of 0.4, and on a canvas 1242 wide the marker
// stands at 0.4 * 1134.3, about 454.
eng::Sequence UIGameManager::ProgressSequence(float ratio) {
  const float f0 = gameProgressTopImage ? gameProgressTopImage->fillAmount() : 0;
  const float travel = CanvasSize().x * kWaveBarTravel;
  float t = 0;
  for (;;) {
    co_await eng::wait::Frame();
    t += eng::Time::DeltaTime();
    const float c = myCurve.Evaluate(t / kWaveBarTime);
    const float fill = f0 + (ratio - f0) * c;
    if (gameProgressTopImage) gameProgressTopImage->SetFillAmount(fill);
    if (waveArrowRectTransform) waveArrowRectTransform->SetAnchoredPosition({fill * travel, 0});
    // The exit tests the curve's value and not the elapsed time: a curve that never reaches 1
    // would keep this loop running until the next SetGameProgress stops it.
    if (c >= 1) break;
  }
  // Marks the animation as finished. The loop waits a frame before its first step, so this cannot
  // run before SetGameProgress has stored the handle.
  progress = {};
}

// The wave has no kill icons on this screen: the call reads nothing and changes nothing.
void UIGameManager::KillIconRefresh() {}

void UIGameManager::FloorSetActive(bool active) {
  floorBarActive = active;
  if (floorHpObj) floorHpObj->SetActive(active);
}

// The stored values follow every call, but text, fill and pop are redone only when hp differs from
// the last one drawn, so repeated reports of the same hp do not restart the pop.
void UIGameManager::FloorHp(const BigInteger& hp, const BigInteger& maxHp) {
  floorBarHp = hp;
  floorBarMaxHp = maxHp;
  if (hp == prevHp) return;
  ++floorBarPops;
  if (floorHpText) floorHpText->SetText(hp.ToStringN0() + "/" + maxHp.ToStringN0());
  // The division is done on integers, so hp is multiplied by 100 first; hp / maxHp alone would
  // give 0 for any damaged floor. 1 of 3 becomes 33 and a fill of 0.33. A maximum of 0 leaves the
  // fill as it was instead of dividing by it.
  if (floorHpTopImage && maxHp > 0)
    floorHpTopImage->SetFillAmount(static_cast<float>((hp * 100 / maxHp).IntValue()) / 100.f);
  if (floorHpBarTrans) {
    eng::Transform* t = floorHpBarTrans->transform();
    // The previous pop is killed before the scale is set, otherwise it would go on pulling the
    // scale during the new one.
    eng::Tweens::Kill(t);
    t->SetLocalScale({1.07f, 1.07f, 1.07f});
    eng::Tweens::Scale(t, 1, 0.2f);
  }
  // After 0 the memory returns to -1, so the next report is drawn whatever it is, even another 0.
  prevHp = hp == 0 ? BigInteger(-1) : hp;
}

// Shared by the three damage labels, which differ in their template alone. The world point becomes
// a viewport fraction and then a canvas position: (0.5, 0.75) on 1242 x 2208 lands at (621, 1656).
// Without a main camera the label appears in the middle.
void UIGameManager::GenerateDamageUI(const eng::Template& src, eng::Vec3 worldPos, const BigInteger& damage) {
  if (!src || !damagePosTrans) return;
  eng::GameObject* g = eng::Instantiate(src, damagePosTrans->transform());
  if (!g) return;
  if (auto* label = g->GetComponent<DamageText>()) label->SetDamage(damage);
  // The stray is added before the projection because it is measured in world units; it keeps
  // numbers from quick hits from stacking exactly.
  worldPos.x += eng::Random::Range(-kDamageSpread, kDamageSpread);
  const eng::Camera* cam = eng::Camera::Main();
  const eng::Vec3 v = cam ? cam->WorldToViewportPoint(worldPos) : eng::Vec3{0.5f, 0.5f, 0};
  const eng::Vec2 size = CanvasSize();
  eng::RectTransform* rt = eng::RectTransform::Of(g);
  // Viewport fractions count from the bottom left, so the anchors must sit in that corner for the
  // position below to mean the same point.
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetAnchoredPosition({v.x * size.x, v.y * size.y});
}

void UIGameManager::DamageUI(eng::Vec3 worldPos, const BigInteger& damage) {
  GenerateDamageUI(damageTextSrc, worldPos, damage);
}
void UIGameManager::BonusDamageUI(eng::Vec3 worldPos, const BigInteger& damage) {
  GenerateDamageUI(damageBonusTextSrc, worldPos, damage);
}
void UIGameManager::CriticalDamageUI(eng::Vec3 worldPos, const BigInteger& damage) {
  GenerateDamageUI(damageCriticalTextSrc, worldPos, damage);
}

// A combo of 0 only forgets the last number; a banner still showing fades out by itself.
// Forgetting it lets the same number pop again in the next chain, while a repeat within one chain
// is ignored.
void UIGameManager::SetCombo(int combo) {
  shownCombo = combo;
  if (combo == 0) {
    prevCombo = 0;
    return;
  }
  if (combo == prevCombo) return;
  ++comboPops;
  SetTranslatedText(comboTextPro.get(), TranslateFormat("play_combo", std::to_string(combo)));
  if (comboTrans) {
    eng::Transform* t = comboTrans->transform();
    eng::Tweens::Kill(t);
    t->SetLocalScale({0.7f, 0.7f, 0.7f});
    eng::Tweens::Scale(t, 1, 0.2f).SetEase(eng::EEase::OutBack);
  }
  if (comboCanvas) {
    // Killing the old fade restarts the hold: the banner stays full for 0.6 seconds after the
    // latest pop and is gone 0.4 seconds later.
    eng::Tweens::Kill(comboCanvas.get());
    comboCanvas->gameObject()->SetActive(true);
    comboCanvas->SetAlpha(1);
    eng::UiTweens::Fade(comboCanvas.get(), 0, 0.4f).SetDelay(0.6f);
  }
  prevCombo = combo;
}

namespace {
// Shows a full-screen flash in `from` and fades it to `to` after `delay`, on real time, then hides it.
void Flash(eng::Image* image, eng::Color from, eng::Color to, float delay, float duration) {
  if (!image) return;
  image->gameObject()->SetActive(true);
  // Ends an earlier flash on the same image, whose fade would otherwise fight this one over the
  // colour.
  eng::Tweens::Kill(image);
  image->SetColor(from);
  // The completion step holds a Ref and not the raw pointer, because the image may be destroyed
  // before the fade ends.
  eng::Ref<eng::Image> ref = image;
  eng::UiTweens::ColorTo(image, to, duration).SetDelay(delay).SetUpdate(true).OnComplete([ref] {
    if (ref) ref->gameObject()->SetActive(false);
  });
}
}  // namespace

void UIGameManager::HitBloodScreen() { Flash(bloodScreenImage.get(), {1, 0, 0, 0.3f}, {1, 0, 0, 0}, 0.1f, 0.25f); }

// Flash takes the delay before the duration, the reverse of the order here.
void UIGameManager::FlashScreen(float duration, float delay) {
  Flash(whiteScreenImage.get(), {1, 1, 1, 1}, {1, 1, 1, 0}, delay, duration);
}

// The image is switched on fully transparent and stays on, black, until BlackScreenOff. Unlike
// Flash, this fade does not ask for real time.
void UIGameManager::BlackScreenOn() {
  if (!blackScreenImage) return;
  blackScreenImage->gameObject()->SetActive(true);
  eng::Tweens::Kill(blackScreenImage.get());
  blackScreenImage->SetColor({0, 0, 0, 0});
  eng::UiTweens::ColorTo(blackScreenImage.get(), {0, 0, 0, 1}, 0.6f);
}

// Fades from the colour the image has now, so a call halfway through BlackScreenOn turns back from
// there without a jump to full black.
void UIGameManager::BlackScreenOff() {
  if (!blackScreenImage) return;
  eng::Tweens::Kill(blackScreenImage.get());
  eng::Ref<eng::Image> ref = blackScreenImage;
  eng::UiTweens::ColorTo(blackScreenImage.get(), {0, 0, 0, 0}, 0.6f).OnComplete([ref] {
    if (ref) ref->gameObject()->SetActive(false);
  });
}

// The run's total grows before the scene references are tested, so the coins count even where no
// label can be shown.
void UIGameManager::GetCoin(int coin) {
  getCoinTotal += coin;
  if (!getCoinMsgObjSrc || !coinUITrans) return;
  if (eng::GameObject* g = eng::Instantiate(getCoinMsgObjSrc, coinUITrans->transform()))
    if (auto* label = g->GetComponent<CoinText>()) label->SetCoin(coin);
}

// Uses the coin label's template under the diamond display, and adds nothing to the run's total.
void UIGameManager::GetDiamond(int coin) {
  if (!getCoinMsgObjSrc || !diamondUITrans) return;
  if (eng::GameObject* g = eng::Instantiate(getCoinMsgObjSrc, diamondUITrans->transform()))
    if (auto* label = g->GetComponent<CoinText>()) label->SetCoin(coin);
}

// Places the heart over worldPos by the same projection as GenerateDamageUI, then leaves the
// flight to HeartMove.
void UIGameManager::HeartGenerate(eng::Vec3 worldPos) {
  if (!heartSrc || !heartPivotTrans) return;
  const eng::Camera* cam = eng::Camera::Main();
  const eng::Vec3 v = cam ? cam->WorldToViewportPoint(worldPos) : eng::Vec3{0.5f, 0.5f, 0};
  eng::GameObject* g = eng::Instantiate(heartSrc, heartPivotTrans->transform());
  if (!g) return;
  const eng::Vec2 size = CanvasSize();
  eng::RectTransform* rt = eng::RectTransform::Of(g);
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetAnchoredPosition({v.x * size.x, v.y * size.y});
  if (auto* heart = g->GetComponent<HeartMove>()) heart->SetTarget(heartTargetTrans.get(), kHeartFlyTime);
}

// A full gauge puts the attack button in slide mode, and anything below 1 takes it out again.
void UIGameManager::SetSkillFillAmount(float ratio) {
  CustomButton* attack = attackSlideCustomButton.get();
  if (!attack) return;
  if (ratio >= 1)
    attack->SlideOn();
  else
    attack->SlideOff();
  attack->SlideFillAmount(ratio);
}

// The button stays blocked until ShieldCoolTimeDisplay runs to its end, which is the step that
// unblocks it.
void UIGameManager::ShieldCoolTimeOn() {
  if (shieldCustomButton) shieldCustomButton->isButtonBlock = true;
  SetActive(shieldCooltimeImage.get(), true);
  StartSequence("ShieldCoolTimeDisplay", ShieldCoolTimeDisplay());
}

eng::Sequence UIGameManager::ShieldCoolTimeDisplay() {
  for (;;) {
    const PlayerController* hero = PlayerController::Instance();
    // The hero owns the cooldown and this only reads it each frame. With no hero the ratio counts
    // as 1, so the loop ends at once and the button is not left blocked. The cover shows what
    // remains: a ratio of 0.25 fills 0.75.
    const float ratio = hero ? hero->SHIELDCOOLTIMERATIO() : 1;
    if (shieldCooltimeImage) shieldCooltimeImage->SetFillAmount(1 - ratio);
    if (ratio >= 1) break;
    co_await eng::wait::EndOfFrame();
  }
  SetActive(shieldCooltimeImage.get(), false);
  if (shieldCustomButton) shieldCustomButton->isButtonBlock = false;
}

// Freezes the game while the player picks a side, which is why the slides below need
// SetUpdate(true): on game time they would never move.
void UIGameManager::SideMoveOn() {
  if (isSideOn) return;
  isSideOn = true;
  eng::Time::SetTimeScale(0);
  const std::pair<eng::RectTransform*, float> sides[] = {{leftMoveBtnTrans.get(), -1.f},
                                                         {rightMoveBtnTrans.get(), 1.f}};
  for (const auto& [rt, side] : sides) {
    if (!rt) continue;
    eng::UiTweens::Kill(rt);
    rt->gameObject()->SetActive(true);
    rt->SetAnchoredPosition({side * kSideOut, kSideY});
    eng::UiTweens::AnchorMoveX(rt, -side * kSideIn, kSideTime).SetEase(eng::EEase::OutQuint).SetUpdate(true);
  }
}

// The guard keeps a stray call from restarting time that something else has stopped, and from
// moving the hero. The slide out runs on real time and continues after play has resumed.
void UIGameManager::SideMoveOff() {
  if (!isSideOn) return;
  isSideOn = false;
  const std::pair<eng::RectTransform*, float> sides[] = {{leftMoveBtnTrans.get(), -1.f},
                                                         {rightMoveBtnTrans.get(), 1.f}};
  for (const auto& [rt, side] : sides) {
    if (!rt) continue;
    eng::UiTweens::Kill(rt);
    eng::UiTweens::AnchorMoveX(rt, side * kSideOut, kSideTime).SetEase(eng::EEase::OutQuint).SetUpdate(true);
  }
  // The buttons are gone and the hero is back towards the middle: play goes on.
  eng::Time::SetTimeScale(1);
  if (auto* hero = PlayerController::Instance()) {
    if (hero->myPosAnchor() == EFloorAnchor::Left)
      hero->MoveRight();
    else if (hero->myPosAnchor() == EFloorAnchor::Right)
      hero->MoveLeft();
  }
}

// The jump button shows what the hero keeps of it: its fill and its slide mode.
void UIGameManager::FollowJumpButton() {
  CustomButton* jump = jumpCustomButton.get();
  const PlayerController* hero = PlayerController::Instance();
  if (!jump || !hero) return;
  jump->SlideFillAmount(hero->jumpButtonFill);
  // The fill is copied each frame, but the slide mode is switched only when it changes.
  if (hero->isJumpSlideMode != jumpSlideShown_) {
    jumpSlideShown_ = hero->isJumpSlideMode;
    if (jumpSlideShown_)
      jump->SlideOn();
    else
      jump->SlideOff();
  }
}

// Reads the balances every frame and rebuilds a text only when its number differs from the last
// one drawn. The remembered values start at -1, so a balance of 0 is drawn too.
void UIGameManager::LateUpdate() {
  FollowJumpButton();
  const PlayerInfo* info = PlayerInfo::Instance();
  if (!info) return;
  if (coinCountText && info->SHOWCOIN() != coinShown_) {
    coinShown_ = info->SHOWCOIN();
    coinCountText->SetText(BigInteger(coinShown_).ToStringN0());
  }
  if (diamondCountText && info->SHOWCRYSTAL() != diamondShown_) {
    diamondShown_ = info->SHOWCRYSTAL();
    diamondCountText->SetText(BigInteger(diamondShown_).ToStringN0());
  }
}
