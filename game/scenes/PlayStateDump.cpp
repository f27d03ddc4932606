/*
 * Reports the state of a run as JSON for the state dump. Register hands over one function per
 * field, each of which looks up the live singletons when called, so none of them holds on to a
 * scene object. Missing objects turn into null, an empty list or neutral values, so a dump can be
 * taken while the scene is only partly there. Game events are separate: the skill event is written
 * when the weapon fires, not when a dump is read.
 */
#include "game/scenes/PlayStateDump.h"

#include <nlohmann/json.hpp>

#include "engine/app/StateDump.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/buildings/BossBuilding.h"
#include "game/buildings/Building.h"
#include "game/buildings/BuildingManager.h"
#include "game/buildings/Floor.h"
#include "game/content/EnumText.h"
#include "game/content/Enums.h"
#include "game/play/Character.h"
#include "game/play/GameManager.h"
#include "game/play/PlayEvents.h"
#include "game/play/PlayerController.h"
#include "game/play/RunState.h"
#include "game/play/WeaponBase.h"
#include "game/save/PlayerInfo.h"

using nlohmann::json;

namespace PlayStateDump {
namespace {

json Run() {
  auto* gm = GameManager::Instance();
  auto* bm = BuildingManager::Instance();
  // Both managers are needed, since the fields mix values of the two; without either one the whole
  // field is null.
  if (!gm || !bm) return nullptr;
  const RunState& run = RunState::Current();
  return {{"stage", bm->selectBackGroundNum}, {"wave", bm->BUILDINGLEVEL()}, {"score", gm->score},
          {"shownScore", gm->SCORE()},        {"combo", gm->combo()},        {"hearts", run.characterHp},
          {"gameOver", gm->isGameOver},       {"paused", gm->IsPaused()},    {"gameClear", run.gameClear}};
}

// What the hero wears: the five worn keys of the save, by slot.
json CostumeKeys() {
  const PlayerInfo* info = PlayerInfo::Instance();
  if (!info) return nullptr;
  const MyData& d = info->myData;
  return {{"head", ToString(d.myCostumeHead)},
          {"clothes", ToString(d.myCostumeClothes)},
          {"pants", ToString(d.myCostumePants)},
          {"hat", ToString(d.myCostumeHat)},
          {"shield", ToString(d.myCostumeShield)}};
}

json PetKey() {
  const PlayerInfo* info = PlayerInfo::Instance();
  // Both branches are wrapped in json because the conditional operator needs a common type.
  return info ? json(ToString(info->myData.myPet)) : json(nullptr);
}

}  // namespace

json HeroOutfit() {
  // Gives a single null in place of an object whose two members are null.
  if (!PlayerInfo::Instance()) return nullptr;
  return {{"costume", CostumeKeys()}, {"pet", PetKey()}};
}

namespace {

json Hero() {
  auto* hero = PlayerController::Instance();
  // Without a player controller the field still shows the outfit from the save, but lacks the
  // position, gauges and modes. A reader must not count on those keys being there.
  if (!hero) return HeroOutfit();
  const eng::Vec3 p = hero->transform()->position();
  Character* c = hero->character.get();
  WeaponBase* w = hero->myWeapon.get();
  // The character and the weapon may each be missing: their flags then read false and the gauges
  // 0, so the set of keys stays the same whenever there is a controller.
  return {{"lane", hero->positionIndex},
          {"x", p.x},
          {"y", p.y},
          {"jumping", c && c->isJump()},
          {"shielding", c && c->isShield()},
          {"jumpGauge", hero->jumpGauge},
          {"skillGauge", w ? w->skillGaugeNow : 0.f},
          {"skillGaugeMax", w ? w->skillGauge : 0.f},
          {"damage", hero->MyDamage().ToString()},
          {"criticalMode", w && w->isCriticalMode()},
          {"dragonMode", w && w->IsDragonMode()},
          {"costume", CostumeKeys()},
          {"pet", PetKey()}};
}

json Buildings() {
  json list = json::array();
  auto* bm = BuildingManager::Instance();
  // An empty list here, not null, so readers can loop over the field without a check.
  if (!bm) return list;
  for (const eng::Ref<Building>& b : bm->spawnBuildingList) {
    // The spawn list can hold refs whose building is gone; those are skipped, as are dead floors
    // below. The length of `floors` is therefore the number of living floors.
    if (!b) continue;
    json floors = json::array();
    for (const eng::Ref<Floor>& f : b->floorList)
      if (f)
        floors.push_back(
            {{"hp", f->nowHp().ToString()}, {"maxHp", f->maxHp.ToString()}, {"type", ToString(f->myType)}});
    const eng::Vec3 p = b->transform()->position();
    // Hit points are written as text through ToString, not as JSON numbers, so a reader has to
    // parse them.
    list.push_back({{"template", b->gameObject()->name()},
                    {"kind", ToString(b->myBuildingType)},
                    {"anchor", ToString(b->floorAnchor)},
                    {"x", p.x},
                    {"y", p.y},
                    {"onGround", b->IsOnGround()},
                    {"floorHeight", b->buildingHeight},
                    {"floors", floors}});
  }
  return list;
}

// The live boss: its class, the pattern running ("" for none), whether its lowest floor ignores hits
// and that floor's hit points. Null while no boss lives.
json Boss() {
  auto* bm = BuildingManager::Instance();
  if (!bm) return nullptr;
  for (const eng::Ref<Building>& b : bm->spawnBuildingList) {
    // The cast gives null for an ordinary building and also for an empty ref, so one test covers
    // both. Only the first boss that is not destroyed is reported.
    auto* boss = dynamic_cast<BossBuilding*>(b.get());
    if (!boss || boss->IsDestroyed()) continue;
    // A boss may have no floor left while it is still in the list; its hit points then read "0".
    const Floor* lowest = boss->LowestFloor();
    return {{"class", std::string(boss->ClassName())},
            {"pattern", std::string(boss->PatternName())},
            {"invincible", boss->LowestInvincible()},
            {"lowestHp", lowest ? lowest->nowHp().ToString() : "0"}};
  }
  return nullptr;
}

}  // namespace

void Register() {
  // Functions are passed, not their results, because the values change throughout the run.
  eng::StateDump::AddField("run", Run);
  eng::StateDump::AddField("hero", Hero);
  eng::StateDump::AddField("boss", Boss);
  eng::StateDump::AddField("buildings", Buildings);
  // The scene being built owns these events; the handler goes with it.
  (void)PlayEvents::Current().skillFired.Connect([](ESkill skill, EObjectClass tier) {
    eng::StateDump::Event("skill", {{"skill", ToString(skill)}, {"tier", ToString(tier)}});
  });
}

}  // namespace PlayStateDump
