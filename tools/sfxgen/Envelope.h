#pragma once
// Breakpoint envelopes for amplitude, pitch and filter cut-off.
#include <initializer_list>
#include <vector>

namespace sfx {

class Envelope {
 public:
  // A breakpoint: at `time` (s) the envelope is `value`. `curve` shapes the segment that ends
  // here: 0 linear, > 0 fast start then slow (like a natural decay), < 0 slow start then fast.
  struct Point {
    double time;
    double value;
    double curve = 0.0;
  };

  Envelope(std::initializer_list<Point> points);
  explicit Envelope(double constant);

  // Holds the first value before the first point and the last value after the last point.
  double At(double time) const;
  double Length() const;

 private:
  std::vector<Point> points;
};

// Attack (linear) then exponential decay with time constant tau (s): the percussive shape.
double Percussive(double time, double attack, double tau);
// Classic ADSR for a note held for `gate` seconds; zero after gate + release.
double Adsr(double time, double gate, double attack, double decay, double sustain, double release);

}  // namespace sfx
