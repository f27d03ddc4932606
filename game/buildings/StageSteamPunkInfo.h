/*
 * Connects the factory's templates to the seven spawn slots and its particle systems to named
 * burst operations. The three levels are the normal floors and the three types the special ones,
 * paired by number: the second special slot creates type02Src. Each type has two particle systems,
 * each level one, and the boss one.
 */
#pragma once
// Stage 4, "BROWN FACTORY".
#include "game/buildings/StageInfo.h"

class StageSteamPunkInfo : public StageInfo {
 public:
  static StageSteamPunkInfo* Instance() { return instance_.get(); }

  eng::Ref<eng::ParticleSystem> type01, type01_2, type02, type02_2, type03, type03_2, level01, level02, level03, boss;
  // StageThemeFields.h lists these by name, so renaming a field also changes the name its content
  // is looked up by.
  eng::Template level01Src, level02Src, level03Src, type01Src, type02Src, type03Src, bossSrc;

  void SpawnFirstNormal() override { SpawnTemplate(level01Src); }
  void SpawnFirstSpecial() override { SpawnTemplate(type01Src); }
  void SpawnSecondNormal() override { SpawnTemplate(level02Src); }
  void SpawnSecondSpecial() override { SpawnTemplate(type02Src); }
  void SpawnThirdNormal() override { SpawnTemplate(level03Src); }
  void SpawnThirdSpecial() override { SpawnTemplate(type03Src); }
  void SpawnBoss() override { SpawnTemplate(bossSrc); }

  // The address of each burst operation is a template argument in SteamPunkBreakEffects.h, so its
  // name and signature must stay in step with that list.
  void Type01Particle(eng::Vec3 pos, int emitCount) { Burst(type01, pos, emitCount); }
  void Type01Particle2(eng::Vec3 pos, int emitCount) { Burst(type01_2, pos, emitCount); }
  void Type02Particle(eng::Vec3 pos, int emitCount) { Burst(type02, pos, emitCount); }
  void Type02Particle2(eng::Vec3 pos, int emitCount) { Burst(type02_2, pos, emitCount); }
  void Type03Particle(eng::Vec3 pos, int emitCount) { Burst(type03, pos, emitCount); }
  void Type03Particle2(eng::Vec3 pos, int emitCount) { Burst(type03_2, pos, emitCount); }
  void Level01Particle(eng::Vec3 pos, int emitCount) { Burst(level01, pos, emitCount); }
  void Level02Particle(eng::Vec3 pos, int emitCount) { Burst(level02, pos, emitCount); }
  void Level03Particle(eng::Vec3 pos, int emitCount) { Burst(level03, pos, emitCount); }
  void BossParticle(eng::Vec3 pos, int emitCount) { Burst(boss, pos, emitCount); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  static inline eng::Ref<StageSteamPunkInfo> instance_;
};
