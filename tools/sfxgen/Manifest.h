#pragma once
// Sound/manifest.json: every written file with its length and levels, measured on the file's
// samples as a decoder returns them.
#include <string>
#include <vector>

#include "tools/sfxgen/WavFile.h"

namespace sfx {

struct ManifestEntry {
  std::string name;  // the name the game plays it by
  std::string path;  // relative to the output folder, e.g. "Sound/SFX/ui_click.ogg"
  std::string kind;  // "sfx" or "bgm"
  int channels = 1;
  int sampleRate = 0;
  size_t frames = 0;  // samples per channel; a decoder must return exactly these
  double seconds = 0.0;
  double peakDb = 0.0;  // dBFS of the largest sample
  double rmsDb = 0.0;   // dBFS RMS over the whole file, all channels
  bool loop = false;
};

// Fills channels, rate, length and levels from the samples.
void Measure(const WavData& wav, ManifestEntry& entry);
std::string ManifestJson(const std::vector<ManifestEntry>& entries);

}  // namespace sfx
