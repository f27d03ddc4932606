#pragma once
// Deterministic pseudo-random numbers: every sprite seeds its own generator from its name,
// so a sprite looks the same no matter in which order the families are drawn.
#include <cstdint>
#include <string_view>

namespace artgen {

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}

  // Seed from a name (FNV-1a), optionally mixed with a salt.
  static Rng FromName(std::string_view name, std::uint64_t salt = 0) {
    std::uint64_t h = 1469598103934665603ull ^ salt;
    for (char c : name) {
      h ^= static_cast<unsigned char>(c);
      h *= 1099511628211ull;
    }
    return Rng(h);
  }

  // SplitMix64 step.
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }

  // Uniform in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  // Uniform in [a, b).
  double Range(double a, double b) { return a + (b - a) * Unit(); }
  // Uniform integer in [a, b).
  int Int(int a, int b) { return b <= a ? a : a + static_cast<int>(Next() % static_cast<std::uint64_t>(b - a)); }
  bool Chance(double p) { return Unit() < p; }

 private:
  std::uint64_t state_;
};

}  // namespace artgen
