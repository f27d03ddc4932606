#pragma once
// The authored building content (content/buildings.json), read and checked:
//   "floors":    [{name, sprite, looks?, effect?, type?, hpRatio?, isOnePunch?, isFlipXRandom?, decor?}]
//   "buildings": [{name, kind, floors, floorAnchor?, floorAnchorInverse?, offset?, randomAnothorPercent?,
//                  gravityScale?}]
// Optional fields take the defaults of the classes they configure. Errors are ContentError lines
// naming the file, the entry and the problem. The stage themes live in themes.json (ThemeContent).
// Given the art, a floor that flips at random (isFlipXRandom) may show no picture that carries text
// or a marker (Sprite::noMirror).
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/content/Enums.h"

// One extra picture drawn with a floor (leaves, wings, wheels): a child of its "Sprite".
struct FloorDecorDef {
  std::string sprite;
  eng::Vec2 position;  // local, units
  bool flipX = false;
  float rotation = 0;  // degrees
};

struct FloorDef {
  std::string name;                // registered as "floor/<name>"
  std::string sprite;              // the main picture (the floor's first sprite renderer)
  std::vector<std::string> looks;  // Floor::sprites
  std::string effect;              // break-effect member (themes.json breakEffects); "" for none
  EFloorType type = EFloorType::NONE;
  float hpRatio = 1;
  bool isOnePunch = false;
  bool isFlipXRandom = true;
  std::vector<FloorDecorDef> decor;
};

struct BuildingDef {
  std::string name;  // registry name, e.g. "forest/woodBuildingSrc"
  EBuilding kind = EBuilding::NONE;
  EFloorAnchor floorAnchor = EFloorAnchor::ALL;
  bool floorAnchorInverse = false;
  float offset = 0;
  float randomAnothorPercent = 30;
  float gravityScale = 1;           // the body's base gravity scale (BuildingInit multiplies it)
  std::vector<std::string> floors;  // floor names, bottom first (RANDOM: the pool)
};

namespace eng {
class SpriteAtlas;
}

struct BuildingContent {
  std::vector<FloorDef> floors;
  std::vector<BuildingDef> buildings;

  // Reads and checks the file (every reference resolves, names are unique); `isBreakEffect` tells
  // which member names a floor may carry.
  static BuildingContent Load(const std::filesystem::path& file,
                              const std::function<bool(std::string_view)>& isBreakEffect,
                              eng::SpriteAtlas* art = nullptr);
  const FloorDef* FindFloor(std::string_view name) const;
  const BuildingDef* FindBuilding(std::string_view name) const;
};
