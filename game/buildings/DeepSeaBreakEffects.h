/*
 * Binds each deep sea floor's break effect to a particle member of its theme at compile time. The
 * classes have empty bodies: whatever they do comes from ThemeBreakEffect, and they differ only in
 * its arguments. The three fish use the Hard sound set and the others Soft. The member pointers
 * are checked by the compiler, so renaming a theme member must be matched here.
 */
#pragma once
// Break effects of the deep sea's floors (StageDeepSeatInfo).
#include "game/buildings/StageDeepSeatInfo.h"
#include "game/buildings/ThemeBreakEffect.h"

using DeepSeaTheme = StageDeepSeatInfo;
class FishEffect : public ThemeBreakEffect<DeepSeaTheme, &DeepSeaTheme::Fish01Particle, 14, ESoundSet::Hard> {};
class Fish2Effect : public ThemeBreakEffect<DeepSeaTheme, &DeepSeaTheme::Fish02Particle, 14, ESoundSet::Hard> {};
class Fish3Effect : public ThemeBreakEffect<DeepSeaTheme, &DeepSeaTheme::Fish03Particle, 14, ESoundSet::Hard> {};
class FuguEffect : public ThemeBreakEffect<DeepSeaTheme, &DeepSeaTheme::Fugu01Particle, 14, ESoundSet::Soft> {};
class Fugu2Effect : public ThemeBreakEffect<DeepSeaTheme, &DeepSeaTheme::Fugu02Particle, 14, ESoundSet::Soft> {};
class SquidEffect : public ThemeBreakEffect<DeepSeaTheme, &DeepSeaTheme::Squid01Particle, 14, ESoundSet::Soft> {};
class Squid2Effect : public ThemeBreakEffect<DeepSeaTheme, &DeepSeaTheme::Squid02Particle, 14, ESoundSet::Soft> {};
class WhaleEffect : public ThemeBreakEffect<DeepSeaTheme, &DeepSeaTheme::Whale01Particle, 14, ESoundSet::Soft> {};
class Whale2Effect : public ThemeBreakEffect<DeepSeaTheme, &DeepSeaTheme::Whale02Particle, 14, ESoundSet::Soft> {};
// Takes the theme's BossParticle and 22, where the other classes here pass 14.
class SubmarineEffect : public ThemeBreakEffect<DeepSeaTheme, &DeepSeaTheme::BossParticle, 22, ESoundSet::Soft> {};
