#pragma once
// Writes atlas pages as WebP files: what the game ships its atlas pages as. Alpha is exact; the
// colour is lossy within the given qualities or lossless, whichever is smaller (WebpEncoder.h);
// the same picture gives the same bytes on every run.
#include <filesystem>
#include <vector>

#include "WebpEncoder.h"

namespace artgen {

// `rgba` holds w x h pixels as 8-bit straight RGBA rows (PngWriter.h's StraightRgba). Touches
// nothing but its arguments, so pages may be written on several threads at once. Throws
// std::runtime_error when the picture cannot be encoded or the file cannot be written.
void WriteWebp(const std::vector<unsigned char>& rgba, int w, int h, const std::filesystem::path& file,
               const WebpQuality& quality);

}  // namespace artgen
