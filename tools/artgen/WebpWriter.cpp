#include "WebpWriter.h"

#include <webp/encode.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "PngWriter.h"

namespace artgen {

void WriteWebp(cairo_surface_t* surface, const std::filesystem::path& file, float quality) {
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const std::vector<unsigned char> rgba = StraightRgba(surface);
  if (rgba.empty()) throw std::runtime_error("cannot encode " + file.string() + ": not an ARGB32 image");

  WebPConfig config;
  if (!WebPConfigInit(&config)) throw std::runtime_error("cannot encode " + file.string() + ": libwebp mismatch");
  config.quality = quality;
  config.method = 4;           // the encoder's default speed/size balance
  config.alpha_quality = 100;  // outlines and soft edges stay exactly as drawn
  config.thread_level = 0;
  config.use_sharp_yuv = 1;  // flat saturated colours keep crisp edges against each other
  WebPPicture picture;
  if (!WebPPictureInit(&picture)) throw std::runtime_error("cannot encode " + file.string() + ": libwebp mismatch");
  picture.use_argb = 1;
  picture.width = w;
  picture.height = h;
  WebPMemoryWriter out;
  WebPMemoryWriterInit(&out);
  picture.writer = WebPMemoryWrite;
  picture.custom_ptr = &out;
  const bool encoded = WebPPictureImportRGBA(&picture, rgba.data(), w * 4) && WebPEncode(&config, &picture);
  const int error = picture.error_code;
  WebPPictureFree(&picture);
  if (!encoded) {
    WebPMemoryWriterClear(&out);
    throw std::runtime_error("cannot encode " + file.string() + ": libwebp error " + std::to_string(error));
  }
  std::unique_ptr<FILE, int (*)(FILE*)> fp(std::fopen(file.c_str(), "wb"), &std::fclose);
  const bool written = fp && std::fwrite(out.mem, 1, out.size, fp.get()) == out.size;
  WebPMemoryWriterClear(&out);
  if (!written) throw std::runtime_error("cannot write " + file.string() + ": " + std::strerror(errno));
}

}  // namespace artgen
