#pragma once
// Fixed-seed generator for every random choice the synthesiser makes, so that two runs write
// byte-identical files. SplitMix64: tiny, fast and the same on every platform.
#include <cstdint>
#include <string_view>

namespace sfx {

class Rng {
 public:
  explicit Rng(uint64_t seed) : state(seed) {}

  uint64_t Next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
  // Uniform in [a, b).
  double Range(double a, double b) { return a + (b - a) * Uniform(); }
  // Uniform in [-1, 1).
  float Bipolar() { return static_cast<float>(Uniform() * 2.0 - 1.0); }
  // Integer a <= x < b (b > a).
  int Int(int a, int b) { return a + static_cast<int>(Next() % static_cast<uint64_t>(b - a)); }
  // A child generator whose sequence does not overlap this one's in practice.
  Rng Fork() { return Rng(Next()); }

 private:
  uint64_t state;
};

// FNV-1a of a sound's name: each sound gets its own stream, independent of render order.
constexpr uint64_t SeedFromName(std::string_view name) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (char c : name) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ull;
  }
  return h;
}

}  // namespace sfx
