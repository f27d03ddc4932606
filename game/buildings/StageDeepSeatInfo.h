/*
 * Supplies the stage's content through two sets of short methods. The spawn overrides turn the
 * steps of a stage into building templates, and the particle methods emit from the stage's
 * particle systems at a given position. Both rely on the fields being filled in from outside, and
 * Instance() gives access to the stage.
 */
#pragma once
// Stage 1, "AQUA MARIN".
#include "game/buildings/StageInfo.h"

class StageDeepSeatInfo : public StageInfo {
 public:
  // Null before Awake has run and again after the stage is destroyed, so callers need to check it.
  static StageDeepSeatInfo* Instance() { return instance_.get(); }

  eng::Ref<eng::ParticleSystem> fugu01, fugu02, fish01, fish02, fish03, whale01, whale02, squid01, squid02, boss;
  eng::Template fish01Src, fish02Src, fish03Src, fuguSrc, squidSrc, whaleSrc, bossSrc;

  // Normal steps bring fish 1 to 3 in order; special steps bring fugu, squid and whale.
  void SpawnFirstNormal() override { SpawnTemplate(fish01Src); }
  void SpawnFirstSpecial() override { SpawnTemplate(fuguSrc); }
  void SpawnSecondNormal() override { SpawnTemplate(fish02Src); }
  void SpawnSecondSpecial() override { SpawnTemplate(squidSrc); }
  void SpawnThirdNormal() override { SpawnTemplate(fish03Src); }
  void SpawnThirdSpecial() override { SpawnTemplate(whaleSrc); }
  void SpawnBoss() override { SpawnTemplate(bossSrc); }

  // The caller chooses the place and the amount; each method only picks the particle system.
  void Fugu01Particle(eng::Vec3 pos, int emitCount) { Burst(fugu01, pos, emitCount); }
  void Fugu02Particle(eng::Vec3 pos, int emitCount) { Burst(fugu02, pos, emitCount); }
  void Fish01Particle(eng::Vec3 pos, int emitCount) { Burst(fish01, pos, emitCount); }
  void Fish02Particle(eng::Vec3 pos, int emitCount) { Burst(fish02, pos, emitCount); }
  void Fish03Particle(eng::Vec3 pos, int emitCount) { Burst(fish03, pos, emitCount); }
  void Whale01Particle(eng::Vec3 pos, int emitCount) { Burst(whale01, pos, emitCount); }
  void Whale02Particle(eng::Vec3 pos, int emitCount) { Burst(whale02, pos, emitCount); }
  void Squid01Particle(eng::Vec3 pos, int emitCount) { Burst(squid01, pos, emitCount); }
  void Squid02Particle(eng::Vec3 pos, int emitCount) { Burst(squid02, pos, emitCount); }
  void BossParticle(eng::Vec3 pos, int emitCount) { Burst(boss, pos, emitCount); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  // Being inline, the static is defined here in the header and is still one object for the whole
  // program.
  static inline eng::Ref<StageDeepSeatInfo> instance_;
};
