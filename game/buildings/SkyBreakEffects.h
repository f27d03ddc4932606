/*
 * Binds the sky's floor breaks to particle methods of StageSkyInfo at compile time, with the
 * behaviour coming from ThemeBreakEffect. All of them use the soft sound set, and all but the
 * eagle share the number 14.
 */
#pragma once
// Break effects of the sky's floors (StageSkyInfo).
#include "game/buildings/StageSkyInfo.h"
#include "game/buildings/ThemeBreakEffect.h"

// The class names carry no 1 for the first of a kind, while the methods count from 01: CloudEffect
// goes with Cloud01Particle and Cloud2Effect with Cloud02Particle.
class CloudEffect : public ThemeBreakEffect<StageSkyInfo, &StageSkyInfo::Cloud01Particle, 14, ESoundSet::Soft> {};
class Cloud2Effect : public ThemeBreakEffect<StageSkyInfo, &StageSkyInfo::Cloud02Particle, 14, ESoundSet::Soft> {};
class Cloud3Effect : public ThemeBreakEffect<StageSkyInfo, &StageSkyInfo::Cloud03Particle, 14, ESoundSet::Soft> {};
class BirdEffect : public ThemeBreakEffect<StageSkyInfo, &StageSkyInfo::Bird01Particle, 14, ESoundSet::Soft> {};
class Bird2Effect : public ThemeBreakEffect<StageSkyInfo, &StageSkyInfo::Bird02Particle, 14, ESoundSet::Soft> {};
class WingSlimeEffect : public ThemeBreakEffect<StageSkyInfo, &StageSkyInfo::WingSlime01Particle, 14, ESoundSet::Soft> {
};
class WingSlime2Effect
    : public ThemeBreakEffect<StageSkyInfo, &StageSkyInfo::WingSlime02Particle, 14, ESoundSet::Soft> {};
class RocketEffect : public ThemeBreakEffect<StageSkyInfo, &StageSkyInfo::Rocket01Particle, 14, ESoundSet::Soft> {};
class Rocket2Effect : public ThemeBreakEffect<StageSkyInfo, &StageSkyInfo::Rocket02Particle, 14, ESoundSet::Soft> {};
// The eagle takes the stage's BossParticle and the larger number 22.
class EagleEffect : public ThemeBreakEffect<StageSkyInfo, &StageSkyInfo::BossParticle, 22, ESoundSet::Soft> {};
