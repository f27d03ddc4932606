/*
 * Maps a boss class name from content to a configured component through one constexpr table of
 * name and adder pairs. Has asks whether a name is in the table, while Add looks it up and runs
 * its adder on the object. An adder attaches the component first and then, where the boss needs
 * them, fills in templates from the registry or creates a helper object. Nothing is remembered
 * between calls.
 */
#include "game/buildings/BossCatalog.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "game/buildings/BuildingBossDevil.h"
#include "game/buildings/BuildingBossEagle.h"
#include "game/buildings/BuildingBossSphinx.h"
#include "game/buildings/BuildingBossSubmarine.h"
#include "game/buildings/BuildingBossTrain.h"
#include "game/buildings/BuildingRoseBoss.h"
#include "game/buildings/HazardTemplates.h"

namespace {

// The key is the prefix plus the field's name, so "vineSrc" is looked up as "hazard/vineSrc".
eng::Template Hazard(std::string_view field) { return eng::TemplateRegistry::Get("hazard/" + std::string(field)); }

BossBuilding* AddRose(eng::GameObject* go) {
  auto* b = go->AddComponent<BuildingRoseBoss>();
  b->vineSrc = Hazard("vineSrc");
  return b;
}

BossBuilding* AddSubmarine(eng::GameObject* go) {
  auto* b = go->AddComponent<BuildingBossSubmarine>();
  b->poisonBuildSrc = Hazard("poisonBuildSrc");
  // The point is created under the boss's own transform, so it travels with the boss.
  b->spawnPosTrans = eng::GameObject::Create("SpawnPos", go->transform())->transform();
  return b;
}

BossBuilding* AddEagle(eng::GameObject* go) { return go->AddComponent<BuildingBossEagle>(); }
BossBuilding* AddSphinx(eng::GameObject* go) { return go->AddComponent<BuildingBossSphinx>(); }
BossBuilding* AddTrain(eng::GameObject* go) { return go->AddComponent<BuildingBossTrain>(); }

BossBuilding* AddDevil(eng::GameObject* go) {
  auto* b = go->AddComponent<BuildingBossDevil>();
  b->fireballSrc = Hazard("fireballSrc");
  b->magicCirlceSrc = Hazard("magicCirlceSrc");
  b->teleportSmokeSrc = Hazard("teleportSmokeSrc");
  // Keys are numbered from 0: "hazard/sparkParticle0" up to kSparkCount - 1, in the order they
  // enter the list.
  for (int i = 0; i < HazardTemplates::kSparkCount; ++i)
    b->sparkParticles.push_back(Hazard("sparkParticle" + std::to_string(i)));
  return b;
}

struct Entry {
  std::string_view name;
  BossBuilding* (*add)(eng::GameObject*);
};

constexpr std::array kBosses = {
    Entry{"BuildingRoseBoss", &AddRose},   Entry{"BuildingBossSubmarine", &AddSubmarine},
    Entry{"BuildingBossEagle", &AddEagle}, Entry{"BuildingBossSphinx", &AddSphinx},
    Entry{"BuildingBossTrain", &AddTrain}, Entry{"BuildingBossDevil", &AddDevil},
};

// Exact, case-sensitive match; the pointer leads into the static table, so it stays valid and
// needs no freeing.
const Entry* FindBoss(std::string_view name) {
  for (const Entry& e : kBosses)
    if (e.name == name) return &e;
  return nullptr;
}

}  // namespace

namespace BossCatalog {

bool Has(std::string_view className) { return FindBoss(className) != nullptr; }

BossBuilding* Add(eng::GameObject* go, std::string_view className) {
  const Entry* e = FindBoss(className);
  // Both are tested before the call because the adders dereference the object unchecked.
  return e && go ? e->add(go) : nullptr;
}

}  // namespace BossCatalog
