/*
 * Encodes a Cairo image surface as a PNG in two steps: the premultiplied pixels become a tightly
 * packed straight-alpha buffer, which libpng then writes row by row. An empty buffer is the signal
 * for an unusable surface, and it is turned into an exception before the output file is opened, so
 * an existing file is not truncated in that case.
 */
#include "PngWriter.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace artgen {

std::vector<unsigned char> StraightRgba(cairo_surface_t* surface) {
  // Pending drawing must reach the pixel memory before it is read directly.
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  if (!data || cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) return {};
  std::vector<unsigned char> out(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    // Stride is in bytes and may exceed w * 4, so source rows are found by stride while output
    // rows are packed.
    const auto* src = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
    unsigned char* row = &out[static_cast<size_t>(y) * w * 4];
    for (int x = 0; x < w; ++x) {
      std::uint32_t p = src[x];
      unsigned a = p >> 24, r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
      unsigned char* d = &row[static_cast<size_t>(x) * 4];
      if (a == 0) {
        d[0] = d[1] = d[2] = d[3] = 0;
      } else {
        // Adding a / 2 rounds to nearest: r = 64 at a = 128 gives (16320 + 64) / 128 = 128.
        // Premultiplied channels never exceed a, so the result stays within 255.
        d[0] = static_cast<unsigned char>((r * 255 + a / 2) / a);
        d[1] = static_cast<unsigned char>((g * 255 + a / 2) / a);
        d[2] = static_cast<unsigned char>((b * 255 + a / 2) / a);
        d[3] = static_cast<unsigned char>(a);
      }
    }
  }
  return out;
}

void WritePng(cairo_surface_t* surface, const std::filesystem::path& file, int level) {
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const std::vector<unsigned char> rgba = StraightRgba(surface);
  if (rgba.empty()) throw std::runtime_error("cannot encode " + file.string() + ": not an ARGB32 image");

  // The smart pointer closes the file on every way out, including the throws below.
  std::unique_ptr<FILE, int (*)(FILE*)> fp(std::fopen(file.c_str(), "wb"), &std::fclose);
  if (!fp) throw std::runtime_error("cannot write " + file.string() + ": " + std::strerror(errno));
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error("cannot encode " + file.string() + ": out of memory");
  }
  // libpng reports errors by jumping back here. The buffer and file handle are created before this
  // point, so the jump skips no destructors and the throw releases both.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("cannot encode " + file.string());
  }
  png_init_io(png, fp.get());
  // Flat art compresses well with the cheap filters, which keeps the build fast.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB | PNG_FILTER_UP);
  png_set_compression_level(png, level);
  png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGB_ALPHA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  for (int y = 0; y < h; ++y) png_write_row(png, &rgba[static_cast<size_t>(y) * w * 4]);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
}

}  // namespace artgen
