/*
 * Binds each desert floor's break effect to a particle member of its theme at compile time. The
 * bodies are empty, so behaviour comes entirely from ThemeBreakEffect and a new variant needs only
 * another set of arguments. Every class here uses the Soft sound set. Each class has its own
 * member pointer, so numbered variants of one creature can burst differently.
 */
#pragma once
// Break effects of the desert's floors (StageDesertInfo).
#include "game/buildings/StageDesertInfo.h"
#include "game/buildings/ThemeBreakEffect.h"

class CactusEffect : public ThemeBreakEffect<StageDesertInfo, &StageDesertInfo::Cactus01Particle, 14, ESoundSet::Soft> {
};
class Cactus2Effect
    : public ThemeBreakEffect<StageDesertInfo, &StageDesertInfo::Cactus02Particle, 14, ESoundSet::Soft> {};
class Cactus3Effect
    : public ThemeBreakEffect<StageDesertInfo, &StageDesertInfo::Cactus03Particle, 14, ESoundSet::Soft> {};
class AmmoniteEffect : public ThemeBreakEffect<StageDesertInfo, &StageDesertInfo::Ammo01Particle, 14, ESoundSet::Soft> {
};
class Ammonite2Effect
    : public ThemeBreakEffect<StageDesertInfo, &StageDesertInfo::Ammo02Particle, 14, ESoundSet::Soft> {};
class CobraEffect : public ThemeBreakEffect<StageDesertInfo, &StageDesertInfo::Cobra01Particle, 14, ESoundSet::Soft> {};
class Cobra2Effect : public ThemeBreakEffect<StageDesertInfo, &StageDesertInfo::Cobra02Particle, 14, ESoundSet::Soft> {
};
class ScorpionEffect
    : public ThemeBreakEffect<StageDesertInfo, &StageDesertInfo::Scorpion01Particle, 14, ESoundSet::Soft> {};
class Scorpion2Effect
    : public ThemeBreakEffect<StageDesertInfo, &StageDesertInfo::Scorpion02Particle, 14, ESoundSet::Soft> {};
// Takes BossParticle and 22 instead of the 14 passed by the other classes here.
class SphinxEffect : public ThemeBreakEffect<StageDesertInfo, &StageDesertInfo::BossParticle, 22, ESoundSet::Soft> {};
