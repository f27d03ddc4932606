#include "game/scenes/PlayScene.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/buildings/BuildingManager.h"
#include "game/buildings/BuildingServices.h"
#include "game/buildings/BuildingTemplates.h"
#include "game/play/PlayTemplates.h"
#include "game/play/PlayerController.h"
#include "game/scenes/AutoPlayer.h"
#include "game/scenes/GameOptions.h"
#include "game/scenes/PlayStateDump.h"
#include "game/ui/lobby/FrontUI.h"
#include "game/ui/play/PlayScreen.h"
#include "game/ui/play/UIGameManager.h"

namespace PlayScene {
namespace {

// Puts the spawner at the wave before the start stage's boss, with its spawns all made, once the
// scene has woken: the run's first decision raises the wave to the boss wave and runs the boss
// sequence, as the last ordinary spawn of a wave would.
class BossWaveStart : public eng::Behaviour {
 protected:
  void Start() override {
    BuildingManager* bm = BuildingManager::Instance();
    if (bm && bm->StartStage() >= 0) {
      bm->SetBuildingLevel(bm->StartStage() * 10 + 9);
      bm->breakBuildingCount = BuildingManager::kSpawnsPerWave - 1;
    }
    eng::Destroy(gameObject());
  }
};

}  // namespace

void Build() {
  BuildingTemplates::SetupLayers();
  eng::GameObject* hero = BuildHero();
  eng::GameObject* rig = BuildCameraRig(hero->transform());
  BuildGameManager(rig->transform());
  EquipSelectedWeapon(hero->GetComponent<PlayerController>());  // singletons wake after the build
  BuildBuildingManager();
  if (GameOptions::Current().boss) eng::GameObject::Create("BossWaveStart")->AddComponent<BossWaveStart>();
  eng::GameObject* screen = BuildPlayScreen();
  screen->GetComponent<UIGameManager>()->invincible = GameOptions::Current().invincible;
  // The spawner's stage change raises the covers in front of the scene.
  BuildingServices::loadingOn = [] { FrontUI::GetOrCreate()->LoadingOn(); };
  BuildingServices::loadingOff = [] { FrontUI::GetOrCreate()->LoadingOff(); };
  PlayStateDump::Register();
  if (GameOptions::Current().autoplay) eng::GameObject::Create("AutoPlayer")->AddComponent<AutoPlayer>();
}

}  // namespace PlayScene
