/*
 * Binds the forest's floor breaks to particle methods of StageForestInfo at compile time. Each
 * class fixes four template arguments: the stage type, the method, a number and a sound set, and
 * the behaviour comes from ThemeBreakEffect. Wood uses the hard set and the rest the soft one.
 */
#pragma once
// Break effects of the forest's floors (StageForestInfo).
#include "game/buildings/StageForestInfo.h"
#include "game/buildings/ThemeBreakEffect.h"

// The three wood classes differ only in the method they point to, so renaming one of those methods
// in StageForestInfo stops the build here.
class WoodEffect : public ThemeBreakEffect<StageForestInfo, &StageForestInfo::WoodParticle, 22, ESoundSet::Hard> {};
class WoodEffect2 : public ThemeBreakEffect<StageForestInfo, &StageForestInfo::WoodParticle2, 22, ESoundSet::Hard> {};
class WoodEffect3 : public ThemeBreakEffect<StageForestInfo, &StageForestInfo::WoodParticle3, 22, ESoundSet::Hard> {};
class FlowerEffect : public ThemeBreakEffect<StageForestInfo, &StageForestInfo::FlowerParticle, 8, ESoundSet::Soft> {};
class FlowerBigEffect
    : public ThemeBreakEffect<StageForestInfo, &StageForestInfo::FlowerBigParticle, 14, ESoundSet::Soft> {};
class FlowerBossEffect
    : public ThemeBreakEffect<StageForestInfo, &StageForestInfo::FlowerBossParticle, 22, ESoundSet::Soft> {};
class MushroomEffect
    : public ThemeBreakEffect<StageForestInfo, &StageForestInfo::MushroomParticle, 6, ESoundSet::Soft> {};
class SlimeBigEffect
    : public ThemeBreakEffect<StageForestInfo, &StageForestInfo::SlimeBigParticle, 14, ESoundSet::Soft> {};
class SlimeSmallEffect
    : public ThemeBreakEffect<StageForestInfo, &StageForestInfo::SlimeSmallParticle, 14, ESoundSet::Soft> {};
// Soft set, but an iron ring on hits.
class MushroomIronEffect
    : public ThemeBreakEffect<StageForestInfo, &StageForestInfo::IronMushroomParticle, 6, ESoundSet::Soft> {
 public:
  // Only the hit is replaced; the break sound still comes from the base.
  void HitSound() override { Play("stage_iron_hit"); }
};
