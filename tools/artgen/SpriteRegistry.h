#pragma once
// The catalogue of every sprite the game needs: name (the contract other content refers to),
// atlas group, canvas size, pivot, optional 9-slice border and the function that draws it.
#include <cairo.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Rng.h"

namespace artgen {

// Atlas groups in page order; a scene loads only the groups it needs.
inline const std::vector<std::string>& AtlasGroups() {
  static const std::vector<std::string> groups = {"ui",     "hero",    "common", "forest", "deepsea", "sky",
                                                  "desert", "factory", "hell",   "pets",   "weapons"};
  return groups;
}

// Draws a sprite on a cleared canvas of its size (origin top-left, y down, pixels).
using DrawFn = std::function<void(cairo_t*, Rng&)>;

struct SpriteDef {
  std::string name;
  std::string group;
  int w = 0, h = 0;
  double pivotX = 0.5, pivotY = 0.5;         // normalised, from the bottom-left corner
  std::optional<std::array<int, 4>> border;  // 9-slice: left, bottom, right, top (px)
  bool noMirror = false;                     // carries text or a marker that must read the right way round
  bool additive = false;                     // light: the game adds its colours to what lies under it
  DrawFn draw;
};

class SpriteRegistry {
 public:
  // Adds a sprite; a duplicate name, an unknown group or a size outside 1..2044 throws.
  SpriteDef& Add(SpriteDef def);
  SpriteDef& Add(const std::string& name, const std::string& group, int w, int h, double pivotX, double pivotY,
                 DrawFn draw);

  const std::vector<SpriteDef>& All() const { return sprites_; }
  bool Has(const std::string& name) const;

 private:
  std::vector<SpriteDef> sprites_;
  std::vector<std::string> names_;  // sorted, for duplicate checks
};

// Every family registers its sprites here.
void RegisterBackgrounds(SpriteRegistry& reg);
void RegisterForestFloors(SpriteRegistry& reg);
void RegisterDeepSeaFloors(SpriteRegistry& reg);
void RegisterSkyFloors(SpriteRegistry& reg);
void RegisterDesertFloors(SpriteRegistry& reg);
void RegisterFactoryFloors(SpriteRegistry& reg);
void RegisterHellFloors(SpriteRegistry& reg);
void RegisterCommonFloors(SpriteRegistry& reg);
void RegisterLivingBosses(SpriteRegistry& reg);
void RegisterBuiltBosses(SpriteRegistry& reg);
void RegisterHazards(SpriteRegistry& reg);
void RegisterHero(SpriteRegistry& reg);
void RegisterWeapons(SpriteRegistry& reg);
void RegisterPets(SpriteRegistry& reg);
void RegisterPetEgg(SpriteRegistry& reg);
void RegisterIcons(SpriteRegistry& reg);
void RegisterUi(SpriteRegistry& reg);
void RegisterPlayScreenArt(SpriteRegistry& reg);
void RegisterLobby(SpriteRegistry& reg);
void RegisterStoreArt(SpriteRegistry& reg);
void RegisterEffects(SpriteRegistry& reg);
void RegisterSkillArt(SpriteRegistry& reg);
void RegisterParticles(SpriteRegistry& reg);

// All families, in a fixed order.
void RegisterAll(SpriteRegistry& reg);

}  // namespace artgen
