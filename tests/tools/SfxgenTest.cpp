// The sound synthesiser's output: its codecs (16-bit WAV, Ogg Vorbis), and the files the game loads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/SoundNames.h"
#include "tools/sfxgen/OggVorbisReader.h"
#include "tools/sfxgen/OggVorbisWriter.h"
#include "tools/sfxgen/WavFile.h"

namespace {

using sfx::WavData;

TEST(SfxgenWavTest, EncodedHeaderIsCanonicalAndDecodesToTheSameSamples) {
  const WavData stereo{22050, 2, {0, -1, 32767, -32768, 1234, -4321}};
  const std::vector<uint8_t> bytes = sfx::EncodeWav(stereo);
  ASSERT_EQ(bytes.size(), 44u + 12u);
  auto u32 = [&](size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
  };
  auto u16 = [&](size_t at) { return bytes[at] | bytes[at + 1] << 8; };
  EXPECT_EQ(u32(4), 36u + 12u);     // RIFF size
  EXPECT_EQ(u16(20), 1);            // PCM
  EXPECT_EQ(u16(22), 2);            // channels
  EXPECT_EQ(u32(24), 22050u);       // sample rate
  EXPECT_EQ(u32(28), 22050u * 4u);  // bytes per second
  EXPECT_EQ(u16(32), 4);            // bytes per frame
  EXPECT_EQ(u16(34), 16);           // bits
  EXPECT_EQ(u32(40), 12u);          // data size
  EXPECT_EQ(u16(44 + 6), 0x8000);   // -32768, little-endian

  const auto decoded = sfx::DecodeWav(bytes);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->sampleRate, 22050);
  EXPECT_EQ(decoded->channels, 2);
  EXPECT_EQ(decoded->samples, stereo.samples);
  EXPECT_EQ(decoded->Frames(), 3u);
}

TEST(SfxgenWavTest, DecoderSkipsUnknownChunksAndRejectsBrokenFiles) {
  std::vector<uint8_t> bytes = sfx::EncodeWav(WavData{44100, 1, {7, -7, 300}});
  // A LIST chunk of odd size (padded) between "fmt " and "data", as editors write them.
  const std::vector<uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  std::vector<uint8_t> withList(bytes.begin(), bytes.begin() + 36);
  withList.insert(withList.end(), list.begin(), list.end());
  withList.insert(withList.end(), bytes.begin() + 36, bytes.end());
  const auto decoded = sfx::DecodeWav(withList);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->samples, (std::vector<int16_t>{7, -7, 300}));

  std::vector<uint8_t> truncated(bytes.begin(), bytes.end() - 1);
  EXPECT_FALSE(sfx::DecodeWav(truncated).has_value());
  std::vector<uint8_t> eightBit = bytes;
  eightBit[34] = 8;
  EXPECT_FALSE(sfx::DecodeWav(eightBit).has_value());
  std::vector<uint8_t> notWave = bytes;
  notWave[8] = 'X';
  EXPECT_FALSE(sfx::DecodeWav(notWave).has_value());
}

TEST(SfxgenWavTest, FloatSamplesRoundAndClampTo16Bits) {
  const struct {
    float in;
    int16_t out;
  } cases[] = {{0.0f, 0},       {1.0f, 32767}, {-1.0f, -32767}, {2.5f, 32767},
               {-3.0f, -32767}, {0.5f, 16384}, {-0.5f, -16384}, {1.0f / 32767.0f, 1}};
  for (const auto& c : cases) EXPECT_EQ(sfx::ToPcm16(c.in), c.out) << c.in;
}

// A decaying tone with a click at the very end: what a loop joint or a short effect looks like.
WavData Tone(int channels, size_t frames) {
  WavData wav{44100, channels, {}};
  for (size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / 44100.0;
    const double v = 0.5 * std::sin(2 * M_PI * 440 * t) * std::exp(-3 * t) + (i + 1 == frames ? 0.3 : 0.0);
    for (int c = 0; c < channels; ++c) wav.samples.push_back(sfx::ToPcm16(static_cast<float>(c ? -v : v)));
  }
  return wav;
}

std::vector<uint8_t> Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SfxgenOggTest, DecodesToExactlyTheFramesWrittenAndTheSameBytesEveryTime) {
  const auto dir = std::filesystem::temp_directory_path() / ("sf_ogg_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // Frame counts around the encoder's block sizes, where padding would show as extra frames.
  const struct {
    int channels;
    size_t frames;
  } cases[] = {{1, 1}, {1, 1023}, {1, 1025}, {2, 2048}, {2, 44100 + 37}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.channels) + " channels, " + std::to_string(c.frames) + " frames");
    const WavData wav = Tone(c.channels, c.frames);
    const auto a = dir / "a.ogg", b = dir / "b.ogg", other = dir / "other.ogg";
    ASSERT_TRUE(sfx::WriteOggVorbisFile(a.string(), wav, 0.3f, 7));
    ASSERT_TRUE(sfx::WriteOggVorbisFile(b.string(), wav, 0.3f, 7));
    ASSERT_TRUE(sfx::WriteOggVorbisFile(other.string(), wav, 0.3f, 8));
    EXPECT_EQ(Bytes(a), Bytes(b));
    EXPECT_NE(Bytes(a), Bytes(other));  // the serial is the one given
    const auto decoded = sfx::ReadOggVorbisFile(a.string());
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->channels, c.channels);
    EXPECT_EQ(decoded->sampleRate, 44100);
    EXPECT_EQ(decoded->Frames(), c.frames);
    if (c.frames > 1000) {
      // Lossy, but the same sound: the tone is within a few percent of full scale everywhere.
      double error = 0;
      for (size_t i = 0; i < wav.samples.size(); ++i) error += std::abs(wav.samples[i] - decoded->samples[i]);
      EXPECT_LT(error / static_cast<double>(wav.samples.size()), 0.02 * 32767);
    }
  }
  EXPECT_FALSE(sfx::WriteOggVorbisFile((dir / "x.ogg").string(), WavData{44100, 3, {1, 2, 3}}, 0.3f, 1));
  EXPECT_FALSE(sfx::WriteOggVorbisFile((dir / "missing" / "x.ogg").string(), Tone(1, 100), 0.3f, 1));
  EXPECT_FALSE(sfx::ReadOggVorbisFile((dir / "missing.ogg").string()).has_value());
  std::filesystem::remove_all(dir);
}

using sound_names::kEffects;
constexpr const auto& kMusic = sound_names::kTracks;

constexpr int kMinus1Dbfs = 29204;  // 32767 × 10^(-1/20)

using sound_names::SoundDir;

struct Levels {
  int peak = 0;
  double rms = 0.0;
};

Levels LevelsOf(const WavData& wav) {
  Levels levels;
  double sum = 0.0;
  for (int16_t s : wav.samples) {
    levels.peak = std::max(levels.peak, std::abs(static_cast<int>(s)));
    sum += static_cast<double>(s) * s;
  }
  levels.rms = wav.samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(wav.samples.size()));
  return levels;
}

TEST(SfxgenOutputTest, EveryEffectIsShortAudibleUnclippedAndStartsAndEndsSilent) {
  for (std::string_view name : kEffects) {
    SCOPED_TRACE(std::string(name));
    const auto wav = sfx::ReadOggVorbisFile((SoundDir() / "SFX" / (std::string(name) + ".ogg")).string());
    if (!wav) {
      ADD_FAILURE() << "missing or unreadable under " << SoundDir();
      continue;
    }
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->sampleRate, 44100);
    EXPECT_GT(wav->Seconds(), 0.04);
    EXPECT_LT(wav->Seconds(), 3.0);
    const Levels levels = LevelsOf(*wav);
    EXPECT_LE(levels.peak, kMinus1Dbfs);
    EXPECT_GT(levels.peak, 32767 / 8);  // louder than -18 dBFS at its peak
    EXPECT_GT(levels.rms, 32767 / 40);  // and not a lone click in silence
    // Silent edges (-40 dBFS); at the start the codec's noise from the first attack leaks into the
    // opening samples, so there it may reach -30 dBFS, still far below the attack that follows.
    EXPECT_LE(std::abs(wav->samples.front()), 1040);
    EXPECT_LE(std::abs(wav->samples.back()), 330);
  }
}

TEST(SfxgenOutputTest, EveryMusicTrackIsASeamlessStereoLoop) {
  for (std::string_view name : kMusic) {
    SCOPED_TRACE(std::string(name));
    const auto path = SoundDir() / "BGM" / (std::string(name) + ".ogg");
    const auto wav = sfx::ReadOggVorbisFile(path.string());
    if (!wav || wav->channels != 2) {
      ADD_FAILURE() << "missing, unreadable or not stereo under " << SoundDir();
      continue;
    }
    EXPECT_GE(wav->Seconds(), 30.0);
    EXPECT_LE(wav->Seconds(), 90.0);
    EXPECT_LT(std::filesystem::file_size(path), 1024u * 1024u);  // compressed: a phone install is small
    const Levels levels = LevelsOf(*wav);
    EXPECT_LE(levels.peak, kMinus1Dbfs);
    EXPECT_GT(levels.rms, 32767 / 30);
    // The step from the last frame back to the first must be no larger than the music's own
    // steps from one sample to the next: otherwise the loop clicks at its joint.
    const std::vector<int16_t>& s = wav->samples;
    for (size_t channel = 0; channel < 2; ++channel) {
      double steps = 0.0;
      for (size_t i = channel + 2; i < s.size(); i += 2) steps += std::abs(s[i] - s[i - 2]);
      const double meanStep = steps / static_cast<double>(wav->Frames() - 1);
      const int joint = std::abs(s[channel] - s[s.size() - 2 + channel]);
      EXPECT_LE(joint, 4.0 * meanStep + 100.0) << "channel " << channel;
    }
  }
}

TEST(SfxgenOutputTest, ManifestListsEveryFileWithItsExactLength) {
  std::ifstream file(SoundDir() / "manifest.json");
  ASSERT_TRUE(file.good()) << "no manifest under " << SoundDir();
  const nlohmann::json manifest = nlohmann::json::parse(file);
  const auto& files = manifest.at("files");
  EXPECT_EQ(files.size(), std::size(kEffects) + std::size(kMusic));
  for (const auto& entry : files) {
    const std::string path = entry.at("path");
    SCOPED_TRACE(path);
    const auto wav = sfx::ReadOggVorbisFile((SoundDir().parent_path() / path).string());
    if (!wav) {
      ADD_FAILURE() << "listed but unreadable";
      continue;
    }
    EXPECT_EQ(entry.at("frames").get<size_t>(), wav->Frames());
    EXPECT_NEAR(entry.at("seconds").get<double>(), wav->Seconds(), 1e-3);
    EXPECT_LE(entry.at("peakDb").get<double>(), -1.0);
    EXPECT_EQ(entry.at("channels").get<int>(), wav->channels);
  }
}

}  // namespace
