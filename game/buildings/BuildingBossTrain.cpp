/*
 * Thresholds start the base class's Dive and a bounce goes to EndDive; both get the same three
 * flags and targetY. This class adds the cross-fades and the reward.
 */
#include "game/buildings/BuildingBossTrain.h"

#include "engine/render/Animator.h"

void BuildingBossTrain::Start() { LowestAnimator(anim); }

void BuildingBossTrain::CrossFade(const char* state) {
  if (eng::Animator* a = LowestAnimator(anim)) a->CrossFade(state, kFadeTime);
}

void BuildingBossTrain::AfterHit() {
  // No new dive starts while isSkilling is set.
  if (floorList.empty() || isSkilling) return;
  if (ReachedThreshold(targetRatio)) PartternStart();
}

void BuildingBossTrain::PartternStart() { StartSequence(kPatternSequence, PartternCoroutine()); }

eng::Sequence BuildingBossTrain::PartternCoroutine() {
  return Dive({isSkilling, isDownSkill, isDropDown}, targetY, [this] { CrossFade("Attack"); });
}

void BuildingBossTrain::AfterBounce() {
  // When EndDive returns false the animation and the pattern stay as they are.
  if (!EndDive({isSkilling, isDownSkill, isDropDown}, targetRatio, decreaseTargetRatio, targetY)) return;
  CrossFade("Idle");
  ClearPattern();
}

void BuildingBossTrain::BeforeDestroy() { PayReward(kRewardMin, kRewardMax); }
