#pragma once
// A stage theme: decides what falls in its stage and owns the particle systems the break effects of
// its buildings burst. Each theme is a behaviour on its stage's background object, so activating the
// background enables the theme. The spawner calls a theme only through the seven spawn operations
// below and never knows which theme it has.
//
// Every spawn operation creates its template at (0, hero y + BuildingManager::spawnHeight, 0),
// unrotated, and hands its Building to BuildingManager::AddBuilding. The base versions do nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class ParticleSystem;
}
class Building;

class StageInfo : public eng::Behaviour {
 public:
  eng::Color bgColor = eng::Color::White();  // the main camera's background colour while this theme is on

  // Spawn slots, in slot order.
  virtual void SpawnFirstNormal() {}
  virtual void SpawnFirstSpecial() {}
  virtual void SpawnSecondNormal() {}
  virtual void SpawnSecondSpecial() {}
  virtual void SpawnThirdNormal() {}
  virtual void SpawnThirdSpecial() {}
  virtual void SpawnBoss() {}

  // Creates `t` at the spawn point and registers its building with the spawner. Returns the
  // building (null when the template is empty or builds no Building).
  static Building* SpawnTemplate(const eng::Template& t);

 protected:
  // Each time the theme is enabled: the main camera takes bgColor.
  void OnEnable() override;
  // Bursts `particle` at `pos` through GameManager::BrokenEffect (nothing when either is missing).
  static void Burst(const eng::Ref<eng::ParticleSystem>& particle, eng::Vec3 pos, int emitCount);
};
