/*
 * Makes one sample per call from a phase held in cycles, which is read first and advanced
 * afterwards, so the first sample sits at the start phase. Saw and pulse waves are smoothed around
 * their jumps, and the FM pair bends one sine's phase with another.
 */
#include "tools/sfxgen/Oscillator.h"

#include <cmath>

namespace sfx {
namespace {

// PolyBLEP residual: removes the aliasing step of a naive discontinuity at phase 0.
double PolyBlep(double t, double dt) {
  // The residual climbs from -1 to 0 in the step after the jump, and from 0 to 1 in the step
  // before it.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double Wrap(double phase) { return phase - std::floor(phase); }

}  // namespace

Oscillator::Oscillator(EWave wave, double startPhase, double pulseWidth)
    : wave(wave), phase(Wrap(startPhase)), pulseWidth(pulseWidth) {}

float Oscillator::Next(double frequency) {
  const double dt = std::fabs(frequency) / kSampleRate;
  double value = 0.0;
  switch (wave) {
    case EWave::Sine:
      value = std::sin(kTwoPi * phase);
      break;
    case EWave::Triangle:
      value = phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
      break;
    case EWave::Saw:
      // At phase 0 this gives -1 + 1 = 0, the middle of the jump.
      value = 2.0 * phase - 1.0 - PolyBlep(phase, dt);
      break;
    case EWave::Square:
    case EWave::Pulse: {
      const double width = wave == EWave::Square ? 0.5 : pulseWidth;
      value = phase < width ? 1.0 : -1.0;
      value += PolyBlep(phase, dt);
      // Shifts the falling edge to phase 0: with width 0.25, phase 0.25 wraps to 0.
      value -= PolyBlep(Wrap(phase + 1.0 - width), dt);
      break;
    }
  }
  phase = Wrap(phase + dt);
  return static_cast<float>(value);
}

FmPair::FmPair(double ratio, double startPhase) : ratio(ratio), carrier(Wrap(startPhase)), modulator(0.0) {}

float FmPair::Next(double frequency, double index) {
  const double mod = std::sin(kTwoPi * modulator) * index;
  const double value = std::sin(kTwoPi * carrier + mod);
  carrier = Wrap(carrier + frequency / kSampleRate);
  modulator = Wrap(modulator + frequency * ratio / kSampleRate);
  return static_cast<float>(value);
}

}  // namespace sfx
