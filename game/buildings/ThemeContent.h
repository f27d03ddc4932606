#pragma once
// The authored stage themes and break-effect family (content/themes.json), read and checked:
//   "particleDefaults": a particle preset every theme's preset starts from
//   "soundSets":   {set: {break [names, one at random], hit (name or null), ground}}
//   "themes":      [{name, key, bgColor, background {far, near, ground}, selectedOn, templates,
//                    slots {SpawnFirstNormal … SpawnBoss: template}, particles [{name, preset…}],
//                    operations {operation: particle}, vineParticle?}]  (stage order)
//   "breakEffects": [{name, behaviour?, theme?, operation?, emitCount?, sounds, hitSound?}]
// Everything a theme or a member refers to inside the file must exist; what lies in other files (the
// buildings a theme's templates name, the members a floor names) is checked by BuildingTemplates.
// Errors are ContentError lines naming the file, the entry and the problem.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

// The spawner's seven slots, in slot order (StageInfo's spawn operations).
enum class ESpawnSlot { FirstNormal, FirstSpecial, SecondNormal, SecondSpecial, ThirdNormal, ThirdSpecial, Boss };
inline constexpr int kSpawnSlotCount = 7;
// The content name of each slot: the StageInfo operation it calls.
inline constexpr std::array<std::string_view, kSpawnSlotCount> kSpawnSlotNames = {
    "SpawnFirstNormal", "SpawnFirstSpecial", "SpawnSecondNormal", "SpawnSecondSpecial",
    "SpawnThirdNormal", "SpawnThirdSpecial", "SpawnBoss"};

// One particle system of a theme: a non-looping burst emitter.
struct ParticleDef {
  std::string name;  // the theme's field name ("woodParticle", "fugu01", …)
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
  std::string name;  // the theme's identifier: "StageForestInfo" … "StageHellInfo"
  std::string key;   // its buildings are "<key>/<template>" in buildings.json: forest, deepsea, …
  eng::Color bgColor = eng::Color::White();
  std::string far, near, ground;  // background pictures
  // Becomes the spawner's current theme each time it is enabled (false: once, when created).
  bool selectOnEnable = true;
  std::vector<std::string> templates;                           // template fields, in declaration order
  std::array<std::string, kSpawnSlotCount> slots;               // the template field each slot spawns
  std::vector<ParticleDef> particles;                           // in declaration order
  std::vector<std::pair<std::string, std::string>> operations;  // particle operation → particle name
  std::string vineParticle;  // the particle system VineParticle drives; "" when the theme has none
};

// What a set of break-effect sounds plays ("" plays nothing).
struct SoundSetDef {
  std::vector<std::string> breakSounds;  // one of them, uniformly at random when several
  std::string hitSound;
  std::string groundSound;
};

// One member of the break-effect family.
struct BreakEffectDef {
  std::string name;                            // the member's name, as floors give it ("WoodEffect", …)
  std::string behaviour = "FloorBreakEffect";  // the code class (BreakEffectCatalog)
  std::string theme;                           // theme whose particle operation bursts; "" for none
  std::string operation;                       // that theme's particle operation
  int emitCount = 0;                           // particles per burst
  SoundSetDef sounds;                          // the set, with hitSound applied
};

struct ThemeContent {
  std::vector<ThemeDef> themes;  // in stage order
  std::vector<BreakEffectDef> breakEffects;

  static constexpr const char* kFileName = "themes.json";
  static constexpr int kThemeCount = 6;  // one per stage
  // Reads and checks `folder`/themes.json.
  static ThemeContent Load(const std::filesystem::path& folder);
  const ThemeDef* FindTheme(std::string_view name) const;
  const BreakEffectDef* FindBreakEffect(std::string_view name) const;
};
