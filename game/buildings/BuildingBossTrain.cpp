#include "game/buildings/BuildingBossTrain.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/seq/Wait.h"
#include "engine/tween/Tweens.h"

void BuildingBossTrain::Start() { LowestAnimator(anim); }

void BuildingBossTrain::CrossFade(const char* state) {
  if (eng::Animator* a = LowestAnimator(anim)) a->CrossFade(state, kFadeTime);
}

void BuildingBossTrain::AfterHit() {
  if (floorList.empty() || isSkilling) return;
  if (ReachedThreshold(targetRatio)) PartternStart();
}

void BuildingBossTrain::PartternStart() { StartSequence(kPatternSequence, PartternCoroutine()); }

eng::Sequence BuildingBossTrain::PartternCoroutine() {
  isDownSkill = true;
  isSkilling = true;
  SetPattern(kPatternSequence);
  if (rigidbody2D) rigidbody2D->SetIsKinematic(true);
  eng::Tweens::MoveY(transform(), targetY, kRiseTime);
  CrossFade("Attack");
  co_await eng::wait::Seconds(kDiveHangTime);
  SetBody(true, {0, -kDiveCreep});
  co_await eng::wait::Seconds(kDiveCreepTime);
  isDropDown = true;
  limitVelocity = kDiveSpeed;
  SetBody(false, {0, -kDiveSpeed});
}

void BuildingBossTrain::AfterBounce() {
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
  CrossFade("Idle");
  ClearPattern();
}

void BuildingBossTrain::BeforeDestroy() { PayReward(kRewardMin, kRewardMax); }
