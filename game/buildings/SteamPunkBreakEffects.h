/*
 * Defines the break effects of the factory as types only: each class has an empty body and gets
 * its behaviour from ThemeBreakEffect through its template arguments. On a break, the base looks
 * up the live StageSteamPunkInfo and calls the operation given here with the count given here.
 * Every effect uses the Hard sound set.
 */
#pragma once
// Break effects of the factory's floors (StageSteamPunkInfo).
#include "game/buildings/StageSteamPunkInfo.h"
#include "game/buildings/ThemeBreakEffect.h"

using FactoryTheme = StageSteamPunkInfo;
class Gear1Effect : public ThemeBreakEffect<FactoryTheme, &FactoryTheme::Level01Particle, 14, ESoundSet::Hard> {};
class Gear2Effect : public ThemeBreakEffect<FactoryTheme, &FactoryTheme::Level02Particle, 14, ESoundSet::Hard> {};
class Gear3Effect : public ThemeBreakEffect<FactoryTheme, &FactoryTheme::Level03Particle, 14, ESoundSet::Hard> {};
class Clock1Effect : public ThemeBreakEffect<FactoryTheme, &FactoryTheme::Type01Particle, 14, ESoundSet::Hard> {};
class Clock2Effect : public ThemeBreakEffect<FactoryTheme, &FactoryTheme::Type01Particle2, 14, ESoundSet::Hard> {};
class Car1Effect : public ThemeBreakEffect<FactoryTheme, &FactoryTheme::Type02Particle, 14, ESoundSet::Hard> {};
class Car2Effect : public ThemeBreakEffect<FactoryTheme, &FactoryTheme::Type02Particle2, 14, ESoundSet::Hard> {};
class AirShip1Effect : public ThemeBreakEffect<FactoryTheme, &FactoryTheme::Type03Particle, 14, ESoundSet::Hard> {};
class AirShip2Effect : public ThemeBreakEffect<FactoryTheme, &FactoryTheme::Type03Particle2, 14, ESoundSet::Hard> {};
// Bursts 22 particles, against 14 for the other factory effects.
class TrainEffect : public ThemeBreakEffect<FactoryTheme, &FactoryTheme::BossParticle, 22, ESoundSet::Hard> {};
