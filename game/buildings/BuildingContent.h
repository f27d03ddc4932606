#pragma once
// The authored building content (content/buildings.json), read and checked:
//   "floors":    [{name, sprite, looks?, effect?, type?, hpRatio?, isOnePunch?, isFlipXRandom?, decor?,
//                  animator?}]
//                decor: [{sprite, name?, position?, flipX?, rotation?, order?, opacity?, startHidden?}]
//                animator: an animator controller (engine/render/AnimatorController.h) run on the floor's
//                  "Sprite" child, whose clips address the decor by name
//   "buildings": [{name, kind, floors, floorAnchor?, floorAnchorInverse?, offset?, randomAnothorPercent?,
//                  gravityScale?, boss?}]
//                boss: the boss class a BOSS building carries (BossCatalog)
// Optional fields take the defaults of the classes they configure. Errors are ContentError lines
// naming the file, the entry and the problem. The stage themes live in themes.json (ThemeContent).
// Given the art, a floor that flips at random (isFlipXRandom) may show no picture that carries text
// or a marker (Sprite::noMirror).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/content/Enums.h"

namespace eng {
class AnimatorController;
class SpriteAtlas;
}  // namespace eng

// One extra picture drawn with a floor (leaves, wings, wheels, a boss's look layers): a child of its
// "Sprite", drawn over the floor's picture in list order.
struct FloorDecorDef {
  std::string sprite;
  std::string name = "Decor";  // the child's name (animation clips address it by this name)
  eng::Vec2 position;          // local, units
  bool flipX = false;
  float rotation = 0;        // degrees
  int order = 0;             // sorting order offset from the floor's picture (negative draws behind it)
  float opacity = 1;         // the picture's alpha, 0..1 (a glow or ghost layer starts at 0)
  bool startHidden = false;  // the child starts inactive (an animation or a pattern shows it)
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
  std::shared_ptr<const eng::AnimatorController> animator;  // null: the floor is not animated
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
  std::string boss;                 // BOSS only: the boss class ("BuildingRoseBoss" …); "" for a plain building
};

struct BuildingContent {
  std::vector<FloorDef> floors;
  std::vector<BuildingDef> buildings;

  // Reads and checks the file (every reference resolves, names are unique); `isBreakEffect` tells
  // which member names a floor may carry.
  // `isBoss` tells which class names a BOSS building may carry (null: any).
  static BuildingContent Load(const std::filesystem::path& file,
                              const std::function<bool(std::string_view)>& isBreakEffect,
                              eng::SpriteAtlas* art = nullptr,
                              const std::function<bool(std::string_view)>& isBoss = nullptr);
  const FloorDef* FindFloor(std::string_view name) const;
  const BuildingDef* FindBuilding(std::string_view name) const;
};
