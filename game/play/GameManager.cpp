/*
 * Runs the shared state of one play run and the effects hung on it. Score changes restart a
 * count-up sequence that publishes the displayed value through PlayEvents, while combo changes are
 * published at once. A skill goes through SkillAction, which blocks touch, freezes game time and
 * starts the SkillBackdrop sequence; that sequence calls the skill's body and ends in
 * SkillActionOver, which lets time run again. Pause and skills both write the one global time
 * scale, so code that must move during a skill has to use unscaled time.
 */
#include "game/play/GameManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/seq/Wait.h"
#include "engine/tween/SpriteTweens.h"
#include "engine/tween/Tweens.h"
#include "game/buildings/BuildingManager.h"
#include "game/play/PlayEffects.h"
#include "game/play/PlayEvents.h"
#include "game/play/PlaySfx.h"
#include "game/play/PlayerController.h"
#include "game/save/ComfortOptions.h"

namespace {

constexpr eng::Color kDimmed{0, 0, 0, 0.8f};  // the dimmer while a buff skill runs in normal time

// Without a hero this gives the origin, so the effects placed by it still spawn.
eng::Vec3 HeroPosition() {
  PlayerController* hero = PlayerController::Instance();
  return hero ? hero->transform()->position() : eng::Vec3{};
}

using PlayEffects::Spawn;

// Moves one shared particle system and emits from it, instead of spawning an object per burst.
void EmitBurst(const eng::Ref<eng::ParticleSystem>& ps, eng::Vec3 pos, int count) {
  if (!ps) return;
  ps->transform()->SetPosition(pos);
  ps->Emit(count);
}

}  // namespace

eng::Vec3 GameManager::CameraXY() const {
  if (!cameraTrans) return {};
  const eng::Vec3 p = cameraTrans->position();
  return {p.x, p.y, 0};
}

void GameManager::Awake() {
  RegisterInstance();
  isGameStart_ = false;
  isPaused_ = false;
}

void GameManager::GameStart() {
  isGameStart_ = true;
  if (BuildingManager* bm = BuildingManager::Instance()) bm->SpawnStart();
}

bool GameManager::GamePause() {
  isPaused_ = !isPaused_;
  eng::Time::SetTimeScale(isPaused_ ? 0.f : 1.f);
  return isPaused_;
}

// The new count starts from the value on screen, not from the old target. With 40 shown on the way
// to 100, adding 50 counts from 40 to 150 in a fresh 0.25 seconds.
void GameManager::AddScore(int addScore) {
  score += addScore;
  if (scoreCount_) StopSequence(scoreCount_);
  scoreCount_ = StartSequence(ScoreCount(displayScore_, score));
}

void GameManager::FinishScoreCount() {
  if (scoreCount_) StopSequence(scoreCount_);
  // Clearing the handle here matters because a stopped sequence never reaches the line that clears
  // it itself.
  scoreCount_ = {};
  if (displayScore_ == score) return;
  displayScore_ = score;
  PlayEvents::Current().scoreShown.Emit(displayScore_);
}

bool GameManager::IsCountingScore() const { return scoreCount_ && IsSequenceRunning(scoreCount_); }

// Advances on scaled time, so the count stands still while the game is paused or a skill holds
// time at 0.
eng::Sequence GameManager::ScoreCount(int from, int to) {
  float elapsed = 0;
  for (;;) {
    co_await eng::wait::Frame();
    elapsed += eng::Time::DeltaTime();
    const float t = std::clamp(elapsed / kScoreCountTime, 0.f, 1.f);
    // The cast drops the fraction: from 0 to 15, halfway through at 0.125 seconds, gives 7.5 and
    // shows 7. The clamp on t makes the last step land on the target.
    displayScore_ = static_cast<int>(static_cast<float>(from) + static_cast<float>(to - from) * t);
    PlayEvents::Current().scoreShown.Emit(displayScore_);
    if (t >= 1) break;
  }
  scoreCount_ = {};
}

void GameManager::AddCombo() {
  ++combo_;
  PlayEvents::Current().comboChanged.Emit(combo_);
}

void GameManager::ResetCombo() {
  combo_ = 0;
  PlayEvents::Current().comboChanged.Emit(0);
}

// --- skill backdrop ---

void GameManager::SkillAction(std::function<void()> skillOffAction, bool isSameTime) {
  PlayEvents::Current().touchBlockChanged.Emit(true);
  PlaySfx("player_skill_active3");
  // Game time stops here, and SkillBackdrop waits in real time, so it still advances and can reach
  // the step that restores the scale.
  eng::Time::SetTimeScale(0);
  skillBgOffAction = std::move(skillOffAction);
  // A skill started during another's backdrop replaces it. Two sequences running together would
  // both call the body stored last.
  if (skillCoroutine) StopSequence(skillCoroutine);
  skillCoroutine = StartSequence(SkillBackdrop(isSameTime));
}

eng::Sequence GameManager::SkillBackdrop(bool isSameTime) {
  // Each step is timed from the start, so the frame-rounding of one wait does not delay the next.
  const double start = eng::Time::UnscaledTime();
  // Turns a moment counted from the start into the wait still left. If the flash step ends at 0.11
  // instead of 0.1, the wait for 0.6 is 0.49 seconds.
  const auto until = [start](double at) { return eng::wait::Realtime(start + at - eng::Time::UnscaledTime()); };
  if (whiteBGObj) whiteBGObj->SetActive(true);
  co_await until(kSkillFlashTime);
  if (whiteBGObj) whiteBGObj->SetActive(false);
  if (eng::SpriteRenderer* dimmer = Dimmer()) dimmer->SetColor(eng::Color::Black());
  if (blackBGObj) blackBGObj->SetActive(true);
  // The body runs once, either as the dimmer appears at 0.1 seconds or after the dim step at 0.6.
  // With SkillOverWaitTime at 1, the backdrop ends at 1.6 in both cases.
  if (isSameTime && skillBgOffAction) skillBgOffAction();
  co_await until(kSkillFlashTime + kSkillDimTime);
  if (!isSameTime && skillBgOffAction) skillBgOffAction();
  // SkillOverWaitTime is read after the body has run, so a value the body sets still counts.
  co_await until(kSkillFlashTime + kSkillDimTime + SkillOverWaitTime);
  // Cleared before the closing call, so a SkillCancel from then on finds nothing to stop.
  skillCoroutine = {};
  SkillActionOver();
}

eng::SpriteRenderer* GameManager::Dimmer() const {
  return blackBGObj ? blackBGObj->GetComponent<eng::SpriteRenderer>() : nullptr;
}

void GameManager::SetDimmerColor(eng::Color c, float duration) {
  eng::SpriteRenderer* dimmer = Dimmer();
  if (!dimmer) return;
  // An older colour tween, such as the fade from BlackBGOff, would otherwise keep pulling the
  // dimmer to its own target.
  eng::Tweens::Kill(dimmer);
  eng::SpriteTweens::ColorTo(dimmer, c, duration).SetUpdate(true);
}

// Leaves the dimmer object active at the dimmed colour; BlackBGOff is what fades it out and
// deactivates it.
void GameManager::SkillActionOver() {
  // Once the run is over the game-over screen holds the touch block.
  if (!isGameOver) PlayEvents::Current().touchBlockChanged.Emit(false);
  if (eng::SpriteRenderer* dimmer = Dimmer()) {
    dimmer->SetColor(kDimmed);
    SetDimmerColor(kDimmed, kDimmerFadeTime);
  }
  eng::Time::SetTimeScale(1);
}

// Touches just the sequence: the time scale, touch block and backdrop objects stay as they are,
// and a caller that wants them restored uses SkillActionOver and BlackBGOff.
void GameManager::SkillCancel() {
  if (!skillCoroutine) return;
  StopSequence(skillCoroutine);
  skillCoroutine = {};
}

void GameManager::BlackBGOff() {
  eng::SpriteRenderer* dimmer = Dimmer();
  if (!dimmer) return;
  eng::Tweens::Kill(dimmer);
  // The callback holds its own reference and tests it, since the object may be gone by the time
  // the fade completes.
  eng::Ref<eng::GameObject> obj = blackBGObj;
  eng::SpriteTweens::ColorTo(dimmer, eng::Color::Clear(), kDimmerFadeTime).SetUpdate(true).OnComplete([obj] {
    if (obj) obj->SetActive(false);
  });
}

void GameManager::RedActiveEffect() {
  Spawn(skillActiveRedDustSrc, CameraXY(), 0);
  Spawn(skillActiveRedSrc, HeroPosition() + eng::Vec3{0, kSkillEffectUp, 0}, 0);
}

void GameManager::BlueActiveEffect() {
  Spawn(skillActiveDustSrc, CameraXY(), 0);
  Spawn(skillActiveSrc, HeroPosition() + eng::Vec3{0, kSkillEffectUp, 0}, 0);
}

// --- camera shakes ---

void GameManager::ShakeRotateCamera(float shakePower, float duration) {
  if (!cameraTrans) return;
  shakePower = ComfortOptions::ShakeStrength(shakePower);
  eng::Transform* t = cameraTrans.get();
  eng::Tweens::Kill(t);
  // Killing the old shake and zeroing the rotation lets each shake start from rest, not from the
  // tilt an interrupted one left behind.
  t->SetRotation(0);
  eng::Ref<eng::Transform> ref = cameraTrans;
  eng::Tweens::ShakeRotation(t, duration, shakePower, 100, 90, true).SetUpdate(true).OnComplete([ref] {
    if (ref) ref->SetRotation(0);
  });
}

void GameManager::ShakePositionCamera(float shakePower, float duration) {
  if (!cameraModelTrans) return;
  shakePower = ComfortOptions::ShakeStrength(shakePower);
  eng::Transform* t = cameraModelTrans.get();
  eng::Tweens::Kill(t);
  // The child is shaken around its local zero, so the rig above it can go on moving meanwhile and
  // CameraXY, which reads the rig, is not disturbed.
  t->SetLocalPosition({0, 0, 0});
  t->SetLocalRotation(0);
  eng::Ref<eng::Transform> ref = cameraModelTrans;
  eng::Tweens::ShakePosition(t, duration, shakePower, 100, 360, false, true).SetUpdate(true).OnComplete([ref] {
    if (ref) ref->SetLocalPosition({0, 0, 0});
  });
}

// --- one-shot effects ---

void GameManager::HitParticle(eng::Vec3 pos, float rot) {
  const PlayerController* hero = PlayerController::Instance();
  // Any non-zero pet attack bonus switches both the sound and the effect to fire.
  const bool fire = hero && hero->petAttackPowerPercent != 0;
  if (fire) PlaySfx("fire");
  Spawn(fire ? fireHitSrc : hitSrc, pos, rot);
}

void GameManager::HitCriticalParticle(eng::Vec3 pos, float rot) { Spawn(criticalHitSrc, pos, rot, 2); }

void GameManager::CoinEffect(eng::Vec3 pos) { EmitBurst(coinEffect, pos, kCoinEmit); }

void GameManager::DiamondEffect(eng::Vec3 pos) { EmitBurst(diamondEffect, pos, kDiamondEmit); }

void GameManager::BrokenEffect(eng::ParticleSystem* particle, eng::Vec3 pos, int emitCount) {
  EmitBurst(eng::Ref<eng::ParticleSystem>(particle), pos, emitCount);
}

void GameManager::DustGroundParticle(eng::Vec3 pos) {
  Spawn(floorDustLeftParticleObjSrc, pos, 0);
  Spawn(floorDustRightParticleObjSrc, pos, 0);
}

void GameManager::ShieldEffect(eng::Vec3 pos) {
  const eng::Vec3 hero = HeroPosition();
  // The height comes from the contact point but x and z from the hero, so the effect stays centred
  // on him when the contact is off to one side.
  Spawn(shieldBounceEffectSrc, {hero.x, pos.y, hero.z}, 0);
}

void GameManager::WarningGenerate(eng::Vec3 pos) { Spawn(warningObj, pos, 0); }

void GameManager::PlayTempParticle(eng::Vec3 pos) { EmitBurst(tempRedGlowParticle, pos, kTempParticleEmit); }
