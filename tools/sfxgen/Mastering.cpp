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
  const double loudness = LoudestWindowRms(buffer, kLoudnessWindow);
  LevelReport report{0.0, 0.0};
  if (loudness <= 0.0) return report;
  const double gain = DbToGain(targetDb) / loudness;
  Scale(buffer, static_cast<float>(gain));
  report.gainDb = GainToDb(gain);
  report.reductionDb = LimitPeaks(buffer, static_cast<float>(DbToGain(ceilingDb)));
  return report;
}

double LimitPeaks(Buffer& buffer, float ceiling, double release) {
  const size_t n = buffer.size();
  const size_t look = std::max<size_t>(1, SamplesFor(0.0015));
  std::vector<float> need(n);
  for (size_t i = 0; i < n; ++i) {
    const float a = std::fabs(buffer[i]);
    need[i] = a > ceiling ? ceiling / a : 1.0f;
  }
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
  float deepest = 1.0f;
  std::vector<float> smooth(n);
  for (size_t i = 0; i < n; ++i) {
    sum += held[i];
    const size_t count = std::min(i + 1, look + 1);
    if (i >= look + 1) sum -= held[i - look - 1];
    // Before the window fills, the missing samples count as unity gain.
    smooth[i] = static_cast<float>((sum + static_cast<double>(look + 1 - count)) / (look + 1));
  }
  for (size_t i = 0; i < n; ++i) {
    buffer[i] *= smooth[i];
    deepest = std::min(deepest, smooth[i]);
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

void FinishLoop(StereoBuffer& music, double targetDb, double ceilingDb) {
  const double rms = std::sqrt(0.5 * (RmsOf(music.left) * RmsOf(music.left) +
                                      RmsOf(music.right) * RmsOf(music.right)));
  if (rms <= 0.0) return;
  const float gain = static_cast<float>(DbToGain(targetDb) / rms);
  constexpr float kKnee = 0.7f;
  auto shape = [&](float x) {
    x *= gain;
    const float a = std::fabs(x);
    if (a <= kKnee) return x;
    const float over = kKnee + (1.0f - kKnee) * std::tanh((a - kKnee) / (1.0f - kKnee));
    return std::copysign(over, x);
  };
  for (float& s : music.left) s = shape(s);
  for (float& s : music.right) s = shape(s);
  const float peak = std::max(PeakOf(music.left), PeakOf(music.right));
  const float ceiling = static_cast<float>(DbToGain(ceilingDb));
  if (peak > ceiling) {
    Scale(music.left, ceiling / peak);
    Scale(music.right, ceiling / peak);
  }
}

}  // namespace sfx
