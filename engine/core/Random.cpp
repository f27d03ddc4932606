#include "engine/core/Random.h"

namespace eng {

std::mt19937& Random::Engine() {
  static std::mt19937 engine(12345u);
  return engine;
}

int Random::Range(int a, int b) {
  if (b <= a) return a;
  // Own mapping rather than uniform_int_distribution: identical draws on every standard library.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  const std::uint64_t r = (static_cast<std::uint64_t>(Engine()()) * span) >> 32;
  return static_cast<int>(a + static_cast<std::int64_t>(r));
}

float Random::Range(float a, float b) {
  const double u = static_cast<double>(Engine()()) / 4294967295.0;  // 0..1 inclusive
  return static_cast<float>(a + (b - a) * u);
}

}  // namespace eng
