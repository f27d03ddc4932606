/*
 * Maps the seven spawn slots to the desert's building templates and gives each of its particle
 * systems a burst operation. The normal slots take the three cacti in order; the special slots
 * take ammo, cobra and scorpion. The spawn methods read the template fields when called, so these
 * must be filled before the first spawn.
 */
#pragma once
// Stage 3, "YELLOW DESERT".
#include "game/buildings/StageInfo.h"

class StageDesertInfo : public StageInfo {
 public:
  // Null until Awake has run and again once the live instance is destroyed, so callers must test
  // it.
  static StageDesertInfo* Instance() { return instance_.get(); }

  eng::Ref<eng::ParticleSystem> ammo01, ammo02, cobra01, cobra02, scorpion01, scorpion02, cactus01, cactus02, cactus03,
      boss;
  // The cacti come first here, as in StageThemeFields.h; slot order alternates normal and special.
  eng::Template cactus01Src, cactus02Src, cactus03Src, ammoSrc, cobraSrc, scorpionSrc, bossSrc;

  void SpawnFirstNormal() override { SpawnTemplate(cactus01Src); }
  void SpawnFirstSpecial() override { SpawnTemplate(ammoSrc); }
  void SpawnSecondNormal() override { SpawnTemplate(cactus02Src); }
  void SpawnSecondSpecial() override { SpawnTemplate(cobraSrc); }
  void SpawnThirdNormal() override { SpawnTemplate(cactus03Src); }
  void SpawnThirdSpecial() override { SpawnTemplate(scorpionSrc); }
  void SpawnBoss() override { SpawnTemplate(bossSrc); }

  void Ammo01Particle(eng::Vec3 pos, int emitCount) { Burst(ammo01, pos, emitCount); }
  void Ammo02Particle(eng::Vec3 pos, int emitCount) { Burst(ammo02, pos, emitCount); }
  void Cobra01Particle(eng::Vec3 pos, int emitCount) { Burst(cobra01, pos, emitCount); }
  void Cobra02Particle(eng::Vec3 pos, int emitCount) { Burst(cobra02, pos, emitCount); }
  void Scorpion01Particle(eng::Vec3 pos, int emitCount) { Burst(scorpion01, pos, emitCount); }
  void Scorpion02Particle(eng::Vec3 pos, int emitCount) { Burst(scorpion02, pos, emitCount); }
  void Cactus01Particle(eng::Vec3 pos, int emitCount) { Burst(cactus01, pos, emitCount); }
  void Cactus02Particle(eng::Vec3 pos, int emitCount) { Burst(cactus02, pos, emitCount); }
  void Cactus03Particle(eng::Vec3 pos, int emitCount) { Burst(cactus03, pos, emitCount); }
  void BossParticle(eng::Vec3 pos, int emitCount) { Burst(boss, pos, emitCount); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  static inline eng::Ref<StageDesertInfo> instance_;
};
