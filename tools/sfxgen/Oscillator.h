#pragma once
// Band-limited oscillators: the tonal raw material of effects and instruments.
#include "tools/sfxgen/Buffer.h"

namespace sfx {

enum class EWave { Sine, Triangle, Saw, Square, Pulse };

class Oscillator {
 public:
  // startPhase in cycles [0, 1); pulseWidth is the high fraction of EWave::Pulse.
  explicit Oscillator(EWave wave, double startPhase = 0.0, double pulseWidth = 0.5);

  // Next sample at the given frequency (Hz, may change every sample), at kSampleRate.
  float Next(double frequency);
  void SetPulseWidth(double width) { pulseWidth = width; }
  double Phase() const { return phase; }

 private:
  EWave wave;
  double phase;
  double pulseWidth;
};

// Two-operator FM pair (carrier + modulator at ratio × carrier): bells, metal, electric piano.
class FmPair {
 public:
  explicit FmPair(double ratio, double startPhase = 0.0);
  // index: modulation depth in radians.
  float Next(double frequency, double index);

 private:
  double ratio;
  double carrier;
  double modulator;
};

}  // namespace sfx
