#pragma once
// Reads an Ogg Vorbis file back into 16-bit samples through libvorbisfile. Header-only so that the
// game's tests can check what the generator wrote without linking the generator.
#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "tools/sfxgen/WavFile.h"

namespace sfx {

inline std::optional<WavData> ReadOggVorbisFile(const std::string& path) {
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) return std::nullopt;
  const vorbis_info* info = ov_info(&vf, -1);
  WavData wav;
  wav.sampleRate = static_cast<int>(info->rate);
  wav.channels = info->channels;
  const ogg_int64_t total = ov_pcm_total(&vf, -1);
  if (total > 0) wav.samples.reserve(static_cast<size_t>(total) * static_cast<size_t>(wav.channels));
  char buffer[8192];
  int section = 0;
  for (;;) {
    const long got = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section);
    if (got < 0) {
      ov_clear(&vf);
      return std::nullopt;
    }
    if (got == 0) break;
    for (long i = 0; i + 1 < got; i += 2)
      wav.samples.push_back(
          static_cast<int16_t>(static_cast<uint16_t>(static_cast<unsigned char>(buffer[i])) |
                               static_cast<uint16_t>(static_cast<unsigned char>(buffer[i + 1]) << 8)));
  }
  ov_clear(&vf);
  return wav;
}

}  // namespace sfx
