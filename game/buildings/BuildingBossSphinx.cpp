#include "game/buildings/BuildingBossSphinx.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/seq/Wait.h"
#include "engine/tween/SpriteTweens.h"
#include "engine/tween/Tweens.h"
#include "game/buildings/Floor.h"

namespace {
constexpr const char* kGhost = "PatternInvinsibleCoroutine";
}  // namespace

void BuildingBossSphinx::AfterHit() {
  if (floorList.empty() || isSkilling) return;
  if (ReachedThreshold(targetRatio)) PartternStart();
}

void BuildingBossSphinx::PartternStart() {
  if (!isInvinsible)
    StartSequence(kGhost, PatternInvinsibleCoroutine());
  else
    StartSequence(kPatternSequence, PartternCoroutine());
}

void BuildingBossSphinx::TweenLayer(int layer, float alpha, float duration, float delay) {
  Floor* lowest = LowestFloor();
  if (!lowest || static_cast<int>(lowest->spriteRenderer.size()) <= layer) return;
  eng::SpriteRenderer* r = lowest->spriteRenderer[static_cast<std::size_t>(layer)];
  eng::Tweens::Kill(r);
  eng::SpriteTweens::ColorTo(r, {1, 1, 1, alpha}, duration).SetDelay(delay);
}

void BuildingBossSphinx::FloatUp() {
  eng::Tweens::MoveY(transform(), targetY, kRiseTime);
  SetBody(true, {0, 0});
}

eng::Sequence BuildingBossSphinx::PatternInvinsibleCoroutine() {
  isSkilling = true;
  isInvinsible = true;
  SetPattern(kGhost);
  FloatUp();
  TweenLayer(0, 0, kLookTime, kLookDelay);
  TweenLayer(1, kGhostAlpha, kLookTime, kLookDelay);
  co_await eng::wait::Seconds(kGhostHoldTime);
  SetBody(false, {0, 0});
  isSkilling = false;
  co_await eng::wait::Seconds(kGhostFallTime);
  co_await eng::wait::Until([this] { return !isDropDown; });
  isSkilling = true;
  SetPattern(kGhost);
  FloatUp();
  TweenLayer(0, 1, kLookTime, kLookDelay);
  TweenLayer(1, 0, kLookTime, kLookDelay);
  co_await eng::wait::Seconds(kGhostHoldTime);
  SetBody(false, {0, 0});
  isSkilling = false;
  ClearPattern();
}

eng::Sequence BuildingBossSphinx::PartternCoroutine() {
  isDownSkill = true;
  isSkilling = true;
  SetPattern(kPatternSequence);
  if (rigidbody2D) rigidbody2D->SetIsKinematic(true);
  eng::Tweens::MoveY(transform(), targetY, kRiseTime);
  TweenLayer(2, 1, kGlowTime, kGlowDelay);
  co_await eng::wait::Seconds(kDiveHangTime);
  SetBody(true, {0, -kDiveCreep});
  co_await eng::wait::Seconds(kDiveCreepTime);
  isDropDown = true;
  limitVelocity = kDiveSpeed;
  SetBody(false, {0, -kDiveSpeed});
}

void BuildingBossSphinx::AfterBounce() {
  if (!isDownSkill) return;
  if (!isDropDown) {
    HoldStill();
    return;
  }
  isDropDown = false;
  isSkilling = false;
  LowerTargetRatio(targetRatio, decreaseTargetRatio);
  eng::Tweens::MoveY(transform(), targetY, kRiseTime);
  isDownSkill = false;
  TweenLayer(2, 0, kGlowTime, 0);
  if (IsSequenceRunning(kGhost))
    ResumePattern(kGhost);
  else
    ClearPattern();
}

void BuildingBossSphinx::BeforeDestroy() { PayReward(kRewardMin, kRewardMax); }
