// sfxgen OUTDIR [--verbose]: synthesises every sound effect and music loop of the game into
// OUTDIR/Sound/SFX/<name>.ogg and OUTDIR/Sound/BGM/<name>.ogg (Ogg Vorbis), plus
// OUTDIR/Sound/manifest.json. The output depends on nothing but this program: every run writes the
// same bytes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sfxgen/Manifest.h"
#include "tools/sfxgen/Mastering.h"
#include "tools/sfxgen/OggVorbisReader.h"
#include "tools/sfxgen/OggVorbisWriter.h"
#include "tools/sfxgen/SoundTable.h"
#include "tools/sfxgen/WavFile.h"

namespace fs = std::filesystem;
using namespace sfx;

namespace {

// Vorbis VBR qualities: about 64 kb/s for the mono effects and 112 kb/s for the stereo loops.
constexpr float kEffectQuality = 0.3f;
constexpr float kMusicQuality = 0.3f;

WavData MonoWav(const Buffer& buffer) {
  WavData wav{kSampleRate, 1, {}};
  wav.samples.reserve(buffer.size());
  for (float s : buffer) wav.samples.push_back(ToPcm16(s));
  return wav;
}

WavData StereoWav(const StereoBuffer& music) {
  WavData wav{kSampleRate, 2, {}};
  wav.samples.reserve(music.left.size() * 2);
  for (size_t i = 0; i < music.left.size(); ++i) {
    wav.samples.push_back(ToPcm16(music.left[i]));
    wav.samples.push_back(ToPcm16(music.right[i]));
  }
  return wav;
}

int PeakOf(const WavData& wav) {
  int peak = 0;
  for (int16_t s : wav.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// Decoded peaks may reach -1 dBFS: the codec's overshoot may use the margin the mastering's
// ceiling (kCeilingDb) keeps below it, no more.
constexpr int kDecodedCeiling = 29204;
// The loudest first sample a decoded file may start with (-30 dBFS): quiet enough not to click.
constexpr int kStartLeak = 1036;

// Encodes what `master(limiterCeilingDb)` gives and measures what a player will hear: the file
// decoded again, so the levels include the codec. Vorbis overshoots sharp peaks by a decibel or
// so, and the pre-echo of a first attack can leak into the opening samples. When the decoded peak
// passes kDecodedCeiling the sound is mastered again with its limiter lower by the excess over
// kCeilingDb; when the start is not near silence, a tenth of a decibel lower (the leak follows the
// attack, but not smoothly). Only the peaks come down: the mastering makes the loudness up again,
// so the sound stays near its target. `frames` is the count mastered, which decoding must give back.
bool Write(const fs::path& root, const std::function<WavData(double)>& master, float quality, ManifestEntry& entry) {
  const fs::path file = root / entry.path;
  const double ceiling = 32767.0 * std::pow(10.0, kCeilingDb / 20.0);
  double limiterDb = kCeilingDb;
  for (int attempt = 0;; ++attempt) {
    const WavData wav = master(limiterDb);
    if (!WriteOggVorbisFile(file.string(), wav, quality, SeedFromName(entry.name))) {
      std::fprintf(stderr, "sfxgen: cannot write %s\n", file.string().c_str());
      return false;
    }
    const std::optional<WavData> decoded = ReadOggVorbisFile(file.string());
    if (!decoded || decoded->Frames() != wav.Frames()) {
      std::fprintf(stderr, "sfxgen: %s does not decode to its %zu frames\n", file.string().c_str(), wav.Frames());
      return false;
    }
    const int peak = PeakOf(*decoded);
    const bool quietStart =
        decoded->samples.empty() || std::abs(static_cast<int>(decoded->samples.front())) <= kStartLeak;
    if ((peak <= kDecodedCeiling && quietStart) || attempt == 9) {
      Measure(*decoded, entry);
      entry.frames = wav.Frames();
      return true;
    }
    limiterDb -= peak > kDecodedCeiling ? 20.0 * std::log10(peak / ceiling) : 0.1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3 || (argc == 3 && std::string_view(argv[2]) != "--verbose")) {
    std::fprintf(stderr, "usage: sfxgen OUTDIR [--verbose]\n");
    return 2;
  }
  const bool verbose = argc == 3;
  const fs::path root = argv[1];
  std::error_code error;
  // The two folders hold nothing but this program's output: files of an older format go too.
  fs::remove_all(root / "Sound" / "SFX", error);
  if (!error) fs::remove_all(root / "Sound" / "BGM", error);
  if (!error) fs::create_directories(root / "Sound" / "SFX", error);
  if (!error) fs::create_directories(root / "Sound" / "BGM", error);
  if (error) {
    std::fprintf(stderr, "sfxgen: cannot create %s: %s\n", (root / "Sound").string().c_str(), error.message().c_str());
    return 1;
  }

  std::vector<ManifestEntry> manifest;
  for (const EffectEntry& effect : Effects()) {
    Rng rng(SeedFromName(effect.name));
    const Buffer raw = effect.recipe(rng);
    LevelReport level{};
    const auto master = [&](double ceilingDb) {
      Buffer sound = raw;
      level = FinishEffect(sound, kEffectLoudnessDb + CategoryOffsetDb(effect.category), ceilingDb);
      return MonoWav(sound);
    };
    ManifestEntry entry;
    entry.name = std::string(effect.name);
    entry.path = "Sound/SFX/" + entry.name + ".ogg";
    entry.kind = "sfx";
    if (!Write(root, master, kEffectQuality, entry)) return 1;
    if (verbose) {
      std::printf("%-28s %6.3f s  peak %6.2f  rms %6.2f  gain %+6.1f  limited %4.1f dB\n", entry.name.c_str(),
                  entry.seconds, entry.peakDb, entry.rmsDb, level.gainDb, level.reductionDb);
    }
    manifest.push_back(entry);
  }
  for (const MusicEntry& track : Music()) {
    StereoBuffer raw = track.recipe();
    RotateToQuietStart(raw);
    double reduction = 0;
    const auto master = [&](double ceilingDb) {
      StereoBuffer music = raw;
      reduction = FinishLoop(music, kMusicLoudnessDb, ceilingDb);
      return StereoWav(music);
    };
    ManifestEntry entry;
    entry.name = std::string(track.name);
    entry.path = "Sound/BGM/" + entry.name + ".ogg";
    entry.kind = "bgm";
    entry.loop = true;
    if (!Write(root, master, kMusicQuality, entry)) return 1;
    if (verbose) {
      std::printf("%-28s %6.3f s  peak %6.2f  rms %6.2f  loop, limited %4.1f dB\n", entry.name.c_str(), entry.seconds,
                  entry.peakDb, entry.rmsDb, reduction);
    }
    manifest.push_back(entry);
  }

  std::ofstream json(root / "Sound" / "manifest.json", std::ios::trunc);
  json << ManifestJson(manifest);
  if (!json) {
    std::fprintf(stderr, "sfxgen: cannot write the manifest\n");
    return 1;
  }
  std::printf("sfxgen: %zu effects and %zu music loops in %s\n", Effects().size(), Music().size(),
              (root / "Sound").string().c_str());
  return 0;
}
