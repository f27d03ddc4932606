/*
 * Opens fonts and turns their glyphs into images packed on shared pages. Face hands out ids that
 * index faces_; Get fills a glyph's metrics through Entry on first use, and Image renders, crops
 * and copies its picture into room reserved by Place. Written pages stay dirty until Commit, which
 * has to follow the frame's Image calls and precede drawing. DropImages clears pages and image
 * state but keeps faces, ids and metrics.
 */
#include "engine/ui/GlyphCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace eng {
namespace {

constexpr const char* kFallbacks[] = {"NanumGothicBold", "DejaVuSans-Bold"};

// The environment is read once, on the first call, and an empty variable counts as unset.
// SetFontDir assigns through the returned reference.
std::string& FontDirectory() {
  static std::string dir = [] {
    const char* env = std::getenv("SF_ASSET_DIR");
    return (std::filesystem::path(env && *env ? env : "assets") / "fonts").string();
  }();
  return dir;
}

// Includes the no-break space (0xA0) and the ideographic space (0x3000). Blanks skip the fallback
// search and never get an image.
bool IsBlank(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == 0xA0 || cp == 0x3000 || cp == U'\n'; }

}  // namespace

GlyphCache& GlyphCache::Instance() {
  static GlyphCache cache;
  return cache;
}

GlyphCache::GlyphCache() {
  ttfReady_ = TTF_Init() == 0;  // counted: our reference keeps SDL_ttf up while fonts are open
  if (!ttfReady_) Log::Error("TTF_Init failed: {}", TTF_GetError());
}

GlyphCache::~GlyphCache() {
  for (auto& f : faces_)
    if (f->font) TTF_CloseFont(f->font);
  faces_.clear();
  pages_.clear();
  if (ttfReady_) TTF_Quit();
}

std::string GlyphCache::ResolveFont(std::string_view name) {
  std::string n(name);
  if (n.find('/') != std::string::npos || n.ends_with(".ttf") || n.ends_with(".otf")) return n;
  std::filesystem::path p = std::filesystem::path(FontDirectory()) / (n + ".ttf");
  // The error_code overload keeps a failed file check from throwing; the bare name is then
  // returned.
  std::error_code ec;
  return std::filesystem::exists(p, ec) ? p.string() : n;
}

void GlyphCache::SetFontDir(std::string dir) { FontDirectory() = std::move(dir); }
const std::string& GlyphCache::FontDir() { return FontDirectory(); }

int GlyphCache::Face(std::string_view font, int pixelSize, int outline) {
  if (!ttfReady_ || pixelSize <= 0) return -1;
  const std::string path = ResolveFont(font);
  outline = std::max(0, outline);
  // The key holds the resolved path, so a short name and the full path it resolves to share one
  // face.
  const auto key = std::make_tuple(path, pixelSize, outline);
  if (auto it = faceIds_.find(key); it != faceIds_.end()) return it->second;
  // Failure is remembered by path alone: after one size fails, sizes not yet open return -1
  // without another try or log line.
  if (std::find(failedFonts_.begin(), failedFonts_.end(), path) != failedFonts_.end()) return -1;
  TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
  if (!f) {
    Log::Error("font '{}' cannot be opened ({}): texts using it draw nothing", path, TTF_GetError());
    failedFonts_.push_back(path);
    return -1;
  }
  TTF_SetFontKerning(f, 1);
  auto data = std::make_unique<FaceData>();
  data->path = path;
  data->size = pixelSize;
  data->outline = outline;
  data->font = f;
  // Metrics are those of the face without outline: an outline only thickens the same layout.
  data->metrics = {TTF_FontAscent(f), TTF_FontDescent(f), TTF_FontHeight(f), TTF_FontLineSkip(f)};
  if (outline > 0) TTF_SetFontOutline(f, outline);
  faces_.push_back(std::move(data));
  // Ids are indices into faces_, which only grows until destruction, so callers can keep them.
  const int id = static_cast<int>(faces_.size()) - 1;
  faceIds_[key] = id;
  return id;
}

int GlyphCache::WithOutline(int face, int outline) {
  if (face < 0) return -1;
  const FaceData& f = *faces_[static_cast<std::size_t>(face)];
  return Face(f.path, f.size, outline);
}

// Stores the answer for each non-blank code point, even when it is `face` itself, so the fonts are
// searched once per face and character.
int GlyphCache::FaceFor(int face, char32_t cp) {
  if (face < 0 || IsBlank(cp)) return face;
  FaceData& f = *faces_[static_cast<std::size_t>(face)];
  if (auto it = f.fallbackFor.find(cp); it != f.fallbackFor.end()) return it->second;
  int found = face;
  if (!Get(face, cp).provided) {
    for (const char* name : kFallbacks) {
      // Same size and outline, so the borrowed glyph matches its neighbours. Face may append to
      // faces_, but f stays valid because each FaceData has its own unique_ptr.
      const int alt = Face(name, f.size, f.outline);
      if (alt >= 0 && alt != face && Get(alt, cp).provided) {
        found = alt;
        break;
      }
    }
  }
  faces_[static_cast<std::size_t>(face)]->fallbackFor[cp] = found;
  return found;
}

const GlyphCache::FaceMetrics& GlyphCache::Metrics(int face) const {
  static const FaceMetrics none;
  return face < 0 ? none : faces_[static_cast<std::size_t>(face)]->metrics;
}

int GlyphCache::pixelSize(int face) const { return face < 0 ? 0 : faces_[static_cast<std::size_t>(face)]->size; }

GlyphCache::Glyph& GlyphCache::Entry(int face, char32_t cp) {
  FaceData& f = *faces_[static_cast<std::size_t>(face)];
  // References into an unordered_map survive rehashing, so glyphs already handed out stay valid as
  // more are added.
  auto [it, inserted] = f.glyphs.try_emplace(cp);
  Glyph& g = it->second;
  if (inserted) {
    g.provided = TTF_GlyphIsProvided32(f.font, static_cast<Uint32>(cp)) != 0;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    if (TTF_GlyphMetrics32(f.font, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &adv) == 0) {
      g.minX = minx;
      g.maxX = maxx;
      g.minY = miny;
      g.maxY = maxy;
      g.advance = adv;
    }
  }
  return g;
}

const GlyphCache::Glyph& GlyphCache::Get(int face, char32_t cp) {
  static const Glyph none;
  if (face < 0) return none;
  return Entry(face, cp);
}

const GlyphCache::Glyph& GlyphCache::Image(int face, char32_t cp) {
  static const Glyph none;
  if (face < 0) return none;
  Glyph& g = Entry(face, cp);
  if (g.rasterised) return g;
  // Set before any work, so a blank, oversized or failed glyph keeps page -1 and is not tried
  // again until DropImages.
  g.rasterised = true;
  g.page = -1;
  if (IsBlank(cp)) return g;
  FaceData& f = *faces_[static_cast<std::size_t>(face)];
  SDL_Surface* raw = TTF_RenderGlyph32_Blended(f.font, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
  if (!raw) return g;
  // RGBA32 fixes the byte order in memory, so alpha is byte 3 of each pixel on any endianness.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!s) return g;
  // Crop to the ink so pages hold more glyphs.
  int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x)
      if (row[x * 4 + 3] != 0) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  }
  SDL_UnlockSurface(s);
  if (x1 < 0) {
    SDL_FreeSurface(s);
    return g;
  }
  const int w = x1 - x0 + 1, h = y1 - y0 + 1;
  int page = 0, px = 0, py = 0;
  if (!Place(w + 2 * kPadding, h + 2 * kPadding, page, px, py)) {
    SDL_FreeSurface(s);
    return g;
  }
  SDL_Surface* dst = pages_[static_cast<std::size_t>(page)].texture->surface();
  // Copies colour and alpha unchanged; blending onto the empty page would darken the white of
  // partly covered edges.
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
  SDL_Rect src{x0, y0, w, h};
  SDL_Rect to{px + kPadding, py + kPadding, w, h};
  SDL_BlitSurface(s, &src, dst, &to);
  SDL_FreeSurface(s);
  pages_[static_cast<std::size_t>(page)].dirty = true;
  g.page = page;
  g.x = px + kPadding;
  g.y = py + kPadding;
  g.w = w;
  g.h = h;
  // SDL_ttf puts the pen min(0, minX) from the image's left edge and the top at the ascent; an
  // outline stroke grows the image by its width on every side.
  const int o = f.outline;
  // With minX 3, no outline, x0 3, ascent 30 and y0 8 the offset is {3, 22}: 0 - 0 + 3 across, 30
  // + 0 - 8 up.
  g.offset = {static_cast<float>(std::min(0, g.minX) - o + x0), static_cast<float>(f.metrics.ascent + o - y0)};
  return g;
}

// Packs boxes left to right on shelves, on the last page only. A box 22 wide at shelfX 1010 would
// reach 1032, past 1024, so a new shelf starts below the tallest box of the current one. When the
// height left is too small a new page is opened. Returns false if the box exceeds a page or no
// surface can be made.
bool GlyphCache::Place(int w, int h, int& page, int& x, int& y) {
  if (w > kPageSize || h > kPageSize) return false;
  if (!pages_.empty()) {
    Page& p = pages_.back();
    if (p.shelfX + w > kPageSize) {
      p.shelfY += p.shelfH;
      p.shelfX = 0;
      p.shelfH = 0;
    }
    if (p.shelfY + h <= kPageSize) {
      page = static_cast<int>(pages_.size()) - 1;
      x = p.shelfX;
      y = p.shelfY;
      p.shelfX += w;
      p.shelfH = std::max(p.shelfH, h);
      return true;
    }
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kPageSize, kPageSize, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  SDL_FillRect(s, nullptr, 0);
  Page p;
  p.texture = Texture::FromSurface(s, "glyphs" + std::to_string(pages_.size()));
  p.shelfX = w;
  p.shelfH = h;
  pages_.push_back(std::move(p));
  page = static_cast<int>(pages_.size()) - 1;
  x = 0;
  y = 0;
  return true;
}

// A previous of 0 means no character comes before, so there is no pair to kern.
int GlyphCache::Kerning(int face, char32_t previous, char32_t cp) {
  if (face < 0 || previous == 0) return 0;
  return TTF_GetFontKerningSizeGlyphs32(faces_[static_cast<std::size_t>(face)]->font, static_cast<Uint32>(previous),
                                        static_cast<Uint32>(cp));
}

const Texture* GlyphCache::PageTexture(int page) const {
  if (page < 0 || page >= pageCount()) return nullptr;
  return pages_[static_cast<std::size_t>(page)].texture.get();
}

void GlyphCache::Commit() {
  for (Page& p : pages_)
    if (p.dirty) {
      p.texture->ReleaseGpu();  // uploaded again, with the new glyphs, when next drawn
      p.dirty = false;
    }
}

void GlyphCache::Trim() {
  if (pageCount() > kMaxPages) DropImages();
}

// Flags are reset together with the pages, or glyphs would point at pages that are gone. A page
// index or position copied out earlier no longer holds.
void GlyphCache::DropImages() {
  pages_.clear();
  for (auto& f : faces_)
    for (auto& [cp, g] : f->glyphs) {
      g.rasterised = false;
      g.page = -1;
    }
}

int GlyphCache::glyphImageCount() const {
  int n = 0;
  for (const auto& f : faces_)
    for (const auto& [cp, g] : f->glyphs) n += g.page >= 0 ? 1 : 0;
  return n;
}

}  // namespace eng
