#pragma once
// Noise colours: white for hiss and clicks, pink for air and fire, brown for rumble.
#include "tools/sfxgen/Rng.h"

namespace sfx {

class Noise {
 public:
  explicit Noise(uint64_t seed) : rng(seed) {}

  float White() { return rng.Bipolar(); }
  // Paul Kellet's economy pink filter; about ±1 peak.
  float Pink();
  // Leaky integrated white noise; about ±1 peak.
  float Brown();
  // Sparse impulses: on average `rate` clicks per second, each of random sign and size.
  float Dust(double rate);

 private:
  Rng rng;
  float b0 = 0.0f, b1 = 0.0f, b2 = 0.0f;
  float brown = 0.0f;
};

}  // namespace sfx
