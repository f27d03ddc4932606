/*
 * Lets generic code reach the particle systems and templates of a theme class by name, without
 * knowing the class. Each specialisation of ThemeFieldTable pairs field names with pointers to
 * members; ThemeFields puts one interface over the tables, and VisitThemeFields picks the right
 * one from a stage number known only at run time. The tables are compile-time constants and hold
 * no theme object, so the caller applies each member pointer to its own instance.
 */
#pragma once
// The configurable fields of each stage theme by name: its particle systems and its seven building
// templates, in declaration order. The template builder fills them from content by these names.
#include <array>
#include <string_view>
#include <vector>

#include "game/buildings/StageDeepSeatInfo.h"
#include "game/buildings/StageDesertInfo.h"
#include "game/buildings/StageForestInfo.h"
#include "game/buildings/StageHellInfo.h"
#include "game/buildings/StageSkyInfo.h"
#include "game/buildings/StageSteamPunkInfo.h"

// One row of a particle table. For a theme object o, o.*member is the reference to fill; the
// fields must be public for the tables to take their address.
template <typename T>
struct ThemeParticleField {
  std::string_view name;
  eng::Ref<eng::ParticleSystem> T::*member;
};
// The same pairing for a building template; it is a separate type because the member has another
// type.
template <typename T>
struct ThemeTemplateField {
  std::string_view name;
  eng::Template T::*member;
};

// Declared but not defined, so asking for the fields of a class without a specialisation below
// fails to compile.
template <typename T>
struct ThemeFieldTable;

// Makes the name from the field itself, so the two can't drift apart: with T as StageSkyInfo,
// SF_P(T, bird01) gives the text "bird01" and the pointer &StageSkyInfo::bird01.
#define SF_P(T, f) \
  ThemeParticleField<T> { #f, &T::f }
#define SF_T(T, f) \
  ThemeTemplateField<T> { #f, &T::f }

template <>
struct ThemeFieldTable<StageForestInfo> {
  using T = StageForestInfo;
  // The array's length is deduced from its rows: eleven here, the vine leaf emitter included. A
  // new particle field needs a row of its own to be reachable by name.
  static constexpr std::array particles = {
      SF_P(T, woodParticle),       SF_P(T, woodParticle2),         SF_P(T, woodParticle3),
      SF_P(T, mushroomParticle),   SF_P(T, ironMushroomParticle),  SF_P(T, slimeBigParticle),
      SF_P(T, slimeSmallParticle), SF_P(T, flowerParticle),        SF_P(T, flowerBigParticle),
      SF_P(T, flowerBossParticle), SF_P(T, vineLeafEffectParticle)};
  // Holds mushroomSrc too, although no spawn slot of the forest uses it: the table follows the
  // fields, not the slots.
  static constexpr std::array templates = {
      SF_T(T, woodBuildingSrc), SF_T(T, wood2BuildingSrc), SF_T(T, wood3BuildingSrc), SF_T(T, mushroomSrc),
      SF_T(T, slimeSrc),        SF_T(T, flowerSrc),        SF_T(T, bossRoseSrc)};
};

template <>
struct ThemeFieldTable<StageDeepSeatInfo> {
  using T = StageDeepSeatInfo;
  static constexpr std::array particles = {SF_P(T, fugu01),  SF_P(T, fugu02),  SF_P(T, fish01),  SF_P(T, fish02),
                                           SF_P(T, fish03),  SF_P(T, whale01), SF_P(T, whale02), SF_P(T, squid01),
                                           SF_P(T, squid02), SF_P(T, boss)};
  static constexpr std::array templates = {SF_T(T, fish01Src), SF_T(T, fish02Src), SF_T(T, fish03Src), SF_T(T, fuguSrc),
                                           SF_T(T, squidSrc),  SF_T(T, whaleSrc),  SF_T(T, bossSrc)};
};

template <>
struct ThemeFieldTable<StageSkyInfo> {
  using T = StageSkyInfo;
  static constexpr std::array particles = {
      SF_P(T, bird01),   SF_P(T, bird02),  SF_P(T, wingSlime01), SF_P(T, wingSlime02), SF_P(T, rocket01),
      SF_P(T, rocket02), SF_P(T, cloud01), SF_P(T, cloud02),     SF_P(T, cloud03),     SF_P(T, boss)};
  // The three clouds stand together before the specials, so an index into this table is not a
  // spawn slot number.
  static constexpr std::array templates = {SF_T(T, cloud01Src), SF_T(T, cloud02Src),   SF_T(T, cloud03Src),
                                           SF_T(T, birdSrc),    SF_T(T, wingSlimeSrc), SF_T(T, rocketSrc),
                                           SF_T(T, bossSrc)};
};

template <>
struct ThemeFieldTable<StageDesertInfo> {
  using T = StageDesertInfo;
  static constexpr std::array particles = {
      SF_P(T, ammo01),     SF_P(T, ammo02),   SF_P(T, cobra01),  SF_P(T, cobra02),  SF_P(T, scorpion01),
      SF_P(T, scorpion02), SF_P(T, cactus01), SF_P(T, cactus02), SF_P(T, cactus03), SF_P(T, boss)};
  static constexpr std::array templates = {SF_T(T, cactus01Src), SF_T(T, cactus02Src), SF_T(T, cactus03Src),
                                           SF_T(T, ammoSrc),     SF_T(T, cobraSrc),    SF_T(T, scorpionSrc),
                                           SF_T(T, bossSrc)};
};

template <>
struct ThemeFieldTable<StageSteamPunkInfo> {
  using T = StageSteamPunkInfo;
  static constexpr std::array particles = {SF_P(T, type01),  SF_P(T, type01_2), SF_P(T, type02),  SF_P(T, type02_2),
                                           SF_P(T, type03),  SF_P(T, type03_2), SF_P(T, level01), SF_P(T, level02),
                                           SF_P(T, level03), SF_P(T, boss)};
  static constexpr std::array templates = {SF_T(T, level01Src), SF_T(T, level02Src), SF_T(T, level03Src),
                                           SF_T(T, type01Src),  SF_T(T, type02Src),  SF_T(T, type03Src),
                                           SF_T(T, bossSrc)};
};

template <>
struct ThemeFieldTable<StageHellInfo> {
  using T = StageHellInfo;
  // Nine rows and none for a boss, unlike the other tables; code that walks the tables must not
  // assume equal lengths.
  static constexpr std::array particles = {SF_P(T, type01),   SF_P(T, type01_2), SF_P(T, type02),
                                           SF_P(T, type02_2), SF_P(T, type03),   SF_P(T, type03_2),
                                           SF_P(T, level01),  SF_P(T, level02),  SF_P(T, level03)};
  static constexpr std::array templates = {SF_T(T, level01Src), SF_T(T, level02Src), SF_T(T, level03Src),
                                           SF_T(T, type01Src),  SF_T(T, type02Src),  SF_T(T, type03Src),
                                           SF_T(T, bossSrc)};
};

#undef SF_P
#undef SF_T

// The field table of one theme class, with its names as lists.
template <typename ThemeT>
struct ThemeFields {
  using Theme = ThemeT;
  // Returns a reference to the static table, so nothing is copied and it stays valid for the whole
  // run.
  static constexpr const auto& Particles() { return ThemeFieldTable<ThemeT>::particles; }
  static constexpr const auto& Templates() { return ThemeFieldTable<ThemeT>::templates; }
  // The views point at string literals made by the macros, so they outlive the returned vector.
  static std::vector<std::string_view> ParticleNames() {
    std::vector<std::string_view> out;
    for (const auto& f : Particles()) out.push_back(f.name);
    return out;
  }
  static std::vector<std::string_view> TemplateNames() {
    std::vector<std::string_view> out;
    for (const auto& f : Templates()) out.push_back(f.name);
    return out;
  }
};

// Calls fn(ThemeFields<theme class of stage>{}) for stage 0..5; nothing for other values.
template <typename Fn>
void VisitThemeFields(int stage, Fn&& fn) {
  // Each case passes an empty object of a different type, so fn must accept all six, as a generic
  // lambda does; it reads the class from the argument's Theme alias. Stage 2, for example, calls
  // fn with ThemeFields<StageSkyInfo>.
  switch (stage) {
    case 0:
      fn(ThemeFields<StageForestInfo>{});
      break;
    case 1:
      fn(ThemeFields<StageDeepSeatInfo>{});
      break;
    case 2:
      fn(ThemeFields<StageSkyInfo>{});
      break;
    case 3:
      fn(ThemeFields<StageDesertInfo>{});
      break;
    case 4:
      fn(ThemeFields<StageSteamPunkInfo>{});
      break;
    case 5:
      fn(ThemeFields<StageHellInfo>{});
      break;
    default:
      break;
  }
}
