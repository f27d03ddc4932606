/*
 * One sequence runs the whole attack: rise, settle, release the bombs one by one, lower the
 * threshold and come down. isSkilling is held from start to end, so hits in between start nothing.
 */
#include "game/buildings/BuildingBossSubmarine.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/seq/Wait.h"
#include "engine/tween/Tweens.h"
#include "game/buildings/Floor.h"

void BuildingBossSubmarine::AfterHit() {
  if (floorList.empty() || isSkilling) return;
  if (ReachedThreshold(targetRatio)) PartternStart();
}

void BuildingBossSubmarine::PartternStart() { StartSequence(kPatternSequence, PartternCoroutine()); }

eng::Sequence BuildingBossSubmarine::PartternCoroutine() {
  isSkilling = true;
  SetPattern(kPatternSequence);
  co_await Rise(prevGravityScale);
  SetBody(true, {0, 0});
  co_await eng::wait::Seconds(kSettleTime);
  // Each round takes 1.2 + 0.8 = 2 seconds, so three bombs keep it up for about 6 seconds after
  // settling.
  for (int i = 0; i < kBombCount; ++i) {
    eng::Transform* bombTrans = nullptr;
    PatternBomb(bombTrans);
    // Wrapped before the wait, so the check afterwards can tell whether the bomb still exists.
    eng::Ref<eng::Transform> bomb = bombTrans;
    co_await eng::wait::Seconds(kHangTime);
    // A bomb that is gone by now (burst on the hero, say) is skipped.
    if (bomb)
      if (auto* rb = bomb->gameObject()->GetComponent<eng::Rigidbody2D>()) rb->SetIsKinematic(false);
    co_await eng::wait::Seconds(kNextBombTime);
  }
  co_await LowerStepwise(targetRatio, decreaseTargetRatio, true);
  isSkilling = false;
  EndRise(prevGravityScale);
  ClearPattern();
}

void BuildingBossSubmarine::PlaceHatch() {
  // Measured again for each bomb, because the lowest floor can change. With that floor at local y
  // 0 the hatch sits at -0.9.
  const Floor* lowest = LowestFloor();
  if (!spawnPosTrans || !lowest) return;
  spawnPosTrans->SetLocalPosition({0, lowest->transform()->localPosition().y - kHatchDrop, 0});
}

void BuildingBossSubmarine::PatternBomb(eng::Transform*& bombTrans) {
  bombTrans = nullptr;
  PlaceHatch();
  const eng::Vec3 pos = spawnPosTrans ? spawnPosTrans->position() : transform()->position();
  eng::GameObject* bomb = eng::Instantiate(poisonBuildSrc, pos, 0);
  if (!bomb) return;
  bomb->transform()->SetLocalScale({0, 0, 0});
  if (auto* rb = bomb->GetComponent<eng::Rigidbody2D>()) {
    // While kinematic the bomb ignores the gravity scale set next; it takes effect when the
    // sequence releases the bomb.
    rb->SetIsKinematic(true);
    rb->SetGravityScale(kBombGravity);
    rb->SetVelocity({0, 0});
  }
  eng::Tweens::Scale(bomb->transform(), 1, kGrowTime);
  Own(bomb);
  bombTrans = bomb->transform();
}

void BuildingBossSubmarine::BeforeDestroy() { PayReward(kRewardMin, kRewardMax); }
