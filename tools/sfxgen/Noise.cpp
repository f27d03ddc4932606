/*
 * Colours random draws one sample at a time: the pink and brown filters carry state between calls,
 * while the click source keeps none.
 */
#include "tools/sfxgen/Noise.h"

#include "tools/sfxgen/Buffer.h"

namespace sfx {

float Noise::Pink() {
  const float white = White();
  b0 = 0.99765f * b0 + white * 0.0990460f;
  b1 = 0.96300f * b1 + white * 0.2965164f;
  b2 = 0.57000f * b2 + white * 1.0526913f;
  return (b0 + b1 + b2 + white * 0.1848f) * 0.25f;
}

float Noise::Brown() {
  brown = 0.995f * brown + White() * 0.1f;
  return brown * 1.2f;
}

float Noise::Dust(double rate) {
  // A rate of kSampleRate or more clicks on every sample.
  if (rng.Uniform() >= rate / kSampleRate) return 0.0f;
  return rng.Bipolar();
}

}  // namespace sfx
