#include "game/scenes/PlayScene.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/buildings/BuildingManager.h"
#include "game/buildings/BuildingServices.h"
#include "game/buildings/BuildingTemplates.h"
#include "game/content/DataManager.h"
#include "game/play/CharacterCostume.h"
#include "game/play/PetSpawner.h"
#include "game/play/PlayTemplates.h"
#include "game/play/PlayerController.h"
#include "game/play/WeaponBase.h"
#include "game/save/InventoryManager.h"
#include "game/scenes/AutoPlayer.h"
#include "game/scenes/GameOptions.h"
#include "game/scenes/PlayStateDump.h"
#include "game/services/GPGSDemoScript.h"
#include "game/ui/lobby/FrontUI.h"
#include "game/ui/play/GetItemDirection.h"
#include "game/ui/play/PlayScreen.h"
#include "game/ui/play/UIGameManager.h"

namespace PlayScene {
namespace {

// --weapon: the owned copy of that weapon, else a level-1 one from the catalogue, for this run only.
void EquipRunWeapon(eng::GameObject* hero, const std::string& key) {
  const auto w = Parse<EWeapon>(key);
  auto* weapon = hero->GetComponentInChildren<WeaponBase>(true);
  const DataManager* data = DataManager::Instance();
  if (!w || !weapon || !data) return;
  const InventoryManager* inventory = InventoryManager::Instance();
  if (const MyWeaponData* owned = inventory ? inventory->GetWeaponData(*w) : nullptr; owned && owned->Level > 0) {
    weapon->SetWeaponBaseData(*owned);
    return;
  }
  MyWeaponData copy;
  copy.baseData = data->GetWeaponData(*w);
  copy.Level = 1;
  weapon->SetWeaponBaseData(copy);
}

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

// The pet's place beside the hero: a free pet that trails him to his upper left.
constexpr eng::Vec3 kPetOffset{-1.05f, 1.6f, 0};

// The equipped pet follows the hero; placing it hands its bonuses to him.
void PlacePet(eng::GameObject* hero) {
  eng::GameObject* g = eng::GameObject::Create("PetSpawner", hero->transform());
  g->SetActive(false);  // placed when enabled, once configured
  auto* spawner = g->AddComponent<PetSpawner>();
  spawner->parentSetThis = false;
  spawner->petOffset = kPetOffset;
  if (!GameOptions::Current().pet.empty()) spawner->petKey = Parse<EPet>(GameOptions::Current().pet);
  g->SetActive(true);
}

}  // namespace

void Build() {
  BuildingTemplates::SetupLayers();
  eng::GameObject* hero = BuildHero();
  // The worn costumes dress him again whenever he is enabled.
  auto* costume = hero->AddComponent<CharacterCostume>();
  costume->BindRig(hero->transform()->Find("Model"));
  costume->RefreshCostume();
  eng::GameObject* rig = BuildCameraRig(hero->transform());
  BuildGameManager(rig->transform());
  PlacePet(hero);  // with the game manager in place: a bonus-heart pet starts its heart
  EquipSelectedWeapon(hero->GetComponent<PlayerController>());  // singletons wake after the build
  if (!GameOptions::Current().weapon.empty()) EquipRunWeapon(hero, GameOptions::Current().weapon);
  eng::GameObject* spawner = BuildBuildingManager();
  if (GameOptions::Current().boss) eng::GameObject::Create("BossWaveStart")->AddComponent<BossWaveStart>();
  BuildingServices::waveClearAchievementCheck = [](int stage) {
    if (GPGSDemoScript* services = GPGSDemoScript::Instance()) services->WaveClearAchievementCheck(stage);
  };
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
  if (GameOptions::Current().autoplay)
    eng::GameObject::Create("AutoPlayer")->AddComponent<AutoPlayer>()->leaveEndScreen =
        GameOptions::Current().autoplayRuns > 0;
}

}  // namespace PlayScene
