/*
 * Holds the building blocks of the boss patterns: threshold tests on the lowest floor's hit
 * points, scripted movement of the body, and a list of spawned hazards. The movement routines make
 * the body kinematic while they steer it and hand it back to physics afterwards, so Rise needs a
 * matching EndRise. Dive runs over several waits and shares its progress with EndDive through
 * flags that live in the boss.
 */
#include "game/buildings/BossBuilding.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/app/StateDump.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/seq/Wait.h"
#include "engine/tween/Tweens.h"
#include "game/buildings/BuildingServices.h"
#include "game/buildings/Floor.h"
#include "game/play/GameManager.h"
#include "game/play/PlayEvents.h"
#include "game/save/PlayerInfo.h"

namespace {

constexpr float kPhysicsStep = 0.02f;  // seconds of one physics step (the rise counts them)

// Ratios in whole hundredths, so float steps (0.9 − 0.2 = 0.69999…) compare as the percent they mean.
int Hundredths(float ratio) { return static_cast<int>(std::lround(ratio * 100)); }

}  // namespace

float BossBuilding::HpRatio() const {
  const Floor* f = LowestFloor();
  if (!f || f->maxHp <= 0) return 0;
  // Multiplying first keeps the percent in integer arithmetic: 699 of 1000 gives 69900 / 1000 =
  // 69, so 0.69, where dividing first would give 0.
  const BigInteger percent = f->nowHp() * 100 / f->maxHp;
  return static_cast<float>(percent.IntValue()) / 100.f;
}

bool BossBuilding::ReachedThreshold(float targetRatio) const {
  return Hundredths(HpRatio()) <= Hundredths(targetRatio);
}

void BossBuilding::LowerTargetRatio(float& targetRatio, float step) const {
  // A step of zero or less would never bring the target down, and the loop below would not end.
  if (step <= 0) return;
  // The ratio is read once for the whole loop. At 0.55, a target of 0.90 with step 0.20 goes to
  // 0.70, then 0.50, and stops.
  const int r = Hundredths(HpRatio());
  while (Hundredths(targetRatio) > r) targetRatio -= step;
}

bool BossBuilding::LowestInvincible() const {
  const Floor* f = LowestFloor();
  return f && f->isInvincible;
}

void BossBuilding::SetPattern(std::string_view name) {
  // Only a view is stored, so the characters behind the name must outlive the pattern; a constant
  // such as kPatternSequence does.
  pattern_ = name;
  eng::StateDump::Event("bossPattern", {{"boss", std::string(ClassName())}, {"pattern", std::string(name)}});
}

void BossBuilding::PayReward(int lo, int hi) {
  // The upper bound of Range is left out of the draw, so hi + 1 makes hi possible.
  const int n = eng::Random::Range(lo, hi + 1);
  PlayerInfo::GetOrCreate()->AddDiamond(n, true, kDiamondDelay, kDiamondDuration);
  if (GameManager* gm = GameManager::Instance()) gm->DiamondEffect(transform()->position());
  PlayEvents::Current().diamondsDropped.Emit(n);
  BuildingServices::GetDiamondDirection();
}

eng::Sequence BossBuilding::Rise(float& prevGravityScale) {
  if (!rigidbody2D) co_return;
  // Saved before it is zeroed, because EndRise needs the old value; without a body the caller's
  // variable stays untouched.
  prevGravityScale = rigidbody2D->gravityScale();
  rigidbody2D->SetGravityScale(0);
  rigidbody2D->SetIsKinematic(true);
  const float from = rigidbody2D->velocity().y;
  float elapsed = 0;
  for (;;) {
    co_await eng::wait::FixedStep();
    // The body may have gone during the wait, so it is tested again after each step.
    if (!rigidbody2D) co_return;
    elapsed += kPhysicsStep;
    const float t = std::min(1.f, elapsed / kRiseTime);
    // The blend runs from the speed at the start, not from zero: starting at -10, halfway through
    // the speed is -10 + 30 × 0.5 = 5.
    rigidbody2D->SetVelocity({0, from + (kRiseSpeed - from) * t});
    if (t >= 1) co_return;
  }
}

eng::Sequence BossBuilding::LowerStepwise(float& targetRatio, float step, bool logSteps) {
  if (step <= 0) co_return;
  // Unlike LowerTargetRatio, this reads the ratio again on each pass, so hits taken between frames
  // can lower the target further.
  while (Hundredths(targetRatio) > Hundredths(HpRatio())) {
    targetRatio -= step;
    if (logSteps) eng::Log::Info("{} targetRatio {:.2f}", ClassName(), targetRatio);
    co_await eng::wait::Frame();
  }
}

void BossBuilding::EndRise(float prevGravityScale) {
  if (!rigidbody2D) return;
  rigidbody2D->SetIsKinematic(false);
  rigidbody2D->SetGravityScale(prevGravityScale);
}

bool BossBuilding::DeleteGravityVelocity(bool& isStop, float targetY) {
  if (isStop || !LowestFloor() || LowestFloorY() > kHoverStopY) return false;
  isStop = true;
  SetBody(true, {0, 0});
  eng::Tweens::MoveY(transform(), targetY, kHoverTweenTime);
  return true;
}

eng::Sequence BossBuilding::Dive(DiveFlags f, float targetY, std::function<void()> look) {
  // The struct is a copy, but its members are references, so these writes reach the boss's own
  // fields, which must outlive the sequence.
  f.isDownSkill = true;
  f.isSkilling = true;
  SetPattern(kPatternSequence);
  if (rigidbody2D) rigidbody2D->SetIsKinematic(true);
  eng::Tweens::MoveY(transform(), targetY, kDiveRiseTime);
  look();
  co_await eng::wait::Seconds(kDiveHangTime);
  SetBody(true, {0, -kDiveCreep});
  co_await eng::wait::Seconds(kDiveCreepTime);
  // Set before the fall begins, so that EndDive treats the next bounce as the end of the dive
  // instead of holding the body still.
  f.isDropDown = true;
  limitVelocity = kDiveSpeed;
  SetBody(false, {0, -kDiveSpeed});
}

bool BossBuilding::EndDive(DiveFlags f, float& targetRatio, float step, float targetY) {
  if (!f.isDownSkill) return false;
  if (!f.isDropDown) {
    HoldStill();
    return false;
  }
  f.isDropDown = false;
  f.isSkilling = false;
  LowerTargetRatio(targetRatio, step);
  eng::Tweens::MoveY(transform(), targetY, kDiveRiseTime);
  f.isDownSkill = false;
  return true;
}

void BossBuilding::HoldStill() { SetBody(true, {0, 0}); }

void BossBuilding::SetBody(bool kinematic, eng::Vec2 velocity) {
  if (!rigidbody2D) return;
  rigidbody2D->SetIsKinematic(kinematic);
  rigidbody2D->SetVelocity(velocity);
}

eng::Animator* BossBuilding::LowestAnimator(eng::Ref<eng::Animator>& anim) const {
  if (!anim)
    if (Floor* f = LowestFloor()) anim = f->gameObject()->GetComponentInChildren<eng::Animator>(true);
  return anim.get();
}

void BossBuilding::Own(eng::GameObject* hazard) {
  // Entries whose object is already gone are dropped on each call, which keeps the list from
  // growing through a long fight.
  std::erase_if(owned_, [](const eng::Ref<eng::GameObject>& g) { return !g; });
  if (hazard) owned_.emplace_back(hazard);
}

void BossBuilding::DestroyOwned() {
  for (const eng::Ref<eng::GameObject>& g : owned_)
    if (g) eng::Destroy(g.get());
  owned_.clear();
}

void BossBuilding::OnDisable() { DestroyOwned(); }
