#pragma once
// The authored building content (content/buildings.json), read and checked:
//   "particleDefaults": a particle preset every preset starts from
//   "floors":    [{name, sprite, looks?, effect?, type?, hpRatio?, isOnePunch?, isFlipXRandom?, decor?}]
//   "buildings": [{name, kind, floors, floorAnchor?, floorAnchorInverse?, offset?, randomAnothorPercent?,
//                  gravityScale?}]
//   "themes":    [{theme, bgColor, background {far, near, ground}, particles {field: preset}}]
// Optional fields take the defaults of the classes they configure. Errors are ContentError lines
// naming the file, the entry and the problem.
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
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
  std::string effect;              // break-effect class name; "" for none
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

struct ParticleDef {
  std::vector<std::string> sprites;
  eng::Color color = eng::Color::White();
  eng::Color color2 = eng::Color::White();
  std::array<float, 2> lifetime{0.6f, 1.1f};  // seconds
  std::array<float, 2> speed{3, 8};           // units/s
  std::array<float, 2> size{0.5f, 0.9f};
  std::array<float, 2> rotation{0, 360};  // start rotation, degrees
  std::array<float, 2> spin{-360, 360};   // degrees/s
  float gravity = 1.2f;                   // multiples of 9.81 down
  float coneAngle = 60;                   // half-angle around up
  eng::Vec2 box{8.6f, 1.2f};              // emission box (units): a floor's width
  float drag = 0.5f;
};

struct ThemeDef {
  std::string theme;  // forest, deepsea, sky, desert, factory, hell
  eng::Color bgColor = eng::Color::White();
  std::string far, near, ground;                 // background pictures
  std::map<std::string, ParticleDef> particles;  // by the theme's particle field name
};

struct BuildingContent {
  std::string file;  // where it was read from, for messages
  std::vector<FloorDef> floors;
  std::vector<BuildingDef> buildings;
  std::vector<ThemeDef> themes;  // in stage order

  // Reads and checks the file (every reference resolves, names are unique, every number lies in
  // the range the game can play with).
  static BuildingContent Load(const std::filesystem::path& file);
  // Every picture the content names that `exists` does not know, one line per problem naming the
  // file and the entry.
  std::vector<std::string> ValidateSprites(const std::function<bool(std::string_view)>& exists) const;
  const FloorDef* FindFloor(std::string_view name) const;
  const BuildingDef* FindBuilding(std::string_view name) const;
};
