#pragma once
// A stage theme: decides what falls in its stage and owns the particle systems the break effects of
// its buildings burst. Each theme is a behaviour on its stage's background object, so activating the
// background enables the theme. The spawner calls a theme only through the seven spawn operations
// below and never knows which theme it has.
//
// One class serves all six themes: what differs between them (colour, particle systems, the template
// of each slot, the particle operations) is the theme's entry in content/themes.json, which the
// template builder (BuildingTemplates) copies into the configured fields below before the object
// first wakes. A theme is reached by its entry's name through Instance(name).
//
// Every spawn operation creates its slot's template at (0, hero y + BuildingManager::spawnHeight, 0),
// unrotated, and hands its Building to BuildingManager::AddBuilding; an empty slot does nothing.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/buildings/ThemeContent.h"

namespace eng {
class ParticleSystem;
}
class Building;

class StageInfo : public eng::Behaviour {
 public:
  static constexpr int kVineEmitCount = 21;  // leaves per VineParticle

  // Scene-bound, one per theme name: the theme named `name` ("StageForestInfo" …) from when its
  // object is created (its background first activated) until it is destroyed; null otherwise.
  static StageInfo* Instance(std::string_view name);

  struct NamedParticle {
    std::string name;  // the theme's field name ("woodParticle", "fugu01", …)
    eng::Ref<eng::ParticleSystem> system;
  };

  // Configured fields (from the theme's content entry).
  std::string themeName;                     // the entry's identifier; "" keeps the theme out of Instance
  eng::Color bgColor = eng::Color::White();  // the main camera's background colour while this theme is on
  // Becomes the spawner's current theme each time it is enabled; false: once, when it is created.
  bool selectOnEnable = true;
  std::array<eng::Template, kSpawnSlotCount> slots;             // what each spawn slot creates
  std::vector<NamedParticle> particles;                         // in declaration order
  std::vector<std::pair<std::string, std::string>> operations;  // particle operation → particle name
  std::string vineParticle;                                     // the particle system VineParticle drives ("" for none)

  // Spawn slots, in slot order.
  virtual void SpawnFirstNormal() { Spawn(ESpawnSlot::FirstNormal); }
  virtual void SpawnFirstSpecial() { Spawn(ESpawnSlot::FirstSpecial); }
  virtual void SpawnSecondNormal() { Spawn(ESpawnSlot::SecondNormal); }
  virtual void SpawnSecondSpecial() { Spawn(ESpawnSlot::SecondSpecial); }
  virtual void SpawnThirdNormal() { Spawn(ESpawnSlot::ThirdNormal); }
  virtual void SpawnThirdSpecial() { Spawn(ESpawnSlot::ThirdSpecial); }
  virtual void SpawnBoss() { Spawn(ESpawnSlot::Boss); }

  // The particle system named `name`; null when the theme has none of that name or it is gone.
  eng::ParticleSystem* Particle(std::string_view name) const;
  // Runs the particle operation `operation` ("WoodParticle", "BossParticle", …): bursts its particle
  // system at `pos` with `emitCount` particles through GameManager::BrokenEffect. False when the
  // theme has no such operation (nothing happens).
  bool ParticleOperation(std::string_view operation, eng::Vec3 pos, int emitCount);
  // Moves the vine emitter to `pos`, turns its emission axis to `forward`, scales it by `scale` on
  // every axis and emits kVineEmitCount leaves (the vines of the rose boss). Nothing for a theme
  // without one.
  void VineParticle(eng::Vec3 pos, eng::Vec3 forward, float scale);

  // Creates `t` at the spawn point and registers its building with the spawner. Returns the
  // building (null when the template is empty or builds no Building).
  static Building* SpawnTemplate(const eng::Template& t);

 protected:
  // When the object is created: registers the Instance (and, with selectOnEnable false, becomes the
  // spawner's current theme).
  void Awake() override;
  // Each time the theme is enabled: the main camera takes bgColor (and, with selectOnEnable, the
  // theme becomes the spawner's current one).
  void OnEnable() override;
  void OnDestroy() override;

 private:
  Building* Spawn(ESpawnSlot slot) { return SpawnTemplate(slots[static_cast<std::size_t>(slot)]); }
  void SelectOnSpawner();
};
