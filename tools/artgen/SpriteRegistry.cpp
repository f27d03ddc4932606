/*
 * Checks and stores sprite definitions, then fills the registry by running the families in turn.
 * Sprites stay in the order they were added, while a second, sorted list of names serves the
 * lookups. Both ways of adding share the same checks, which run before either list changes, so a
 * rejected sprite leaves no trace.
 */
#include "SpriteRegistry.h"

#include <algorithm>
#include <stdexcept>

namespace artgen {

SpriteDef& SpriteRegistry::Add(SpriteDef def) {
  const auto& groups = AtlasGroups();
  if (std::find(groups.begin(), groups.end(), def.group) == groups.end())
    throw std::runtime_error("sprite '" + def.name + "': unknown atlas group '" + def.group + "'");
  if (def.w < 1 || def.h < 1 || def.w > 2044 || def.h > 2044)
    throw std::runtime_error("sprite '" + def.name + "': size must be 1..2044 px on each side");
  // One search gives both answers: with "a" and "c" stored, "b" lands on "c", which is no
  // duplicate and is the insertion point that keeps the list sorted.
  auto it = std::lower_bound(names_.begin(), names_.end(), def.name);
  if (it != names_.end() && *it == def.name) throw std::runtime_error("sprite '" + def.name + "' added twice");
  names_.insert(it, def.name);
  sprites_.push_back(std::move(def));
  // The reference points into a vector, so a later Add may invalidate it; set extra fields before
  // adding the next sprite.
  return sprites_.back();
}

SpriteDef& SpriteRegistry::Add(const std::string& name, const std::string& group, int w, int h, double pivotX,
                               double pivotY, DrawFn draw) {
  SpriteDef d;
  d.name = name;
  d.group = group;
  d.w = w;
  d.h = h;
  d.pivotX = pivotX;
  d.pivotY = pivotY;
  d.draw = std::move(draw);
  return Add(std::move(d));
}

bool SpriteRegistry::Has(const std::string& name) const {
  return std::binary_search(names_.begin(), names_.end(), name);
}

void RegisterAll(SpriteRegistry& reg) {
  RegisterIcons(reg);
  RegisterUi(reg);
  RegisterPlayScreenArt(reg);
  RegisterLobby(reg);
  RegisterStoreArt(reg);
  RegisterHero(reg);
  RegisterEffects(reg);
  RegisterSkillArt(reg);
  RegisterParticles(reg);
  RegisterHazards(reg);
  RegisterCommonFloors(reg);
  RegisterBackgrounds(reg);
  RegisterForestFloors(reg);
  RegisterDeepSeaFloors(reg);
  RegisterSkyFloors(reg);
  RegisterDesertFloors(reg);
  RegisterFactoryFloors(reg);
  RegisterHellFloors(reg);
  RegisterLivingBosses(reg);
  RegisterBuiltBosses(reg);
  RegisterPets(reg);
  RegisterPetEgg(reg);
  RegisterWeapons(reg);
}

}  // namespace artgen
