// The mastering of the generated sounds as a listener meets them: no DC offset on any file, every
// effect and every music track at its group's loudness, and the sounds of one family (the two
// weapon swings, the three slime hits, the four firework bombs) told apart by more than pitch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/SoundNames.h"
#include "tools/sfxgen/OggVorbisReader.h"

namespace {

constexpr double kRate = 44100.0;

using sound_names::SoundDir;

// The channels of a shipped file as decoded by a player (-1..1); empty when the file is missing.
std::vector<std::vector<double>> Channels(const std::string& folder, std::string_view name) {
  const auto wav = sfx::ReadOggVorbisFile((SoundDir() / folder / (std::string(name) + ".ogg")).string());
  if (!wav || wav->channels < 1) return {};
  std::vector<std::vector<double>> out(static_cast<size_t>(wav->channels));
  for (size_t i = 0; i < wav->samples.size(); ++i) out[i % out.size()].push_back(wav->samples[i] / 32768.0);
  return out;
}

double Mean(const std::vector<double>& x) {
  double sum = 0;
  for (double v : x) sum += v;
  return x.empty() ? 0 : sum / static_cast<double>(x.size());
}

double Db(double gain) { return 20 * std::log10(std::max(gain, 1e-9)); }

// RMS of the loudest 100 ms window (how loud an effect sounds when it peaks; a shorter sound's
// own RMS), in dBFS.
double LoudestWindowDb(const std::vector<double>& x) {
  const size_t n = std::min(x.size(), static_cast<size_t>(kRate * 0.1));
  double sum = 0, best = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    sum += x[i] * x[i];
    if (i >= n) sum -= x[i - n] * x[i - n];
    best = std::max(best, sum);
  }
  return Db(std::sqrt(best / static_cast<double>(n)));
}

double RmsDb(const std::vector<double>& x) {
  double sum = 0;
  for (double v : x) sum += v * v;
  return Db(std::sqrt(sum / static_cast<double>(std::max<size_t>(1, x.size()))));
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void Fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> w = std::polar(1.0, -2 * M_PI / static_cast<double>(len));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> wk = 1;
      for (size_t k = 0; k < len / 2; ++k, wk *= w) {
        const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * wk;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

// What a listener compares when two sounds are "the same burst": the shape of the spectrum on a
// log-frequency axis (sixth-octave bands, dB, 50 dB range) and the shape of the loudness over the
// sound's own length (48 steps, dB). Re-pitching a sound shifts the first along the axis and
// stretches the second in time; Similarity() forgives both.
struct Fingerprint {
  std::vector<double> bands;     // sixth-octave bands from 55 Hz up
  std::vector<double> envelope;  // over the sound's length
};

Fingerprint FingerprintOf(const std::vector<double>& x) {
  constexpr size_t kFrame = 2048, kHop = 512;
  constexpr int kBands = 54;  // 55 Hz .. 28 kHz, six per octave
  std::vector<double> power(kFrame / 2, 0.0);
  for (size_t at = 0; at + kFrame <= x.size() + kFrame / 2; at += kHop) {
    std::vector<std::complex<double>> f(kFrame);
    for (size_t i = 0; i < kFrame; ++i) {
      const double w = 0.5 - 0.5 * std::cos(2 * M_PI * static_cast<double>(i) / kFrame);
      f[i] = at + i < x.size() ? x[at + i] * w : 0.0;
    }
    Fft(f);
    for (size_t k = 0; k < kFrame / 2; ++k) power[k] += std::norm(f[k]);
  }
  Fingerprint fp;
  fp.bands.assign(kBands, 0.0);
  for (size_t k = 1; k < kFrame / 2; ++k) {
    const double hz = static_cast<double>(k) * kRate / kFrame;
    const int band = static_cast<int>(std::floor(6 * std::log2(hz / 55.0)));
    if (band >= 0 && band < kBands) fp.bands[static_cast<size_t>(band)] += power[k];
  }
  const double top = *std::max_element(fp.bands.begin(), fp.bands.end());
  for (double& b : fp.bands) b = std::max(10 * std::log10(std::max(b, 1e-30) / top), -50.0);

  constexpr size_t kWindow = 220;  // 5 ms
  std::vector<double> level;
  for (size_t at = 0; at + kWindow <= x.size(); at += kWindow) {
    double sum = 0;
    for (size_t i = at; i < at + kWindow; ++i) sum += x[i] * x[i];
    level.push_back(std::sqrt(sum / kWindow));
  }
  const double peak = *std::max_element(level.begin(), level.end());
  size_t end = level.size();
  while (end > 1 && level[end - 1] < peak * 0.01) --end;  // the sound's length: down to -40 dB
  constexpr int kSteps = 48;
  for (int s = 0; s < kSteps; ++s) {
    const size_t i = std::min(end - 1, static_cast<size_t>(s * static_cast<double>(end) / kSteps));
    fp.envelope.push_back(std::max(Db(level[i] / peak), -40.0));
  }
  return fp;
}

double Correlation(const double* a, const double* b, size_t n) {
  double ma = 0, mb = 0;
  for (size_t i = 0; i < n; ++i) ma += a[i], mb += b[i];
  ma /= static_cast<double>(n);
  mb /= static_cast<double>(n);
  double ab = 0, aa = 0, bb = 0;
  for (size_t i = 0; i < n; ++i) {
    ab += (a[i] - ma) * (b[i] - mb);
    aa += (a[i] - ma) * (a[i] - ma);
    bb += (b[i] - mb) * (b[i] - mb);
  }
  return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 1.0;
}

// 1 for a copy, re-pitched or not; lower the more the spectrum's shape (at its best pitch match,
// within an octave and a half) and the loudness over time differ.
double Similarity(const Fingerprint& a, const Fingerprint& b) {
  double spectrum = -1;
  const int n = static_cast<int>(a.bands.size());
  for (int shift = -9; shift <= 9; ++shift) {
    const int from = std::max(0, shift), to = std::min(n, n + shift);
    spectrum =
        std::max(spectrum, Correlation(&a.bands[static_cast<size_t>(from)], &b.bands[static_cast<size_t>(from - shift)],
                                       static_cast<size_t>(to - from)));
  }
  const double time = Correlation(a.envelope.data(), b.envelope.data(), a.envelope.size());
  return (spectrum + time) / 2;
}

// Two sounds heard as one burst at another pitch score above this.
constexpr double kSameBurst = 0.9;

// `x` played back `ratio` times faster: higher and shorter, as a re-pitched copy is.
std::vector<double> Repitched(const std::vector<double>& x, double ratio) {
  std::vector<double> out;
  for (double t = 0; t + 1 < static_cast<double>(x.size()); t += ratio) {
    const size_t i = static_cast<size_t>(t);
    out.push_back(x[i] + (x[i + 1] - x[i]) * (t - static_cast<double>(i)));
  }
  return out;
}

TEST(SfxgenMasteringTest, NoFileCarriesADcOffset) {
  auto check = [](const std::string& folder, std::string_view name) {
    const auto channels = Channels(folder, name);
    ASSERT_FALSE(channels.empty()) << name << " missing under " << SoundDir();
    for (const auto& c : channels) EXPECT_LT(std::abs(Mean(c)), 0.002) << name << ": DC offset " << Mean(c);
  };
  for (std::string_view name : sound_names::kEffects) check("SFX", name);
  for (std::string_view name : sound_names::kTracks) check("BGM", name);
}

TEST(SfxgenMasteringTest, EffectsAndMusicEachSitWithinTwoDecibelsOfTheirGroup) {
  std::vector<double> effects, music;
  for (std::string_view name : sound_names::kEffects) {
    const auto c = Channels("SFX", name);
    ASSERT_FALSE(c.empty()) << name;
    effects.push_back(LoudestWindowDb(c[0]));
  }
  for (std::string_view name : sound_names::kTracks) {
    const auto c = Channels("BGM", name);
    ASSERT_FALSE(c.empty()) << name;
    music.push_back((RmsDb(c[0]) + RmsDb(c.back())) / 2);
  }
  const double effectLevel = Median(effects), musicLevel = Median(music);
  for (size_t i = 0; i < effects.size(); ++i)
    EXPECT_NEAR(effects[i], effectLevel, 2.0)
        << sound_names::kEffects[i] << " at " << effects[i] << " dB against the effects' " << effectLevel;
  for (size_t i = 0; i < music.size(); ++i)
    EXPECT_NEAR(music[i], musicLevel, 2.0) << sound_names::kTracks[i] << " against the music's " << musicLevel;
}

TEST(SfxgenMasteringTest, SoundsOfOneFamilyAreToldApartByMoreThanPitch) {
  // The measure itself: a re-pitched copy is the same burst, and reads as one.
  const auto slime = Channels("SFX", "slime_hit1");
  ASSERT_FALSE(slime.empty());
  for (double ratio : {0.8, 1.25})
    EXPECT_GT(Similarity(FingerprintOf(slime[0]), FingerprintOf(Repitched(slime[0], ratio))), kSameBurst) << ratio;

  const std::vector<std::vector<std::string_view>> families = {
      {"player_weapon1", "player_weapon2"},
      {"slime_hit1", "slime_hit2", "slime_hit3"},
      {"fireworks_bomb1", "fireworks_bomb2", "fireworks_bomb3", "fireworks_bomb4"}};
  for (const auto& family : families) {
    std::vector<Fingerprint> prints;
    for (std::string_view name : family) {
      const auto c = Channels("SFX", name);
      ASSERT_FALSE(c.empty()) << name;
      prints.push_back(FingerprintOf(c[0]));
    }
    for (size_t i = 0; i < family.size(); ++i)
      for (size_t j = i + 1; j < family.size(); ++j) {
        const double s = Similarity(prints[i], prints[j]);
        EXPECT_LT(s, kSameBurst) << family[i] << " and " << family[j] << " sound like one burst re-pitched";
      }
  }
}

}  // namespace
