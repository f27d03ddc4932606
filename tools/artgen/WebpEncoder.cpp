/*
 * Encodes RGBA pixels through libwebp into memory, decodes the result and measures its colour
 * error, then picks one encoding from those figures. EncodeWebpPage drives the rest: its first
 * encoding sets both the size to beat and the error limit, a search from the lowest quality
 * upwards looks for a smaller lossy one, and a lossless encoding is compared last. Nothing is kept
 * between calls.
 */
#include "WebpEncoder.h"

#include <webp/decode.h>
#include <webp/encode.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace artgen {
namespace {

// The step is half a block, so neighbouring blocks overlap and damage split by one block's edge
// falls inside another.
constexpr int kBlock = 8, kBlockStep = 4;

// One encoding of the picture: lossless, or lossy colour at `quality` with exact alpha.
std::vector<std::uint8_t> Encode(const std::vector<unsigned char>& rgba, int w, int h, float quality, bool lossless) {
  WebPConfig config;
  if (!WebPConfigInit(&config)) throw std::runtime_error("libwebp version mismatch");
  config.thread_level = 0;
  if (lossless) {
    // The slowest, smallest setting: a page is encoded once per change of the art.
    config.lossless = 1;
    // For lossless output libwebp reads quality as compression effort, so 100 costs time and no
    // fidelity; the `quality` argument is unused on this path.
    config.quality = 100;
    config.method = 6;
  } else {
    config.quality = quality;
    config.method = 4;
    config.use_sharp_yuv = 1;    // flat saturated colours keep crisp edges against each other
    config.alpha_quality = 100;  // outlines and soft edges stay exactly as drawn
    config.alpha_filtering = 2;  // the best predictor per alpha row: smaller, still lossless
  }
  WebPPicture picture;
  if (!WebPPictureInit(&picture)) throw std::runtime_error("libwebp version mismatch");
  // Keeps the pixels as ARGB; importing them as YUV would lose colour detail before the lossless
  // coder saw it.
  picture.use_argb = 1;
  picture.width = w;
  picture.height = h;
  WebPMemoryWriter out;
  WebPMemoryWriterInit(&out);
  picture.writer = WebPMemoryWrite;
  picture.custom_ptr = &out;
  const bool encoded = WebPPictureImportRGBA(&picture, rgba.data(), w * 4) && WebPEncode(&config, &picture);
  // The code is saved here and thrown only after the picture and the writer's memory have been
  // released.
  const int error = picture.error_code;
  WebPPictureFree(&picture);
  std::vector<std::uint8_t> bytes;
  if (encoded) bytes.assign(out.mem, out.mem + out.size);
  WebPMemoryWriterClear(&out);
  if (!encoded) throw std::runtime_error("libwebp error " + std::to_string(error));
  return bytes;
}

std::vector<unsigned char> Decode(const std::vector<std::uint8_t>& bytes, int w, int h) {
  int dw = 0, dh = 0;
  std::uint8_t* data = WebPDecodeRGBA(bytes.data(), bytes.size(), &dw, &dh);
  std::vector<unsigned char> out;
  // A failed decode and a wrong size both leave `out` empty, so the one check after the free
  // covers both.
  if (data && dw == w && dh == h) out.assign(data, data + static_cast<size_t>(w) * h * 4);
  WebPFree(data);
  if (out.empty()) throw std::runtime_error("libwebp cannot decode its own encoding");
  return out;
}

}  // namespace

double WorstBlockError(const std::vector<unsigned char>& rgba, const std::vector<unsigned char>& decoded, int w,
                       int h) {
  // Each pixel's alpha-weighted error first, then sums over blocks.
  std::vector<double> error(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < error.size(); ++i) {
    int sum = 0;
    for (size_t c = 0; c < 3; ++c) sum += std::abs(decoded[i * 4 + c] - rgba[i * 4 + c]);
    // Weighting by the source alpha makes colour under fully transparent pixels count for nothing.
    // An opaque pixel 30 off in one channel scores 30 / 3 = 10, and about 5 at alpha 128.
    error[i] = sum * (rgba[i * 4 + 3] / 255.0) / 3;
  }
  double worst = 0;
  for (int by = 0; by + kBlock <= h; by += kBlockStep)
    for (int bx = 0; bx + kBlock <= w; bx += kBlockStep) {
      double sum = 0;
      for (int y = by; y < by + kBlock; ++y)
        for (int x = bx; x < bx + kBlock; ++x) sum += error[static_cast<size_t>(y) * w + x];
      worst = std::max(worst, sum / (kBlock * kBlock));
    }
  return worst;
}

WebpPage EncodeWebpPage(const std::vector<unsigned char>& rgba, int w, int h, const WebpQuality& quality) {
  // Encode hands libwebp a bare pointer and a stride, so the buffer's length has to be proven
  // here.
  if (w <= 0 || h <= 0 || rgba.size() != static_cast<size_t>(w) * h * 4)
    throw std::invalid_argument("a page of " + std::to_string(w) + " x " + std::to_string(h) + " px does not hold " +
                                std::to_string(rgba.size()) + " bytes of RGBA");
  WebpPage page{Encode(rgba, w, h, quality.best, false), false, quality.best};
  const double allowed = WorstBlockError(rgba, Decode(page.bytes, w, h), w, h) * kWorstBlockSlack;
  // Stops at the first quality that passes. With the defaults it tries 85 to 89; 90 is already in
  // `page`, which stays the choice when none passes.
  for (float q = quality.lowest; q < quality.best; q += 1) {
    std::vector<std::uint8_t> bytes = Encode(rgba, w, h, q, false);
    // Size is tested first because it is cheap and spares a decode.
    if (bytes.size() < page.bytes.size() && WorstBlockError(rgba, Decode(bytes, w, h), w, h) <= allowed) {
      page = {std::move(bytes), false, q};
      break;
    }
  }
  std::vector<std::uint8_t> exact = Encode(rgba, w, h, quality.best, true);
  // A tie goes to lossless, which is exact for the same bytes.
  if (exact.size() <= page.bytes.size()) {
    page.bytes = std::move(exact);
    page.lossless = true;
  }
  return page;
}

}  // namespace artgen
