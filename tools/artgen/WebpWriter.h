#pragma once
// Writes Cairo image surfaces as lossy WebP with a lossless alpha plane (libwebp): what the game
// ships its atlas pages as. Colour at `quality` (0..100), alpha exact, so every sprite keeps its
// outline; the encoder runs on one thread, so the same picture gives the same bytes on every run.
#include <cairo.h>

#include <filesystem>

namespace artgen {

// Throws std::runtime_error when the picture cannot be encoded or the file cannot be written.
void WriteWebp(cairo_surface_t* surface, const std::filesystem::path& file, float quality = 90);

}  // namespace artgen
