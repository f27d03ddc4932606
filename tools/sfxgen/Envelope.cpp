/*
 * Computes control curves as functions of time: Envelope interpolates between sorted breakpoints,
 * while Percussive and Adsr work out a level directly from their arguments.
 */
#include "tools/sfxgen/Envelope.h"

#include <algorithm>
#include <cmath>

namespace sfx {

Envelope::Envelope(std::initializer_list<Point> init) : points(init) {
  // A stable sort keeps points at the same time in written order, so two of them make a jump: the
  // first value holds up to that time, the second takes over just after.
  std::stable_sort(points.begin(), points.end(), [](const Point& a, const Point& b) { return a.time < b.time; });
}

Envelope::Envelope(double constant) : points{{0.0, constant, 0.0}} {}

double Envelope::At(double time) const {
  if (points.empty()) return 0.0;
  if (time <= points.front().time) return points.front().value;
  for (size_t i = 1; i < points.size(); ++i) {
    const Point& b = points[i];
    if (time > b.time) continue;
    const Point& a = points[i - 1];
    const double span = b.time - a.time;
    double f = span <= 0.0 ? 1.0 : (time - a.time) / span;
    // Bends the line but still runs from 0 to 1. Curve 3 is at about 0.82 halfway; a negative
    // curve moves late instead.
    if (b.curve != 0.0) f = (1.0 - std::exp(-b.curve * f)) / (1.0 - std::exp(-b.curve));
    return a.value + (b.value - a.value) * f;
  }
  return points.back().value;
}

double Envelope::Length() const { return points.empty() ? 0.0 : points.back().time; }

double Percussive(double time, double attack, double tau) {
  if (time < 0.0) return 0.0;
  if (time < attack) return time / attack;
  return std::exp(-(time - attack) / tau);
}

double Adsr(double time, double gate, double attack, double decay, double sustain, double release) {
  if (time < 0.0) return 0.0;
  auto held = [&](double t) {
    if (t < attack) return t / attack;
    if (t < attack + decay) return 1.0 - (1.0 - sustain) * (t - attack) / decay;
    return sustain;
  };
  if (time < gate) return held(time);
  // Release falls from the level reached at the gate, so a note let go halfway through its attack
  // fades from 0.5 without a click.
  const double level = held(gate);
  const double after = time - gate;
  return after >= release ? 0.0 : level * (1.0 - after / release);
}

}  // namespace sfx
