#include "game/buildings/StageInfo.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/buildings/Building.h"
#include "game/buildings/BuildingManager.h"
#include "game/buildings/BuildingServices.h"
#include "game/content/ConstValue.h"
#include "game/play/GameManager.h"
#include "game/play/PlayerController.h"

Building* StageInfo::SpawnTemplate(const eng::Template& t) {
  if (!t) return nullptr;
  PlayerController* hero = PlayerController::Instance();
  const float heroY = hero ? hero->transform()->position().y : ConstValue::floorHeight;
  Building* building = eng::Instantiate<Building>(t, {0, heroY + BuildingManager::spawnHeight, 0}, 0);
  if (!building) return nullptr;
  if (BuildingManager* bm = BuildingManager::Instance()) bm->AddBuilding(building);
  return building;
}

void StageInfo::OnEnable() {
  if (eng::Camera* cam = eng::Camera::Main()) cam->SetBackgroundColor(bgColor);
}

void StageInfo::Burst(const eng::Ref<eng::ParticleSystem>& particle, eng::Vec3 pos, int emitCount) {
  GameManager* gm = GameManager::Instance();
  if (gm && particle) gm->BrokenEffect(particle.get(), pos, emitCount);
}
