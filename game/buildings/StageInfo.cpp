/*
 * Keeps the table of live themes by name, applies an enabled theme's colour to the camera, and
 * turns spawn slots and break effects into engine calls. A theme with a name enters the table in
 * Awake and leaves it in OnDestroy, so Instance finds it only in between. Spawn slots end in
 * SpawnTemplate, while a particle operation is resolved in two steps: operation to system name,
 * then name to system.
 */
#include "game/buildings/StageInfo.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/buildings/Building.h"
#include "game/buildings/BuildingManager.h"
#include "game/content/ConstValue.h"
#include "game/play/GameManager.h"
#include "game/play/PlayerController.h"

namespace {

// The instance bookkeeping of the themes, all of it: one live theme per name. A later theme of the
// same name replaces the earlier one; a destroyed theme leaves.
std::vector<eng::Ref<StageInfo>>& Instances() {
  static std::vector<eng::Ref<StageInfo>> themes;
  return themes;
}

void SetInstance(StageInfo* theme) {
  auto& all = Instances();
  // Erasing comes before the insertion, since the new entry would match its own name. The !t test
  // goes first so that an emptied reference is dropped and not dereferenced.
  std::erase_if(all, [&](const eng::Ref<StageInfo>& t) { return !t || t->themeName == theme->themeName; });
  all.emplace_back(theme);
}

void ClearInstance(StageInfo* theme) {
  // Compares pointers, not names: a theme already replaced by a namesake must not remove its
  // successor when it is destroyed.
  std::erase_if(Instances(), [&](const eng::Ref<StageInfo>& t) { return !t || t.get() == theme; });
}

}  // namespace

StageInfo* StageInfo::Instance(std::string_view name) {
  for (const eng::Ref<StageInfo>& t : Instances())
    if (StageInfo* theme = t.get(); theme && theme->themeName == name) return theme;
  return nullptr;
}

Building* StageInfo::SpawnTemplate(const eng::Template& t) {
  if (!t) return nullptr;
  PlayerController* hero = PlayerController::Instance();
  // Without a hero the floor height is the base, so a building can still be spawned.
  const float heroY = hero ? hero->transform()->position().y : ConstValue::floorHeight;
  Building* building = eng::Instantiate<Building>(t, {0, heroY + BuildingManager::spawnHeight, 0}, 0);
  if (!building) return nullptr;
  if (BuildingManager* bm = BuildingManager::Instance()) bm->AddBuilding(building);
  return building;
}

eng::ParticleSystem* StageInfo::Particle(std::string_view name) const {
  for (const NamedParticle& p : particles)
    if (p.name == name) return p.system.get();
  return nullptr;
}

bool StageInfo::ParticleOperation(std::string_view operation, eng::Vec3 pos, int emitCount) {
  for (const auto& [op, particle] : operations) {
    if (op != operation) continue;
    GameManager* gm = GameManager::Instance();
    // A missing system or GameManager means no burst, yet the result is still true; false is kept
    // for unknown operations.
    if (eng::ParticleSystem* ps = Particle(particle); gm && ps) gm->BrokenEffect(ps, pos, emitCount);
    return true;
  }
  return false;
}

void StageInfo::VineParticle(eng::Vec3 pos, eng::Vec3 forward, float scale) {
  eng::ParticleSystem* ps = vineParticle.empty() ? nullptr : Particle(vineParticle);
  if (!ps) return;
  eng::Transform* t = ps->transform();
  t->SetPosition(pos);
  // The emitter sends particles along its local +y: turn that axis onto `forward`.
  if (forward.x != 0 || forward.y != 0) t->SetRotation(std::atan2(-forward.x, forward.y) * eng::Mathf::Rad2Deg);
  t->SetLocalScale({scale, scale, scale});
  ps->Emit(kVineEmitCount);
}

void StageInfo::Awake() {
  if (!themeName.empty()) SetInstance(this);
  // Together with the opposite test in OnEnable, exactly one of the two hooks selects the theme.
  if (!selectOnEnable) SelectOnSpawner();
}

void StageInfo::OnEnable() {
  if (eng::Camera* cam = eng::Camera::Main()) cam->SetBackgroundColor(bgColor);
  if (selectOnEnable) SelectOnSpawner();
}

void StageInfo::OnDestroy() { ClearInstance(this); }

void StageInfo::SelectOnSpawner() {
  if (BuildingManager* bm = BuildingManager::Instance()) bm->SetSelectStageInfo(this);
}
