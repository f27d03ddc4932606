#pragma once
// Writes Cairo image surfaces as 8-bit RGBA PNG files with straight (not premultiplied) alpha.
#include <cairo.h>

#include <filesystem>
#include <vector>

namespace artgen {

// The surface's pixels as 8-bit RGBA rows with straight alpha (Cairo keeps premultiplied ARGB);
// fully transparent pixels are 0,0,0,0. Empty when the surface is not ARGB32.
std::vector<unsigned char> StraightRgba(cairo_surface_t* surface);

// `level` is the zlib level (review sheets use a fast one). Throws std::runtime_error when
// the file cannot be written.
void WritePng(cairo_surface_t* surface, const std::filesystem::path& file, int level = 6);

}  // namespace artgen
