#pragma once
// A boss fight in miniature: the play core as the play scene builds it (the hero on the "Hero"
// layer, the camera rig, the game manager with its effects), the spawner with the six stage
// backgrounds at the boss wave of a stage, and the stage's shipped boss. Hits go through the hero's
// own strike (PlayerController::FloorAttack) with an exact damage, so a test sets hit points to
// the percent it wants.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/buildings/BossBuilding.h"
#include "game/buildings/BuildingBossDevil.h"
#include "game/buildings/BuildingManager.h"
#include "game/buildings/BuildingTemplates.h"
#include "game/buildings/StageInfo.h"
#include "tests/game/play/PlayFixture.h"

namespace boss_test {

class BossTest : public play_test::PlayTest {
 protected:
  // The spawner at stage `stage`'s boss wave; nothing spawns until a test asks.
  BuildingManager* StartStage(int stage) {
    PlayerInfo::GetOrCreate()->selectStageNum = stage;
    bm = BuildBuildingManager()->GetComponent<BuildingManager>();
    bm->SetBuildingLevel(stage * 10 + 10);
    return bm;
  }
  // The stage's boss from its theme (listed with the spawner), of class T.
  template <typename T>
  T* SpawnBoss(int stage) {
    StartStage(stage);
    bm->selectStageInfo()->SpawnBoss();
    return bm->spawnBuildingList.empty() ? nullptr : dynamic_cast<T*>(bm->spawnBuildingList.back().get());
  }
  // Puts the boss's lowest floor at `y`, kinematic and still: in the hero's reach for y below 1.4.
  static void Hold(Building* b, float y = 0.5f) {
    b->transform()->Translate({0, y - b->LowestFloorY(), 0});
    b->rigidbody2D->SetIsKinematic(true);
    b->rigidbody2D->SetVelocity({0, 0});
  }
  // One strike of the hero that leaves the lowest floor at `percent` % of its maximum.
  void HitTo(Building* b, int percent) {
    Floor* f = b->LowestFloor();
    ASSERT_NE(f, nullptr);
    const BigInteger target = (f->maxHp * percent + 99) / 100;  // rounded up: the ratio reads `percent`
    body->isBuildingOnGround = false;  // a plain strike, not one that throws a pinned boss back up
    hero->FloorAttack(f, f->nowHp() - target);
  }
  // Starts the devil's fireball rain: its pattern under a seed whose next draw picks the rain (0)
  // rather than the teleport dive (1).
  static void StartRain(BuildingBossDevil* devil) {
    int seed = 1;
    for (;; ++seed) {
      eng::Random::InitState(seed);
      if (eng::Random::Range(0, 2) == 0) break;
    }
    eng::Random::InitState(seed);
    devil->PartternStart();
  }
  // Hazards (objects carrying T) alive in the scene.
  template <typename T>
  static int Count() {
    int n = 0;
    for (eng::GameObject* g : eng::SceneManager::GetActiveScene()->RootObjects())
      if (g->IsAlive()) n += static_cast<int>(g->GetComponentsInChildren<T>(true).size());
    return n;
  }

  BuildingManager* bm = nullptr;
};

}  // namespace boss_test
