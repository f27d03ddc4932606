#pragma once
// Encodes one atlas page as WebP (libwebp), with nothing of Cairo, so the choices it makes can be
// tested on small pictures. The alpha plane is always exact, so every sprite keeps its outline.
//
// The colour is lossy at the lowest quality of a range whose worst 8 x 8 pixel block is no worse
// than at the range's best quality (within kWorstBlockSlack): most pages lose nothing visible a
// few steps down, but on some a straight edge between strong colours breaks into a row of blocks
// at one quality and not at the next, and that block is what a player would see. The result is
// then compared with a lossless encoding and the smaller is kept: pages of flat colour and hard
// outlines are often smaller lossless, and then exact too. Each encoder runs on one thread, so the
// same pixels give the same bytes on every run, and calls on different pages may run at once.
#include <cstdint>
#include <vector>

namespace artgen {

// Lossy qualities (0..100) a page may be encoded at.
struct WebpQuality {
  float best = 90;    // the reference: no block of the page may come out worse than here
  float lowest = 85;  // the lowest tried (in steps of one up to `best`)
};

// How much worse than at `best` the worst block may be (its mean error, as a factor).
constexpr double kWorstBlockSlack = 1.05;

struct WebpPage {
  std::vector<std::uint8_t> bytes;
  bool lossless = false;  // lossless was smaller than the lossy encoding
  float quality = 0;      // the lossy quality chosen (also when lossless won)
};

// `rgba` holds w x h pixels, 8-bit straight RGBA rows. Throws std::invalid_argument when the
// pixels do not fill w x h, std::runtime_error when libwebp refuses the picture.
WebpPage EncodeWebpPage(const std::vector<unsigned char>& rgba, int w, int h, const WebpQuality& quality);

// The mean colour error (0..255, each pixel weighted by its alpha) of the worst 8 x 8 block of
// `decoded` against `rgba`, blocks taken every 4 pixels; 0 for a picture smaller than a block.
double WorstBlockError(const std::vector<unsigned char>& rgba, const std::vector<unsigned char>& decoded, int w, int h);

}  // namespace artgen
