// The atlas page encoder keeps the smaller of its lossy and lossless encodings, and the alpha
// plane comes back exactly from either, so no sprite's outline or soft edge changes.
#include <gtest/gtest.h>
#include <webp/decode.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "tools/artgen/WebpEncoder.h"

namespace {

// Paints small synthetic pages in memory, encodes them, decodes the bytes again with libwebp and
// compares pixels. FlatDisc() and NoisyRamp() supply opposite inputs, one that should end lossless
// and one that should end lossy, so the tests can steer the encoder's choice through the art
// alone. Decode() closes the round trip, and WorstBlockError() is first checked on hand-made
// blocks, then used to judge a lowered quality.
constexpr int kSide = 96;

struct Rgba {
  std::vector<unsigned char> pixels = std::vector<unsigned char>(kSide * kSide * 4, 0);
  // Rows run top down with four bytes a pixel, so At(1, 2) is byte (2 * 96 + 1) * 4 = 772. There
  // is no bounds check: x and y must stay within 0..95.
  unsigned char* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * kSide + x) * 4]; }
};

// A flat yellow disc with a dark outline and a one-pixel soft rim on transparency: sprite art.
Rgba FlatDisc() {
  Rgba p;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      // 47.5 is the middle of 0..95, which keeps the disc symmetric. Along row 47, x = 83 (d about
      // 35.5) is yellow, x = 84 (36.5) opaque outline, x = 88 (40.5) half-transparent outline, and
      // x = 89 (41.5) stays all zero.
      const double d = std::hypot(x - 47.5, y - 47.5);
      unsigned char* px = p.At(x, y);
      if (d > 41) continue;
      const bool outline = d > 36;
      px[0] = outline ? 40 : 250;
      px[1] = outline ? 30 : 200;
      px[2] = outline ? 50 : 40;
      px[3] = d > 40 ? 128 : 255;
    }
  return p;
}

// Smooth colour under fine noise, with an alpha ramp: nothing a lossless coder predicts well.
Rgba NoisyRamp() {
  Rgba p;
  // The fixed seed makes the noise, and so the encoder's choice, the same on every run.
  std::uint32_t state = 12345;
  auto noise = [&] {
    state = state * 1664525u + 1013904223u;
    return static_cast<int>(state >> 27) - 16;  // -16..15
  };
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      unsigned char* px = p.At(x, y);
      px[0] = static_cast<unsigned char>(std::clamp(x * 2 + 30 + noise(), 0, 255));
      px[1] = static_cast<unsigned char>(std::clamp(y * 2 + 30 + noise(), 0, 255));
      px[2] = static_cast<unsigned char>(std::clamp(120 + noise(), 0, 255));
      // Runs from 64 to 254, so every pixel is at least partly visible and its colour counts.
      px[3] = static_cast<unsigned char>(std::min(255, 64 + x * 2));
    }
  return p;
}

std::vector<unsigned char> Decode(const std::vector<std::uint8_t>& bytes) {
  int w = 0, h = 0;
  std::uint8_t* data = WebPDecodeRGBA(bytes.data(), bytes.size(), &w, &h);
  std::vector<unsigned char> out;
  // A failed decode or a wrong size leaves the result empty, which the callers' size assertions
  // then report.
  if (data && w == kSide && h == kSide) out.assign(data, data + static_cast<size_t>(w) * h * 4);
  WebPFree(data);
  return out;
}

TEST(WebpEncoderTest, FlatArtIsKeptLosslessAndDecodesExactly) {
  const Rgba art = FlatDisc();
  const artgen::WebpPage page = artgen::EncodeWebpPage(art.pixels, kSide, kSide, {90, 85});
  EXPECT_TRUE(page.lossless);
  const std::vector<unsigned char> back = Decode(page.bytes);
  ASSERT_EQ(back.size(), art.pixels.size());
  for (size_t i = 0; i < back.size(); i += 4) {
    ASSERT_EQ(back[i + 3], art.pixels[i + 3]) << "alpha at pixel " << i / 4;
    if (art.pixels[i + 3] == 0) continue;  // the colour of a transparent pixel is never seen
    for (size_t c = 0; c < 3; ++c) ASSERT_EQ(back[i + c], art.pixels[i + c]) << "channel " << c << " at " << i / 4;
  }
}

TEST(WebpEncoderTest, NoisyArtIsLossyWithExactAlpha) {
  const Rgba art = NoisyRamp();
  const artgen::WebpPage page = artgen::EncodeWebpPage(art.pixels, kSide, kSide, {90, 90});
  EXPECT_FALSE(page.lossless);
  const std::vector<unsigned char> back = Decode(page.bytes);
  ASSERT_EQ(back.size(), art.pixels.size());
  for (size_t i = 3; i < back.size(); i += 4) ASSERT_EQ(back[i], art.pixels[i]) << "alpha at pixel " << i / 4;
}

TEST(WebpEncoderTest, WorstBlockErrorIsTheMeanOfTheWorstBlockWeightedByAlpha) {
  const Rgba art = FlatDisc();
  EXPECT_EQ(artgen::WorstBlockError(art.pixels, art.pixels, kSide, kSide), 0);
  struct Case {
    unsigned char alpha;
    int error;     // added to every colour channel of one 8 x 8 block
    double worst;  // what the whole picture scores
  };
  // The expected score is error * alpha / 255: 30 * 51 / 255 = 6, and a fully transparent block
  // scores 0 however wrong its colour.
  for (const Case& c : {Case{255, 30, 30}, Case{255, 8, 8}, Case{51, 30, 6}, Case{0, 30, 0}}) {
    Rgba original, decoded;
    for (size_t i = 3; i < original.pixels.size(); i += 4) original.pixels[i] = decoded.pixels[i] = c.alpha;
    // Both ranges start at multiples of 8, so the error fills one grid block. Averaged over all
    // 144 blocks, 30 would shrink to about 0.2.
    for (int y = 40; y < 48; ++y)
      for (int x = 16; x < 24; ++x)
        for (int k = 0; k < 3; ++k) decoded.At(x, y)[k] = static_cast<unsigned char>(c.error);
    EXPECT_NEAR(artgen::WorstBlockError(original.pixels, decoded.pixels, kSide, kSide), c.worst, 1e-9)
        << "alpha " << int{c.alpha} << ", error " << c.error;
  }
}

TEST(WebpEncoderTest, LowerQualityIsTakenOnlyWithoutAWorseBlock) {
  const Rgba art = NoisyRamp();
  const artgen::WebpPage reference = artgen::EncodeWebpPage(art.pixels, kSide, kSide, {90, 90});
  const artgen::WebpPage page = artgen::EncodeWebpPage(art.pixels, kSide, kSide, {90, 70});
  // The quality and size comparisons below only mean something between two lossy pages.
  ASSERT_FALSE(reference.lossless);
  ASSERT_FALSE(page.lossless);
  EXPECT_EQ(reference.quality, 90);
  EXPECT_GE(page.quality, 70);
  EXPECT_LT(page.quality, 90) << "some lower quality keeps the noise as well as 90 does";
  EXPECT_LT(page.bytes.size(), reference.bytes.size());
  // The limit scales with the damage quality 90 itself does to this art, not with a fixed number.
  const double allowed =
      artgen::WorstBlockError(art.pixels, Decode(reference.bytes), kSide, kSide) * artgen::kWorstBlockSlack;
  EXPECT_LE(artgen::WorstBlockError(art.pixels, Decode(page.bytes), kSide, kSide), allowed);
}

TEST(WebpEncoderTest, PixelsThatDoNotFillThePageAreRefused) {
  const Rgba art = FlatDisc();
  // The buffer holds 96 * 96 * 4 = 36864 bytes, but 97 rows need 37248.
  EXPECT_THROW(artgen::EncodeWebpPage(art.pixels, kSide, kSide + 1, {90, 85}), std::invalid_argument);
  EXPECT_THROW(artgen::EncodeWebpPage(art.pixels, 0, 0, {90, 85}), std::invalid_argument);
}

}  // namespace
