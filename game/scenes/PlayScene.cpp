#include "game/scenes/PlayScene.h"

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
#include "game/ui/play/GetItemDirection.h"
#include "game/ui/play/PlayScreen.h"
#include "game/ui/play/UIGameManager.h"

namespace PlayScene {

void Build() {
  BuildingTemplates::SetupLayers();
  eng::GameObject* hero = BuildHero();
  eng::GameObject* rig = BuildCameraRig(hero->transform());
  BuildGameManager(rig->transform());
  EquipSelectedWeapon(hero->GetComponent<PlayerController>());  // singletons wake after the build
  eng::GameObject* spawner = BuildBuildingManager();
  eng::GameObject* screen = BuildPlayScreen(spawner->GetComponent<BuildingManager>());
  screen->GetComponent<UIGameManager>()->invincible = GameOptions::Current().invincible;
  // The spawner's stage change raises the covers in front of the scene.
  BuildingServices::loadingOn = [] { FrontUI::GetOrCreate()->LoadingOn(); };
  BuildingServices::loadingOff = [] { FrontUI::GetOrCreate()->LoadingOff(); };
  // Rewards fly to the screen's counters.
  eng::Ref<UIGameManager> ui = screen->GetComponent<UIGameManager>();
  BuildingServices::getCoinDirection = [ui] {
    if (ui && ui->getItemDirectionManager) ui->getItemDirectionManager->GetCoin();
  };
  BuildingServices::getDiamondDirection = [ui] {
    if (ui && ui->getItemDirectionManager) ui->getItemDirectionManager->GetDiamond();
  };
  PlayStateDump::Register();
  if (GameOptions::Current().autoplay) eng::GameObject::Create("AutoPlayer")->AddComponent<AutoPlayer>();
}

}  // namespace PlayScene
