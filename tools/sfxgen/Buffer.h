#pragma once
// Mono sample buffers and the plain operations every recipe uses on them. Samples are floats
// with full scale at ±1; times are in seconds at kSampleRate unless a rate is given.
#include <cstddef>
#include <vector>

namespace sfx {

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

using Buffer = std::vector<float>;

struct StereoBuffer {
  Buffer left;
  Buffer right;
};

size_t SamplesFor(double seconds, int rate = kSampleRate);
Buffer Silence(double seconds);
double DurationOf(const Buffer& buffer, int rate = kSampleRate);

// Adds src × gain into dst starting at atSeconds, growing dst when src reaches past its end.
void MixInto(Buffer& dst, const Buffer& src, double atSeconds, float gain = 1.0f);
void Scale(Buffer& buffer, float gain);
// Raised-cosine ramps over the first / last `seconds` (clamped to the buffer).
void FadeIn(Buffer& buffer, double seconds);
void FadeOut(Buffer& buffer, double seconds);
// Symmetric soft saturation: drive 1 is gentle, 4 and above is a fuzz.
void Saturate(Buffer& buffer, float drive);
void Reverse(Buffer& buffer);

float PeakOf(const Buffer& buffer);
double RmsOf(const Buffer& buffer);
// RMS of the loudest window of the given length (the whole buffer when it is shorter).
double LoudestWindowRms(const Buffer& buffer, double windowSeconds);
// Drops the tail once it stays below `threshold` × peak, keeping at least minSeconds.
void TrimTail(Buffer& buffer, float threshold, double minSeconds);

double DbToGain(double db);
double GainToDb(double gain);
double MidiToHz(double midi);

}  // namespace sfx
