#pragma once
// The game's compile-time constants: play-field geometry in world units, wave rhythm, store coin
// amounts and the weapon level cap. `Character` and `BuildingManager` declare their own floorHeight
// and spawnHeight with these same values.
#include <cstdint>

class ConstValue {
 public:
  ConstValue() = delete;

  static constexpr float floorHeight = -2.9f;   // world y of the ground line (hero's feet, a landed building)
  static constexpr float leftPosX = -2.25f;     // world x of the left lane of falling hazards
  static constexpr float rightPosX = 2.25f;     // world x of the right lane of falling hazards
  static constexpr float leftCharPosX = -2.8f;  // hero's left position; x = positionIndex * 2.8 - 2.8
  static constexpr float rightCharPosX = 2.8f;  // hero's right position
  static constexpr float spawnHeight = 16.f;    // above the hero's y, where a new building is placed (x 0)

  static constexpr std::int32_t bossInterval = 10;        // a wave that is a multiple of this is a boss wave
  static constexpr std::int32_t waveChangeInterval = 10;  // waves per stage block (background and theme)

  static constexpr std::int32_t shopGetCoinSmall = 5000;    // coins of the store's small coin offer
  static constexpr std::int32_t shopGetCoinMiddle = 55000;  // coins of the middle coin offer
  static constexpr std::int32_t shopGetCoinLarge = 600000;  // coins of the large coin offer

  static constexpr std::int32_t weaponMaxLevel = 30;  // highest upgrade level of a weapon
};
