#pragma once
// Filters that shape noise and tone: a one-pole smoother, RBJ biquads for fixed curves, and a
// state-variable filter whose cut-off may move every sample (sweeps, wahs, formants).
namespace sfx {

class OnePole {
 public:
  explicit OnePole(double cutoffHz = 1000.0);
  void SetCutoff(double cutoffHz);
  float LowPass(float x);
  float HighPass(float x) { return x - LowPass(x); }

 private:
  float coefficient = 0.0f;
  float state = 0.0f;
};

class Biquad {
 public:
  static Biquad LowPass(double hz, double q = 0.7071);
  static Biquad HighPass(double hz, double q = 0.7071);
  // Peak gain 0 dB at hz.
  static Biquad BandPass(double hz, double q);
  static Biquad Peaking(double hz, double q, double gainDb);
  static Biquad LowShelf(double hz, double gainDb);

  float Process(float x);

 private:
  Biquad(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0, b1, b2, a1, a2;
  double z1 = 0.0, z2 = 0.0;
};

// Topology-preserving state-variable filter (stable under fast modulation).
class Svf {
 public:
  struct Output {
    float low;
    float band;
    float high;
  };
  // q: 0.5 gentle … 10 and above rings.
  Output Process(float x, double cutoffHz, double q);

 private:
  double ic1 = 0.0, ic2 = 0.0;
};

// Removes a constant offset (≈ 20 Hz high-pass) so envelopes leave no click at the ends.
class DcBlocker {
 public:
  float Process(float x);

 private:
  float lastIn = 0.0f;
  float lastOut = 0.0f;
};

}  // namespace sfx
