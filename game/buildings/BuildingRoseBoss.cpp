/*
 * Turns hits into one attack at a time. AfterHit checks the threshold and starts the pattern
 * sequence, which launches the vines as a second sequence, so both count their waits side by side.
 * isSkilling links the two ends: it stays true through every wait of the pattern, and AfterHit
 * ignores hits meanwhile.
 */
#include "game/buildings/BuildingRoseBoss.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/seq/Wait.h"
#include "game/play/GameManager.h"
#include "game/play/PlayerController.h"

namespace {
constexpr const char* kVines = "SpawnFloorVineCoroutine";
constexpr float kLaneX[] = {-PlayerController::kLaneWidth, 0, PlayerController::kLaneWidth};
}  // namespace

void BuildingRoseBoss::AfterHit() {
  if (floorList.empty() || isSkilling) return;
  if (ReachedThreshold(targetRatio)) PartternStart();
}

void BuildingRoseBoss::PartternStart() { StartSequence(kPatternSequence, PartternCoroutine()); }

eng::Sequence BuildingRoseBoss::PartternCoroutine() {
  isSkilling = true;
  SetPattern(kPatternSequence);
  co_await Rise(prevGravityScale);
  StartSequence(kVines, SpawnFloorVineCoroutine());
  // These two waits add up to 0.2 + 1.5 = 1.7 seconds, while the vine sequence waits 1.5, so the
  // vines come about 0.2 seconds before the lowering starts. Change either side with the other in
  // mind.
  co_await eng::wait::Seconds(kRiseOnTime);
  SetBody(true, {0, 0});
  co_await eng::wait::Seconds(kHoverTime);
  co_await LowerStepwise(targetRatio, decreaseTargetRatio, false);
  isSkilling = false;
  EndRise(prevGravityScale);
  ClearPattern();
}

eng::Sequence BuildingRoseBoss::SpawnFloorVineCoroutine() {
  GameManager* gm = GameManager::Instance();
  for (float x : kLaneX)
    if (gm) gm->WarningGenerate({x, kVineY + kWarningUp, 0});
  co_await eng::wait::Seconds(kVineWarnTime);
  for (float x : kLaneX) VineGenerate({x, kVineY, 0}, 0, 1, 1, 1);
}

void BuildingRoseBoss::VineGenerate(eng::Vec3 pos, float rot, float scaleX, float scaleY, float scaleZ) {
  eng::GameObject* vine = eng::Instantiate(vineSrc);
  if (!vine) return;
  vine->transform()->SetPosition(pos);
  vine->transform()->SetRotation(rot);
  vine->transform()->SetLocalScale({scaleX, scaleY, scaleZ});
  Own(vine);
}

void BuildingRoseBoss::BeforeDestroy() { PayReward(kRewardMin, kRewardMax); }
