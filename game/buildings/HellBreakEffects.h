/*
 * Binds hell's floor breaks to particle methods of StageHellInfo at compile time. The nine classes
 * share the number 14 and the hard sound set, so the particle method is all that tells them apart.
 * The behaviour itself comes from ThemeBreakEffect.
 */
#pragma once
// Break effects of hell's floors (StageHellInfo). The devil boss's floors use DevilEffect
// (SpecialBreakEffects.h) instead of a theme burst.
#include "game/buildings/StageHellInfo.h"
#include "game/buildings/ThemeBreakEffect.h"

// The skulls use the Level methods, one for each skull.
class Skull1Effect : public ThemeBreakEffect<StageHellInfo, &StageHellInfo::Level01Particle, 14, ESoundSet::Hard> {};
class Skull2Effect : public ThemeBreakEffect<StageHellInfo, &StageHellInfo::Level02Particle, 14, ESoundSet::Hard> {};
class Skull3Effect : public ThemeBreakEffect<StageHellInfo, &StageHellInfo::Level03Particle, 14, ESoundSet::Hard> {};
// From here on the methods are named by type: Type01 is stone, Type02 eye and Type03 spider, with
// the suffix 2 for the second class of a pair.
class Stone1Effect : public ThemeBreakEffect<StageHellInfo, &StageHellInfo::Type01Particle, 14, ESoundSet::Hard> {};
class Stone2Effect : public ThemeBreakEffect<StageHellInfo, &StageHellInfo::Type01Particle2, 14, ESoundSet::Hard> {};
class Eye1Effect : public ThemeBreakEffect<StageHellInfo, &StageHellInfo::Type02Particle, 14, ESoundSet::Hard> {};
class Eye2Effect : public ThemeBreakEffect<StageHellInfo, &StageHellInfo::Type02Particle2, 14, ESoundSet::Hard> {};
class Spider1Effect : public ThemeBreakEffect<StageHellInfo, &StageHellInfo::Type03Particle, 14, ESoundSet::Hard> {};
class Spider2Effect : public ThemeBreakEffect<StageHellInfo, &StageHellInfo::Type03Particle2, 14, ESoundSet::Hard> {};
