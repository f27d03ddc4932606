/*
 * Runs a hovering boss whose attacks are coroutines started by hits. AfterHit checks the health
 * threshold and PartternStart picks the dive or the fireball rain. The dive coroutine ends while
 * the boss is still falling, and AfterBounce completes it; the rain cleans up after itself.
 * Shielding, body state and the pattern marker are switched along the way, and OnDisable removes
 * spawned objects if the boss goes early.
 */
#include "game/buildings/BuildingBossDevil.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/seq/Wait.h"
#include "engine/tween/SpriteTweens.h"
#include "engine/tween/Tweens.h"
#include "game/buildings/Floor.h"
#include "game/play/PlaySfx.h"
#include "game/play/PlayerController.h"

namespace {
constexpr const char* kRain = "FireBallCoroutine";
constexpr const char* kSpark = "MagicSpark";
}  // namespace

void BuildingBossDevil::Start() { LowestAnimator(anim); }

void BuildingBossDevil::Play(const char* state) {
  if (eng::Animator* a = LowestAnimator(anim)) a->Play(state);
}

void BuildingBossDevil::CrossFade(const char* state) {
  if (eng::Animator* a = LowestAnimator(anim)) a->CrossFade(state, kFadeTime);
}

void BuildingBossDevil::Smoke() {
  if (teleportSmokeSrc) eng::Instantiate(teleportSmokeSrc, transform()->position(), 0);
}

// Remembers the shielded floor so that the shield is later lifted from that same floor, whichever
// is lowest by then.
void BuildingBossDevil::SetInvincible(Floor* floor, bool on) {
  if (floor) floor->isInvincible = on;
  shieldedFloor_ = on ? floor : nullptr;
}

void BuildingBossDevil::Fixed_Update() {
  if (DeleteGravityVelocity(isStop, targetY)) PlaySfx("devil_boss_spawn");
}

void BuildingBossDevil::AfterHit() {
  // isSkilling is raised by the dive, so hits taken during one cannot start another pattern.
  if (floorList.empty() || isSkilling) return;
  if (!ReachedThreshold(targetRatio)) return;
  PartternStart();
  LowerTargetRatio(targetRatio, decreaseTargetRatio);
}

void BuildingBossDevil::PartternStart() {
  if (eng::Random::Range(0, 2) == 1)
    StartSequence(kPatternSequence, PartternCoroutine());
  else
    StartSequence(kRain, FireBallCoroutine());
}

// Leaves isSkilling, isDownSkill and the pattern marker set when it ends; they are cleared in
// AfterBounce.
eng::Sequence BuildingBossDevil::PartternCoroutine() {
  SetPattern(kPatternSequence);
  SetInvincible(LowestFloor(), true);
  isDownSkill = true;
  isSkilling = true;
  if (rigidbody2D) rigidbody2D->SetIsKinematic(true);
  co_await eng::wait::Seconds(kTeleportWait);
  Play("Attack");
  Smoke();
  // A height tween still running from an earlier return or rain would drag the boss back from its
  // hiding place.
  eng::Tweens::Kill(transform());
  transform()->SetPosition({0, kOutOfSightY, 0});
  co_await eng::wait::Seconds(kTeleportAway);
  const PlayerController* hero = PlayerController::Instance();
  const eng::Vec3 heroPos = hero ? hero->transform()->position() : eng::Vec3{0, -2.9f, 0};
  // The hero's position is read only after the wait, so the dive aims at where he is now. With him
  // at y -2.9 it starts from 6.1.
  transform()->SetPosition(heroPos + eng::Vec3{0, kDropAbove, 0});
  // Must change before the drop, or Building::FixedUpdate would cut the dive to the wave's normal
  // fall limit.
  limitVelocity = kDiveSpeed;
  SetBody(false, {0, -kDropSpeed});
  isDropDown = true;
  SetInvincible(shieldedFloor_.get(), false);
}

void BuildingBossDevil::AfterBounce() {
  // Both flags are up only once the drop has begun; any other bounce just stops the boss.
  if (!isDownSkill || !isDropDown) {
    HoldStill();
    return;
  }
  isSkilling = false;
  isDropDown = false;
  HoldStill();
  Smoke();
  Play("Idle");
  transform()->SetPosition({0, kReturnY, 0});
  eng::Tweens::MoveY(transform(), targetY, kReturnTime);
  isDownSkill = false;
  ClearPattern();
}

eng::Sequence BuildingBossDevil::FireBallCoroutine() {
  SetPattern(kRain);
  CrossFade("Magic");
  SetInvincible(LowestFloor(), true);
  SetBody(true, {0, 0});
  co_await eng::wait::Frame();
  eng::Tweens::MoveY(transform(), targetY, kRainRiseTime);
  // Removes a circle left by an earlier rain, since the reference can hold only one.
  if (magicObj) eng::Destroy(magicObj.get());
  magicObj = eng::Instantiate(magicCirlceSrc, eng::Vec3{0, kCircleY, 0}, 0);
  if (magicObj)
    for (eng::SpriteRenderer* r : magicObj->GetComponentsInChildren<eng::SpriteRenderer>(true)) {
      // Starts fully transparent so that the tween to white appears as a fade-in.
      r->SetColor({1, 1, 1, 0});
      eng::SpriteTweens::ColorTo(r, eng::Color::White(), kCircleFadeTime);
    }
  co_await eng::wait::Seconds(kRainWait);
  // Runs beside the fireball loop under its own name, which lets the end of the rain stop it
  // separately.
  StartSequence(kSpark, MagicSpark());
  for (int i = 0; i < kFireballCount; ++i) {
    const int k = eng::Random::Range(0, 3);
    // Draws 0, 1 or 2 become minus one lane width, 0 and plus one: left, middle and right.
    const float x = static_cast<float>(k) * PlayerController::kLaneWidth - PlayerController::kLaneWidth;
    if (eng::GameObject* ball = eng::Instantiate(fireballSrc, eng::Vec3{x, kFireballY, 0}, 0)) {
      // Kept so that OnDisable can destroy the balls still in flight.
      spawnStones.emplace_back(ball);
      ball->transform()->SetLocalScale({1, 1, 1});
      if (auto* rb = ball->GetComponent<eng::Rigidbody2D>()) rb->SetVelocity({0, -kFireballSpeed});
    }
    co_await eng::wait::Seconds(kFireballEvery);
  }
  if (magicObj)
    for (eng::SpriteRenderer* r : magicObj->GetComponentsInChildren<eng::SpriteRenderer>(true))
      eng::SpriteTweens::ColorTo(r, {1, 1, 1, 0}, kCircleFadeTime);
  co_await eng::wait::Seconds(kCircleFadeTime);
  if (magicObj) eng::Destroy(magicObj.get());
  magicObj = nullptr;
  CrossFade("Idle");
  SetInvincible(shieldedFloor_.get(), false);
  StopSequence(kSpark);
  ClearPattern();
}

// Never finishes by itself; the rain ends it through StopSequence.
eng::Sequence BuildingBossDevil::MagicSpark() {
  for (;;) {
    PlaySfx("player_lightning");
    for (float side : {-kSparkSide, kSparkSide}) {
      // Leaves only the inner loop, so the wait below is still reached and the endless loop keeps
      // yielding.
      if (sparkParticles.empty()) break;
      const eng::Template& t =
          sparkParticles[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(sparkParticles.size())))];
      eng::Instantiate(t, transform()->position() + eng::Vec3{side, kSparkUp, 0}, eng::Random::Range(0.f, 360.f));
    }
    co_await eng::wait::Seconds(eng::Random::Range(kSparkMinWait, kSparkMaxWait));
  }
}

void BuildingBossDevil::OnDisable() {
  if (magicObj) eng::Destroy(magicObj.get());
  magicObj = nullptr;
  // Balls that are already gone read as null and are skipped.
  for (const eng::Ref<eng::GameObject>& stone : spawnStones)
    if (stone) eng::Destroy(stone.get());
  spawnStones.clear();
  BossBuilding::OnDisable();
}

// Runs from DestroyBuilding, whose guard keeps the reward from being paid twice.
void BuildingBossDevil::BeforeDestroy() { PayReward(kRewardMin, kRewardMax); }
