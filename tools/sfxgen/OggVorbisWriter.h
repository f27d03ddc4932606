#pragma once
// Ogg Vorbis encoding of the generated sounds through libvorbisenc. The stream's serial number is
// given (not random) and the encoder runs on one thread, so the same samples give the same bytes on
// every run. The last page's granule position is the exact frame count, so a decoder returns as
// many frames as were written and a loop played back to back stays sample-exact.
#include <cstdint>
#include <string>

#include "tools/sfxgen/WavFile.h"

namespace sfx {

// `quality` is libvorbisenc's VBR quality, -0.1 (smallest) .. 1.0 (best); 0.3 is about 96 kb/s stereo.
// False when the encoder refuses the format or the file cannot be written.
bool WriteOggVorbisFile(const std::string& path, const WavData& wav, float quality, std::uint32_t serial);

}  // namespace sfx
