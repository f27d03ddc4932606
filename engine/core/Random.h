#pragma once
// The game's one seeded generator. Range(int a, int b) draws a <= x < b; Range(float a, float b)
// draws a <= x <= b, as the game's draws assume.
#include <cstdint>
#include <random>

namespace eng {

class Random {
 public:
  static void InitState(std::uint32_t seed) { Engine().seed(seed); }
  static int Range(int a, int b);
  static float Range(float a, float b);
  static float Value() { return Range(0.f, 1.f); }  // 0 <= v <= 1
  static bool Chance(float probability) { return Value() < probability; }
  // Direct access for engine modules that need a stream (shakes, particles) under the same seed.
  static std::mt19937& Engine();
};

}  // namespace eng
