/*
 * A hit that passes a threshold starts the dive sequence, and the sequence ends once the dive is
 * launched. AfterBounce finishes the attack: it frees isSkilling, lowers the next threshold and
 * sends the eagle back up.
 */
#include "game/buildings/BuildingBossEagle.h"

#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/seq/Wait.h"
#include "engine/tween/Tweens.h"

void BuildingBossEagle::Start() { LowestAnimator(eagleAnim); }

void BuildingBossEagle::Play(const char* state) {
  if (eng::Animator* a = LowestAnimator(eagleAnim)) a->Play(state);
}

void BuildingBossEagle::Fixed_Update() { DeleteGravityVelocity(isStop, targetY); }

void BuildingBossEagle::AfterHit() {
  // isSkilling stays true until AfterBounce, so hits during the hang or the dive cannot start a
  // second one.
  if (floorList.empty() || isSkilling || !isStop) return;
  if (ReachedThreshold(targetRatio)) PartternStart();
}

void BuildingBossEagle::PartternStart() { StartSequence(kPatternSequence, PartternCoroutine()); }

eng::Sequence BuildingBossEagle::PartternCoroutine() {
  isSkilling = true;
  SetPattern(kPatternSequence);
  SetBody(true, {0, -kDiveCreep});
  Play("Skill");
  co_await eng::wait::Seconds(kHangTime);
  isDropDown = true;
  limitVelocity = kDiveSpeed;
  SetBody(false, {0, -kDiveSpeed});
}

void BuildingBossEagle::AfterBounce() {
  // isDropDown is set only after the hang, so an earlier bounce stops the movement and leaves the
  // pattern running.
  if (!isDropDown) {
    HoldStill();
    return;
  }
  isSkilling = false;
  isDropDown = false;
  LowerTargetRatio(targetRatio, decreaseTargetRatio);
  eng::Tweens::MoveY(transform(), targetY, kReturnTime);
  HoldStill();
  Play("SkillOver");
  ClearPattern();
}

void BuildingBossEagle::BeforeDestroy() { PayReward(kRewardMin, kRewardMax); }
