/*
 * Runs recursive filters one sample at a time, each object keeping its own history between calls,
 * so give every signal its own object and feed it in order. The Biquad factories turn frequency
 * and Q into coefficients once, through WarpFor and a constructor that divides by a0. Svf derives
 * its coefficients again on each call, which lets the cut-off move per sample.
 */
#include "tools/sfxgen/Filters.h"

#include <algorithm>
#include <cmath>

#include "tools/sfxgen/Buffer.h"

namespace sfx {

OnePole::OnePole(double cutoffHz) { SetCutoff(cutoffHz); }

void OnePole::SetCutoff(double cutoffHz) {
  // At 44.1 kHz a 1000 Hz cut-off gives about 0.133: each sample closes 13% of the gap to the
  // input.
  coefficient = static_cast<float>(1.0 - std::exp(-kTwoPi * cutoffHz / kSampleRate));
}

float OnePole::LowPass(float x) {
  state += coefficient * (x - state);
  return state;
}

Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0(b0 / a0), b1(b1 / a0), b2(b2 / a0), a1(a1 / a0), a2(a2 / a0) {}

namespace {
struct Warp {
  double cosw;
  double alpha;
};
Warp WarpFor(double hz, double q) {
  // The clamp keeps w between 0 and pi, so sin(w), and alpha with it for positive q, stays above
  // zero.
  const double w = kTwoPi * std::clamp(hz, 10.0, kSampleRate * 0.49) / kSampleRate;
  return {std::cos(w), std::sin(w) / (2.0 * q)};
}
}  // namespace

Biquad Biquad::LowPass(double hz, double q) {
  const Warp w = WarpFor(hz, q);
  return Biquad((1 - w.cosw) / 2, 1 - w.cosw, (1 - w.cosw) / 2, 1 + w.alpha, -2 * w.cosw, 1 - w.alpha);
}

Biquad Biquad::HighPass(double hz, double q) {
  const Warp w = WarpFor(hz, q);
  return Biquad((1 + w.cosw) / 2, -(1 + w.cosw), (1 + w.cosw) / 2, 1 + w.alpha, -2 * w.cosw, 1 - w.alpha);
}

Biquad Biquad::BandPass(double hz, double q) {
  const Warp w = WarpFor(hz, q);
  return Biquad(w.alpha, 0, -w.alpha, 1 + w.alpha, -2 * w.cosw, 1 - w.alpha);
}

Biquad Biquad::Peaking(double hz, double q, double gainDb) {
  const Warp w = WarpFor(hz, q);
  // Dividing by 40 gives the square root of the gain, because a multiplies above and divides
  // below: +12 dB makes a about 2 and the peak about 4.
  const double a = std::pow(10.0, gainDb / 40.0);
  return Biquad(1 + w.alpha * a, -2 * w.cosw, 1 - w.alpha * a, 1 + w.alpha / a, -2 * w.cosw, 1 - w.alpha / a);
}

Biquad Biquad::LowShelf(double hz, double gainDb) {
  const Warp w = WarpFor(hz, 0.7071);
  const double a = std::pow(10.0, gainDb / 40.0);
  const double s = 2 * std::sqrt(a) * w.alpha;
  return Biquad(a * ((a + 1) - (a - 1) * w.cosw + s), 2 * a * ((a - 1) - (a + 1) * w.cosw),
                a * ((a + 1) - (a - 1) * w.cosw - s), (a + 1) + (a - 1) * w.cosw + s, -2 * ((a - 1) + (a + 1) * w.cosw),
                (a + 1) + (a - 1) * w.cosw - s);
}

float Biquad::Process(float x) {
  // Transposed direct form II.
  const double y = b0 * x + z1;
  // z1 must take the old z2 before the next line replaces it.
  z1 = b1 * x - a1 * y + z2;
  z2 = b2 * x - a2 * y;
  return static_cast<float>(y);
}

Svf::Output Svf::Process(float x, double cutoffHz, double q) {
  const double g = std::tan(kPi * std::clamp(cutoffHz, 10.0, kSampleRate * 0.45) / kSampleRate);
  // The floor on q caps k at 20 and avoids a division by zero.
  const double k = 1.0 / std::max(q, 0.05);
  const double a1 = 1.0 / (1.0 + g * (g + k));
  const double a2 = g * a1;
  const double a3 = g * a2;
  const double v3 = x - ic2;
  const double v1 = a1 * ic1 + a2 * v3;
  const double v2 = ic2 + a2 * ic1 + a3 * v3;
  ic1 = 2.0 * v1 - ic1;
  ic2 = 2.0 * v2 - ic2;
  const double low = v2;
  const double band = v1;
  return {static_cast<float>(low), static_cast<float>(band), static_cast<float>(x - k * band - low)};
}

float DcBlocker::Process(float x) {
  constexpr float kPole = 0.9971f;  // ≈ 20 Hz at 44.1 kHz
  const float y = x - lastIn + kPole * lastOut;
  lastIn = x;
  lastOut = y;
  return y;
}

}  // namespace sfx
