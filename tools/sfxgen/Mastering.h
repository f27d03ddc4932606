#pragma once
// The last stage of every sound: level, limit and clean the edges, so that all effects sit at
// one loudness and nothing clips or clicks.
#include "tools/sfxgen/Buffer.h"

namespace sfx {

// Loudness is measured as the RMS of the loudest window of this length: a short hit and a long
// rumble then sound about as loud as each other when they peak.
constexpr double kLoudnessWindow = 0.1;

struct LevelReport {
  double gainDb;       // gain applied to reach the target loudness
  double reductionDb;  // deepest gain reduction the limiter needed (0 when none)
};

// Removes DC, trims a silent tail, fades the first 1.5 ms and the last 12 ms, sets the
// loudest-window RMS to targetDb and limits peaks to ceilingDb (repeated until the limited sound
// sits at its target).
LevelReport FinishEffect(Buffer& buffer, double targetDb, double ceilingDb);

// Look-ahead peak limiter: gain ramps over ~1.5 ms before a peak and recovers over `release`
// seconds; the result never exceeds ceiling (linear). Returns the deepest reduction in dB.
double LimitPeaks(Buffer& buffer, float ceiling, double release = 0.05);

// Turns a seamless loop so that it starts at the quietest moment of the `search` seconds before
// its downbeat: the first play of a track then starts without a click. It stays seamless.
void RotateToQuietStart(StereoBuffer& music, double search = 0.05);

// Removes a loop's DC: its mean, then a DC-blocking high-pass (~20 Hz) run as the loop repeats.
void RemoveLoopDc(std::vector<float>& channel);

// Levels a music loop so that its joint stays seamless: DC removed, gain to targetDb RMS, then a
// peak limiter at ceilingDb that treats the loop as endless. Returns the deepest reduction in dB.
double FinishLoop(StereoBuffer& music, double targetDb, double ceilingDb);

}  // namespace sfx
