#pragma once
// Fonts and glyph images for Text, shared by every text in the process.
//
// A face is one font file at one pixel size with one outline width (SDL_ttf's outline stroke).
// Glyph metrics are read per (face, code point); glyph images are rasterised once, white with the
// glyph's coverage as alpha (texts tint them by vertex colour), into shared 1024 x 1024 pages. Texts
// keep (face, code point) keys, never images, so text that changes every frame (count-ups, timers)
// reuses the same few glyphs instead of growing a cache of whole strings. When more than kMaxPages
// pages exist, Trim (called between frames) drops every image; they are rasterised again on demand.
//
// Font names: a path, or a short name looked up as NAME.ttf in the font folder ("DejaVuSans-Bold",
// "NanumGothicBold"): the fonts the game bundles, never the system's. The folder defaults to
// $SF_ASSET_DIR/fonts, else "assets/fonts"; the program points it beside itself. A code point the
// face lacks is taken from the first fallback font that has it (Nanum Gothic Bold for Hangul, DejaVu
// Sans Bold for Latin).
// Main thread only. Works without a display (TTF_Init needs none).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf names it so

namespace eng {

class Texture;

class GlyphCache {
 public:
  static constexpr int kPageSize = 1024;  // glyph page edge, pixels
  static constexpr int kMaxPages = 8;     // more than this and Trim drops every image
  static constexpr int kPadding = 1;      // transparent pixels around each glyph image

  struct FaceMetrics {
    int ascent = 0;   // baseline to top, pixels (of the face without outline)
    int descent = 0;  // baseline to bottom, negative
    int height = 0;
    int lineSkip = 0;  // baseline to baseline
  };
  struct Glyph {
    int advance = 0;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool provided = false;  // the font has it (else it draws the font's missing-glyph box)
    // Image, once rasterised (page -1: none yet, or the glyph has no ink).
    int page = -1;
    int x = 0, y = 0, w = 0, h = 0;  // within the page, pixels, y down
    Vec2 offset;                     // image top-left relative to the pen on the baseline, pixels, y up
    bool rasterised = false;
  };

  static GlyphCache& Instance();
  ~GlyphCache();

  // Path of a font name (see the top); the name itself when it is a path or unknown.
  static std::string ResolveFont(std::string_view nameOrPath);
  // The folder short font names are looked up in. Set it before the first text is laid out: faces
  // already open stay as they are.
  static void SetFontDir(std::string dir);
  static const std::string& FontDir();

  // Face id, or -1 when the file cannot be opened (logged once per font).
  int Face(std::string_view font, int pixelSize, int outline = 0);
  // The same font and size with another outline width.
  int WithOutline(int face, int outline);
  // `face` if it has the code point, else the first fallback face that has it (else `face`).
  int FaceFor(int face, char32_t cp);
  const FaceMetrics& Metrics(int face) const;
  int pixelSize(int face) const;
  // Metrics of a glyph (no image is made).
  const Glyph& Get(int face, char32_t cp);
  // The glyph with its image rasterised (page -1 when it has no ink, e.g. a space).
  const Glyph& Image(int face, char32_t cp);
  int Kerning(int face, char32_t previous, char32_t cp);
  // The texture of a page (valid until the next Trim that drops images).
  const Texture* PageTexture(int page) const;
  // Re-uploads pages that gained glyphs since the last call (before they are drawn).
  void Commit();

  // Between frames: drops every image when more than kMaxPages pages exist.
  void Trim();
  // Drops every image now.
  void DropImages();

  int glyphImageCount() const;  // rasterised glyphs with an image
  int pageCount() const { return static_cast<int>(pages_.size()); }
  int faceCount() const { return static_cast<int>(faces_.size()); }

 private:
  GlyphCache();
  struct FaceData {
    std::string path;
    int size = 0;
    int outline = 0;
    TTF_Font* font = nullptr;
    FaceMetrics metrics;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<char32_t, int> fallbackFor;  // code points this face lacks → face that has them
  };
  struct Page {
    std::unique_ptr<Texture> texture;
    int shelfX = 0, shelfY = 0, shelfH = 0;
    bool dirty = false;
  };
  Glyph& Entry(int face, char32_t cp);
  bool Place(int w, int h, int& page, int& x, int& y);

  std::vector<std::unique_ptr<FaceData>> faces_;
  std::map<std::tuple<std::string, int, int>, int> faceIds_;
  std::vector<Page> pages_;
  std::vector<std::string> failedFonts_;
  bool ttfReady_ = false;
};

}  // namespace eng
