#pragma once
// Stage 0, "GREEN FOREST". The forest registers itself as the spawner's theme when it is created
// (the other five do so each time they are enabled).
#include "game/buildings/StageInfo.h"

class StageForestInfo : public StageInfo {
 public:
  static StageForestInfo* Instance() { return instance_.get(); }

  static constexpr int kVineEmitCount = 21;  // leaves per VineParticle

  eng::Ref<eng::ParticleSystem> woodParticle, woodParticle2, woodParticle3, mushroomParticle, ironMushroomParticle,
      slimeBigParticle, slimeSmallParticle, flowerParticle, flowerBigParticle, flowerBossParticle,
      vineLeafEffectParticle;
  // mushroomSrc is declared for the scene but no spawn slot uses it.
  eng::Template woodBuildingSrc, wood2BuildingSrc, wood3BuildingSrc, mushroomSrc, slimeSrc, flowerSrc, bossRoseSrc;

  void SpawnFirstNormal() override { SpawnTemplate(woodBuildingSrc); }
  void SpawnFirstSpecial() override { SpawnTemplate(slimeSrc); }
  void SpawnSecondNormal() override { SpawnTemplate(wood2BuildingSrc); }
  void SpawnSecondSpecial() override { SpawnTemplate(slimeSrc); }
  void SpawnThirdNormal() override { SpawnTemplate(wood3BuildingSrc); }
  void SpawnThirdSpecial() override { SpawnTemplate(flowerSrc); }
  void SpawnBoss() override { SpawnTemplate(bossRoseSrc); }

  // Particle operations of the break effects: burst the named system at `pos`.
  void WoodParticle(eng::Vec3 pos, int emitCount) { Burst(woodParticle, pos, emitCount); }
  void WoodParticle2(eng::Vec3 pos, int emitCount) { Burst(woodParticle2, pos, emitCount); }
  void WoodParticle3(eng::Vec3 pos, int emitCount) { Burst(woodParticle3, pos, emitCount); }
  void MushroomParticle(eng::Vec3 pos, int emitCount) { Burst(mushroomParticle, pos, emitCount); }
  void IronMushroomParticle(eng::Vec3 pos, int emitCount) { Burst(ironMushroomParticle, pos, emitCount); }
  void SlimeBigParticle(eng::Vec3 pos, int emitCount) { Burst(slimeBigParticle, pos, emitCount); }
  void SlimeSmallParticle(eng::Vec3 pos, int emitCount) { Burst(slimeSmallParticle, pos, emitCount); }
  void FlowerParticle(eng::Vec3 pos, int emitCount) { Burst(flowerParticle, pos, emitCount); }
  void FlowerBigParticle(eng::Vec3 pos, int emitCount) { Burst(flowerBigParticle, pos, emitCount); }
  void FlowerBossParticle(eng::Vec3 pos, int emitCount) { Burst(flowerBossParticle, pos, emitCount); }
  // Moves the leaf emitter to `pos`, turns its emission axis to `forward`, scales it by `scale` on
  // every axis and emits kVineEmitCount leaves (the vines of the rose boss).
  void VineParticle(eng::Vec3 pos, eng::Vec3 forward, float scale);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline eng::Ref<StageForestInfo> instance_;
};
