/*
 * Two sequences under different names can overlap here: the ghost phase, started by the first
 * threshold, and the dives that later thresholds start while it falls. They share isSkilling to
 * keep one from starting over the other, and isDropDown to make the ghost phase wait for a dive.
 */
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
  // The ghost sequence sets isInvinsible and nothing here resets it, so the ghost phase starts
  // once.
  if (!isInvinsible)
    StartSequence(kGhost, PatternInvinsibleCoroutine());
  else
    StartSequence(kPatternSequence, PartternCoroutine());
}

void BuildingBossSphinx::TweenLayer(int layer, float alpha, float duration, float delay) {
  Floor* lowest = LowestFloor();
  // A floor with too few renderers is skipped: layer 2 needs at least three.
  if (!lowest || static_cast<int>(lowest->spriteRenderer.size()) <= layer) return;
  eng::SpriteRenderer* r = lowest->spriteRenderer[static_cast<std::size_t>(layer)];
  // An older tween may still be in its delay and would otherwise change the colour after this one.
  eng::Tweens::Kill(r);
  eng::SpriteTweens::ColorTo(r, {1, 1, 1, alpha}, duration).SetDelay(delay);
}

void BuildingBossSphinx::FloatUp() {
  eng::Tweens::MoveY(transform(), targetY, kDiveRiseTime);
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
  // Freed while the phase still runs, so hits during the fall can start dives.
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
  return Dive({isSkilling, isDownSkill, isDropDown}, targetY, [this] { TweenLayer(2, 1, kGlowTime, kGlowDelay); });
}

void BuildingBossSphinx::AfterBounce() {
  if (!EndDive({isSkilling, isDownSkill, isDropDown}, targetRatio, decreaseTargetRatio, targetY)) return;
  TweenLayer(2, 0, kGlowTime, 0);
  // The dive may have interrupted a ghost phase that is still running; its pattern then becomes
  // current again instead of being cleared.
  if (IsSequenceRunning(kGhost))
    ResumePattern(kGhost);
  else
    ClearPattern();
}

void BuildingBossSphinx::BeforeDestroy() { PayReward(kRewardMin, kRewardMax); }
