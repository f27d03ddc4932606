// sfxgen OUTDIR [--verbose]: synthesises every sound effect and music loop of the game into
// OUTDIR/Sound/SFX/<name>.wav and OUTDIR/Sound/BGM/<name>.wav, plus OUTDIR/Sound/manifest.json.
// The output depends on nothing but this program: every run writes the same bytes.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sfxgen/Manifest.h"
#include "tools/sfxgen/Mastering.h"
#include "tools/sfxgen/SoundTable.h"
#include "tools/sfxgen/WavFile.h"

namespace fs = std::filesystem;
using namespace sfx;

namespace {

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

bool Write(const fs::path& root, const WavData& wav, ManifestEntry& entry) {
  Measure(wav, entry);
  const fs::path file = root / entry.path;
  if (!WriteWavFile(file.string(), wav)) {
    std::fprintf(stderr, "sfxgen: cannot write %s\n", file.string().c_str());
    return false;
  }
  return true;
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
  fs::create_directories(root / "Sound" / "SFX", error);
  if (!error) fs::create_directories(root / "Sound" / "BGM", error);
  if (error) {
    std::fprintf(stderr, "sfxgen: cannot create %s: %s\n", (root / "Sound").string().c_str(), error.message().c_str());
    return 1;
  }

  std::vector<ManifestEntry> manifest;
  for (const EffectEntry& effect : Effects()) {
    Rng rng(SeedFromName(effect.name));
    Buffer sound = effect.recipe(rng);
    const LevelReport level = FinishEffect(sound, kEffectLoudnessDb + CategoryOffsetDb(effect.category), kCeilingDb);
    ManifestEntry entry;
    entry.name = std::string(effect.name);
    entry.path = "Sound/SFX/" + entry.name + ".wav";
    entry.kind = "sfx";
    if (!Write(root, MonoWav(sound), entry)) return 1;
    if (verbose) {
      std::printf("%-28s %6.3f s  peak %6.2f  rms %6.2f  gain %+6.1f  limited %4.1f dB\n", entry.name.c_str(),
                  entry.seconds, entry.peakDb, entry.rmsDb, level.gainDb, level.reductionDb);
    }
    manifest.push_back(entry);
  }
  for (const MusicEntry& track : Music()) {
    StereoBuffer music = track.recipe();
    RotateToQuietStart(music);
    const double reduction = FinishLoop(music, kMusicLoudnessDb, kCeilingDb);
    ManifestEntry entry;
    entry.name = std::string(track.name);
    entry.path = "Sound/BGM/" + entry.name + ".wav";
    entry.kind = "bgm";
    entry.loop = true;
    if (!Write(root, StereoWav(music), entry)) return 1;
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
