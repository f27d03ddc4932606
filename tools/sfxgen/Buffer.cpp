/*
 * Supplies the sample arithmetic the recipes build on: mixing and shaping buffers in place,
 * measuring their level, and converting between seconds, samples, decibels, gain and pitch.
 * Lengths and offsets given in seconds go through SamplesFor, so they all round alike.
 */
#include "tools/sfxgen/Buffer.h"

#include <algorithm>
#include <cmath>

namespace sfx {

size_t SamplesFor(double seconds, int rate) {
  // Negative times become 0 before the unsigned cast, so MixInto with a negative start mixes from
  // the first sample.
  return seconds <= 0.0 ? 0 : static_cast<size_t>(std::llround(seconds * rate));
}

Buffer Silence(double seconds) { return Buffer(SamplesFor(seconds), 0.0f); }

double DurationOf(const Buffer& buffer, int rate) { return static_cast<double>(buffer.size()) / rate; }

void MixInto(Buffer& dst, const Buffer& src, double atSeconds, float gain) {
  const size_t offset = SamplesFor(atSeconds);
  // New samples start at zero, so an empty buffer is a valid destination.
  if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[offset + i] += src[i] * gain;
}

void Scale(Buffer& buffer, float gain) {
  for (float& s : buffer) s *= gain;
}

void FadeIn(Buffer& buffer, double seconds) {
  // When n is 0 the loop never runs, so the division by n is never reached.
  const size_t n = std::min(buffer.size(), SamplesFor(seconds));
  for (size_t i = 0; i < n; ++i) {
    buffer[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / n));
  }
}

void FadeOut(Buffer& buffer, double seconds) {
  const size_t n = std::min(buffer.size(), SamplesFor(seconds));
  const size_t start = buffer.size() - n;
  for (size_t i = 0; i < n; ++i) {
    // Reaches exactly zero on the last sample so the file ends silent.
    const double t = static_cast<double>(i + 1) / n;
    buffer[start + i] *= static_cast<float>(0.5 + 0.5 * std::cos(kPi * t));
  }
}

void Saturate(Buffer& buffer, float drive) {
  // Dividing by tanh(drive) maps full scale to itself while lifting quieter samples: at drive 2.5
  // an input of 0.5 comes out near 0.86. The drive must not be 0, which would give 0 / 0.
  const float norm = std::tanh(drive);
  for (float& s : buffer) s = std::tanh(s * drive) / norm;
}

void Reverse(Buffer& buffer) { std::reverse(buffer.begin(), buffer.end()); }

float PeakOf(const Buffer& buffer) {
  float peak = 0.0f;
  for (float s : buffer) peak = std::max(peak, std::fabs(s));
  return peak;
}

double RmsOf(const Buffer& buffer) {
  if (buffer.empty()) return 0.0;
  double sum = 0.0;
  for (float s : buffer) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / static_cast<double>(buffer.size()));
}

double LoudestWindowRms(const Buffer& buffer, double windowSeconds) {
  const size_t window = std::max<size_t>(1, SamplesFor(windowSeconds));
  if (buffer.size() <= window) return RmsOf(buffer);
  double sum = 0.0;
  for (size_t i = 0; i < window; ++i) sum += static_cast<double>(buffer[i]) * buffer[i];
  double best = sum;
  for (size_t i = window; i < buffer.size(); ++i) {
    // Slides the window by one sample, adding the newest square and removing the oldest, so the
    // cost does not grow with the window's length.
    sum += static_cast<double>(buffer[i]) * buffer[i];
    sum -= static_cast<double>(buffer[i - window]) * buffer[i - window];
    best = std::max(best, sum);
  }
  return std::sqrt(std::max(0.0, best) / static_cast<double>(window));
}

void TrimTail(Buffer& buffer, float threshold, double minSeconds) {
  // Silence gives a limit of 0, which no sample is below, so a silent buffer keeps its length.
  const float limit = PeakOf(buffer) * threshold;
  size_t last = buffer.size();
  while (last > 0 && std::fabs(buffer[last - 1]) < limit) --last;
  // The outer min keeps a minSeconds longer than the buffer from extending it.
  buffer.resize(std::min(buffer.size(), std::max(last, SamplesFor(minSeconds))));
}

double DbToGain(double db) { return std::pow(10.0, db / 20.0); }

// The floor of -240 dB is exactly what a gain of 1e-12 gives, and it keeps zero away from the
// logarithm.
double GainToDb(double gain) { return gain <= 1e-12 ? -240.0 : 20.0 * std::log10(gain); }

double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

}  // namespace sfx
