#include "game/buildings/BreakEffectCatalog.h"

#include <array>

#include "engine/core/GameObject.h"
#include "game/buildings/DeepSeaBreakEffects.h"
#include "game/buildings/DesertBreakEffects.h"
#include "game/buildings/ForestBreakEffects.h"
#include "game/buildings/HellBreakEffects.h"
#include "game/buildings/SkyBreakEffects.h"
#include "game/buildings/SpecialBreakEffects.h"
#include "game/buildings/SteamPunkBreakEffects.h"

namespace {

struct Member {
  std::string_view name;
  FloorBreakEffect* (*add)(eng::GameObject*);
};

template <typename T>
FloorBreakEffect* AddMember(eng::GameObject* go) {
  return go->AddComponent<T>();
}

#define SF_MEMBER(T) \
  Member { #T, &AddMember < T> }
constexpr std::array kMembers = {
    SF_MEMBER(FloorBreakEffect),
    // forest
    SF_MEMBER(WoodEffect),
    SF_MEMBER(WoodEffect2),
    SF_MEMBER(WoodEffect3),
    SF_MEMBER(FlowerEffect),
    SF_MEMBER(FlowerBigEffect),
    SF_MEMBER(FlowerBossEffect),
    SF_MEMBER(MushroomEffect),
    SF_MEMBER(SlimeBigEffect),
    SF_MEMBER(SlimeSmallEffect),
    SF_MEMBER(MushroomIronEffect),
    // deep sea
    SF_MEMBER(FishEffect),
    SF_MEMBER(Fish2Effect),
    SF_MEMBER(Fish3Effect),
    SF_MEMBER(FuguEffect),
    SF_MEMBER(Fugu2Effect),
    SF_MEMBER(SquidEffect),
    SF_MEMBER(Squid2Effect),
    SF_MEMBER(WhaleEffect),
    SF_MEMBER(Whale2Effect),
    SF_MEMBER(SubmarineEffect),
    // sky
    SF_MEMBER(CloudEffect),
    SF_MEMBER(Cloud2Effect),
    SF_MEMBER(Cloud3Effect),
    SF_MEMBER(BirdEffect),
    SF_MEMBER(Bird2Effect),
    SF_MEMBER(WingSlimeEffect),
    SF_MEMBER(WingSlime2Effect),
    SF_MEMBER(RocketEffect),
    SF_MEMBER(Rocket2Effect),
    SF_MEMBER(EagleEffect),
    // desert
    SF_MEMBER(CactusEffect),
    SF_MEMBER(Cactus2Effect),
    SF_MEMBER(Cactus3Effect),
    SF_MEMBER(AmmoniteEffect),
    SF_MEMBER(Ammonite2Effect),
    SF_MEMBER(CobraEffect),
    SF_MEMBER(Cobra2Effect),
    SF_MEMBER(ScorpionEffect),
    SF_MEMBER(Scorpion2Effect),
    SF_MEMBER(SphinxEffect),
    // steam punk
    SF_MEMBER(Gear1Effect),
    SF_MEMBER(Gear2Effect),
    SF_MEMBER(Gear3Effect),
    SF_MEMBER(Clock1Effect),
    SF_MEMBER(Clock2Effect),
    SF_MEMBER(Car1Effect),
    SF_MEMBER(Car2Effect),
    SF_MEMBER(AirShip1Effect),
    SF_MEMBER(AirShip2Effect),
    SF_MEMBER(TrainEffect),
    // hell
    SF_MEMBER(Skull1Effect),
    SF_MEMBER(Skull2Effect),
    SF_MEMBER(Skull3Effect),
    SF_MEMBER(Stone1Effect),
    SF_MEMBER(Stone2Effect),
    SF_MEMBER(Eye1Effect),
    SF_MEMBER(Eye2Effect),
    SF_MEMBER(Spider1Effect),
    SF_MEMBER(Spider2Effect),
    // the three that burst no theme particles
    SF_MEMBER(DevilEffect),
    SF_MEMBER(PoisonEffect),
    SF_MEMBER(ItemEffect),
};
#undef SF_MEMBER

constexpr std::array<std::string_view, kMembers.size()> MakeNames() {
  std::array<std::string_view, kMembers.size()> names{};
  for (std::size_t i = 0; i < kMembers.size(); ++i) names[i] = kMembers[i].name;
  return names;
}
constexpr auto kNames = MakeNames();

const Member* Find(std::string_view name) {
  for (const Member& m : kMembers)
    if (m.name == name) return &m;
  return nullptr;
}

}  // namespace

namespace BreakEffectCatalog {

std::span<const std::string_view> Names() { return kNames; }

bool Has(std::string_view className) { return Find(className) != nullptr; }

FloorBreakEffect* Add(eng::GameObject* go, std::string_view className) {
  const Member* m = Find(className);
  return m && go ? m->add(go) : nullptr;
}

}  // namespace BreakEffectCatalog
