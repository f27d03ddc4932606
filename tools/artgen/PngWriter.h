#pragma once
// Writes Cairo image surfaces as 8-bit RGBA PNG files with straight (not premultiplied) alpha.
#include <cairo.h>

#include <filesystem>

namespace artgen {

// `level` is the zlib level (review sheets use a fast one). Throws std::runtime_error when
// the file cannot be written.
void WritePng(cairo_surface_t* surface, const std::filesystem::path& file, int level = 6);

}  // namespace artgen
