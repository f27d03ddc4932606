/*
 * Decides which sky template falls for each spawn slot and exposes one burst operation per
 * particle system. Clouds fill the three normal slots, while bird, wing slime and rocket fill the
 * special ones. The spawner reaches the spawn methods through the StageInfo base; the burst
 * operations are not virtual and need the concrete type, which Instance() supplies.
 */
#pragma once
// Stage 2, "BLUE SKY".
#include "game/buildings/StageInfo.h"

class StageSkyInfo : public StageInfo {
 public:
  // Hides the base's Instance(name): this one takes no name and can be null.
  static StageSkyInfo* Instance() { return instance_.get(); }

  eng::Ref<eng::ParticleSystem> bird01, bird02, wingSlime01, wingSlime02, rocket01, rocket02, cloud01, cloud02, cloud03,
      boss;
  eng::Template cloud01Src, cloud02Src, cloud03Src, birdSrc, wingSlimeSrc, rocketSrc, bossSrc;

  void SpawnFirstNormal() override { SpawnTemplate(cloud01Src); }
  void SpawnFirstSpecial() override { SpawnTemplate(birdSrc); }
  void SpawnSecondNormal() override { SpawnTemplate(cloud02Src); }
  void SpawnSecondSpecial() override { SpawnTemplate(wingSlimeSrc); }
  void SpawnThirdNormal() override { SpawnTemplate(cloud03Src); }
  void SpawnThirdSpecial() override { SpawnTemplate(rocketSrc); }
  void SpawnBoss() override { SpawnTemplate(bossSrc); }

  // The burst operations share the signature void(eng::Vec3, int), the one ThemeBreakEffect
  // accepts as its Operation argument.
  void Bird01Particle(eng::Vec3 pos, int emitCount) { Burst(bird01, pos, emitCount); }
  void Bird02Particle(eng::Vec3 pos, int emitCount) { Burst(bird02, pos, emitCount); }
  void WingSlime01Particle(eng::Vec3 pos, int emitCount) { Burst(wingSlime01, pos, emitCount); }
  void WingSlime02Particle(eng::Vec3 pos, int emitCount) { Burst(wingSlime02, pos, emitCount); }
  void Rocket01Particle(eng::Vec3 pos, int emitCount) { Burst(rocket01, pos, emitCount); }
  void Rocket02Particle(eng::Vec3 pos, int emitCount) { Burst(rocket02, pos, emitCount); }
  void Cloud01Particle(eng::Vec3 pos, int emitCount) { Burst(cloud01, pos, emitCount); }
  void Cloud02Particle(eng::Vec3 pos, int emitCount) { Burst(cloud02, pos, emitCount); }
  void Cloud03Particle(eng::Vec3 pos, int emitCount) { Burst(cloud03, pos, emitCount); }
  void BossParticle(eng::Vec3 pos, int emitCount) { Burst(boss, pos, emitCount); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  // Inline, so this header alone defines the one pointer that all including sources share.
  static inline eng::Ref<StageSkyInfo> instance_;
};
