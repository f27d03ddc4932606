#include "tools/sfxgen/Mastering.h"

#include <algorithm>
#include <cmath>

#include "tools/sfxgen/Filters.h"

namespace sfx {

LevelReport FinishEffect(Buffer& buffer, double targetDb, double ceilingDb) {
  DcBlocker dc;
  for (float& s : buffer) s = dc.Process(s);
  TrimTail(buffer, 0.001f, 0.05);  // -60 dB below the peak is inaudible next to the hit
  FadeIn(buffer, 0.0015);
  FadeOut(buffer, std::min(0.012, DurationOf(buffer) * 0.2));
  LevelReport report{0.0, 0.0};
  // The limiter takes some loudness off a peaky sound; a second and third pass make it up, so
  // every effect lands at its target whatever its crest.
  for (int pass = 0; pass < 3; ++pass) {
    const double loudness = LoudestWindowRms(buffer, kLoudnessWindow);
    if (loudness <= 0.0) return report;
    const double gain = DbToGain(targetDb) / loudness;
    if (pass > 0 && std::fabs(GainToDb(gain)) < 0.1) break;
    Scale(buffer, static_cast<float>(gain));
    report.gainDb += GainToDb(gain);
    report.reductionDb = std::max(report.reductionDb, LimitPeaks(buffer, static_cast<float>(DbToGain(ceilingDb))));
  }
  return report;
}

namespace {

// The limiter's gain for each sample, given each sample's level: never above ceiling / level,
// ramping down over ~1.5 ms before a peak and recovering over `release` seconds after it.
std::vector<float> LimiterGain(const std::vector<float>& level, float ceiling, double release) {
  const size_t n = level.size();
  const size_t look = std::max<size_t>(1, SamplesFor(0.0015));
  std::vector<float> need(n);
  for (size_t i = 0; i < n; ++i) need[i] = level[i] > ceiling ? ceiling / level[i] : 1.0f;
  // Hold each sample's need over the look-ahead window before it, then let the gain recover.
  std::vector<float> held(n);
  const float recover = static_cast<float>(1.0 - std::exp(-1.0 / (release * kSampleRate)));
  float gain = 1.0f;
  for (size_t i = 0; i < n; ++i) {
    float m = 1.0f;
    for (size_t j = i; j < std::min(n, i + look + 1); ++j) m = std::min(m, need[j]);
    gain = std::min(m, gain + (1.0f - gain) * recover);
    held[i] = gain;
  }
  // A moving average over the look-ahead turns each step into a ramp that still reaches the
  // needed gain by the peak itself.
  double sum = 0.0;
  std::vector<float> smooth(n);
  for (size_t i = 0; i < n; ++i) {
    sum += held[i];
    const size_t count = std::min(i + 1, look + 1);
    if (i >= look + 1) sum -= held[i - look - 1];
    // Before the window fills, the missing samples count as unity gain.
    smooth[i] = static_cast<float>((sum + static_cast<double>(look + 1 - count)) / (look + 1));
  }
  return smooth;
}

}  // namespace

double LimitPeaks(Buffer& buffer, float ceiling, double release) {
  std::vector<float> level(buffer.size());
  for (size_t i = 0; i < buffer.size(); ++i) level[i] = std::fabs(buffer[i]);
  const std::vector<float> gain = LimiterGain(level, ceiling, release);
  float deepest = 1.0f;
  for (size_t i = 0; i < buffer.size(); ++i) {
    buffer[i] *= gain[i];
    deepest = std::min(deepest, gain[i]);
  }
  // Rounding can leave a sample a hair above the ceiling; a final scale removes any doubt.
  const float peak = PeakOf(buffer);
  if (peak > ceiling) Scale(buffer, ceiling / peak);
  return -GainToDb(deepest);
}

void RotateToQuietStart(StereoBuffer& music, double search) {
  const size_t n = music.left.size();
  if (n == 0) return;
  const size_t window = std::min(n - 1, SamplesFor(search));
  size_t best = 0;
  float quietest = std::max(std::fabs(music.left[0]), std::fabs(music.right[0]));
  for (size_t back = 1; back <= window; ++back) {
    const size_t i = n - back;
    const float level = std::max(std::fabs(music.left[i]), std::fabs(music.right[i]));
    if (level < quietest) {
      quietest = level;
      best = i;
    }
  }
  std::rotate(music.left.begin(), music.left.begin() + static_cast<std::ptrdiff_t>(best), music.left.end());
  std::rotate(music.right.begin(), music.right.begin() + static_cast<std::ptrdiff_t>(best), music.right.end());
}

void RemoveLoopDc(std::vector<float>& channel) {
  const size_t n = channel.size();
  if (n == 0) return;
  double sum = 0.0;
  for (float s : channel) sum += s;
  const float mean = static_cast<float>(sum / static_cast<double>(n));
  for (float& s : channel) s -= mean;
  // The high-pass runs over one repeat to settle and filters the next, so its state at the joint
  // is what the end of the loop leaves: the loop stays seamless.
  DcBlocker dc;
  for (float s : channel) dc.Process(s);
  for (float& s : channel) s = dc.Process(s);
}

double FinishLoop(StereoBuffer& music, double targetDb, double ceilingDb) {
  RemoveLoopDc(music.left);
  RemoveLoopDc(music.right);
  const size_t n = music.left.size();
  const double rms = std::sqrt(0.5 * (RmsOf(music.left) * RmsOf(music.left) + RmsOf(music.right) * RmsOf(music.right)));
  if (n == 0 || rms <= 0.0) return 0.0;
  const float gain = static_cast<float>(DbToGain(targetDb) / rms);
  Scale(music.left, gain);
  Scale(music.right, gain);
  // The limiter runs over three repeats of the loop and the middle one is kept: its gain at
  // the start has seen the end of the repeat before, and at the end it looks ahead into the
  // next, exactly as when the loop plays on repeat. Both sides share one gain.
  const float ceiling = static_cast<float>(DbToGain(ceilingDb));
  std::vector<float> level(3 * n);
  for (size_t i = 0; i < 3 * n; ++i) {
    level[i] = std::max(std::fabs(music.left[i % n]), std::fabs(music.right[i % n]));
  }
  const std::vector<float> limit = LimiterGain(level, ceiling, 0.08);
  float deepest = 1.0f;
  for (size_t i = 0; i < n; ++i) {
    music.left[i] *= limit[n + i];
    music.right[i] *= limit[n + i];
    deepest = std::min(deepest, limit[n + i]);
  }
  const float peak = std::max(PeakOf(music.left), PeakOf(music.right));
  if (peak > ceiling) {
    Scale(music.left, ceiling / peak);
    Scale(music.right, ceiling / peak);
  }
  return -GainToDb(deepest);
}

}  // namespace sfx
