/*
 * Reads image pixels on demand, uploads them to an SDL renderer on first draw and then frees the
 * CPU copy of textures that have a file. GetSdlTexture drives this path: EnsureLoaded decodes,
 * Halve shrinks big pages at reduced detail, SDL makes the GPU copy, and DropPixelsIfReloadable
 * lets the pixels go. The members involved are mutable because all of it happens behind const
 * getters. A set of live textures lets SetDetailForView and ReleaseAllGpu reach every instance.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <unordered_set>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/Log.h"

namespace eng {

namespace {
// The constructor adds and the destructor removes each texture, so the set holds no dangling
// pointers.
std::unordered_set<const Texture*>& Live() {
  static std::unordered_set<const Texture*> live;
  return live;
}

// Converts to RGBA32 (byte order R, G, B, A in memory) and frees the original.
SDL_Surface* ToRgba(SDL_Surface* s) {
  // Takes ownership of s: the caller must use the returned surface, which is null if the
  // conversion failed, and the original is freed either way.
  if (!s) return nullptr;
  if (s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  return c;
}

float gpuDetail = 1;  // the fraction of each side big pages are sent to the GPU at

// Half the width and height, each pixel the mean of four (alpha-weighted colour, so transparent
// neighbours do not darken an edge); an odd last row or column is dropped. Null below 2 x 2.
SDL_Surface* Halve(const SDL_Surface* s) {
  if (s->w < 2 || s->h < 2) return nullptr;  // nothing to halve: the caller keeps the full picture
  const int w = s->w / 2, h = s->h / 2;
  SDL_Surface* d = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!d) return nullptr;
  for (int y = 0; y < h; ++y) {
    // Rows are found through pitch, as a surface row may be longer than its pixels need.
    const auto* r0 = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(2 * y) * s->pitch;
    const auto* r1 = r0 + s->pitch;
    auto* out = static_cast<std::uint8_t*>(d->pixels) + static_cast<std::ptrdiff_t>(y) * d->pitch;
    for (int x = 0; x < w; ++x) {
      const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(x) * 8;
      const std::uint8_t* p[4] = {r0 + at, r0 + at + 4, r1 + at, r1 + at + 4};
      unsigned a = 0, c[3] = {0, 0, 0};
      for (const std::uint8_t* q : p) {
        a += q[3];
        // Weighting by alpha: one opaque red pixel beside three transparent ones sums to a = 255
        // and c[0] = 65025, which gives red 255 and alpha 64. A plain mean would darken the red to
        // 64 as well.
        for (int k = 0; k < 3; ++k) c[k] += q[k] * q[3];
      }
      for (int k = 0; k < 3; ++k) out[4 * x + k] = static_cast<std::uint8_t>(a ? (c[k] + a / 2) / a : 0);
      out[4 * x + 3] = static_cast<std::uint8_t>((a + 2) / 4);
    }
  }
  return d;
}
}  // namespace

Texture::Texture() { Live().insert(this); }

Texture::~Texture() {
  ReleaseGpu();
  if (surface_) SDL_FreeSurface(surface_);
  Live().erase(this);
}

std::unique_ptr<Texture> Texture::FromFile(std::string path, int width, int height) {
  std::unique_ptr<Texture> t(new Texture());
  t->name_ = path;
  t->path_ = std::move(path);
  // A size counts only when both sides are given; otherwise it stays 0 and width() or height()
  // reads the file.
  if (width > 0 && height > 0) {
    t->width_ = width;
    t->height_ = height;
  }
  return t;
}

std::unique_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name) {
  std::unique_ptr<Texture> t(new Texture());
  t->name_ = std::move(name);
  t->surface_ = ToRgba(surface);
  // A null surface, or one that could not be converted, leaves a texture marked as failed, so
  // GetSdlTexture returns nullptr for it.
  if (!t->surface_) {
    t->loadFailed_ = true;
  } else {
    t->width_ = t->surface_->w;
    t->height_ = t->surface_->h;
  }
  return t;
}

std::unique_ptr<Texture> Texture::FromPixels(int w, int h, const std::uint8_t* rgba, std::string name) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (s && rgba) {
    // Copied row by row because the surface's pitch may exceed the w * 4 bytes of a source row.
    for (int y = 0; y < h; ++y)
      SDL_memcpy(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch, rgba + static_cast<std::size_t>(y) * w * 4,
                 static_cast<std::size_t>(w) * 4);
  }
  return FromSurface(s, std::move(name));
}

std::unique_ptr<Texture> Texture::Solid(int w, int h, Color c, std::string name) {
  std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
  for (std::size_t i = 0; i < px.size(); i += 4) {
    px[i] = Mathf::ToByte(c.r);
    px[i + 1] = Mathf::ToByte(c.g);
    px[i + 2] = Mathf::ToByte(c.b);
    px[i + 3] = Mathf::ToByte(c.a);
  }
  return FromPixels(w, h, px.data(), std::move(name));
}

void Texture::EnsureLoaded() const {
  // A failed file is not tried again, and a texture made in memory has no path to read.
  if (surface_ || loadFailed_ || path_.empty()) return;
  surface_ = ToRgba(IMG_Load(path_.c_str()));
  if (!surface_) {
    loadFailed_ = true;
    // Clears a size given in advance too, so Sprite::UVs returns zeros for an unreadable page.
    width_ = height_ = 0;
    Log::Error("texture '{}' could not be read: {}", path_, IMG_GetError());
    return;
  }
  if (width_ > 0 && (surface_->w != width_ || surface_->h != height_))
    Log::Warn("texture '{}' is {}x{}, not the {}x{} its index gives", path_, surface_->w, surface_->h, width_, height_);
  // The file's real size wins over the given one.
  width_ = surface_->w;
  height_ = surface_->h;
}

void Texture::DropPixelsIfReloadable() const {
  // Pixels without a file could not be restored, and a pointer handed out by surface() must not be
  // freed under its holder.
  if (path_.empty() || keepPixels_ || !surface_) return;
  SDL_FreeSurface(surface_);
  surface_ = nullptr;
#ifdef __GLIBC__
  malloc_trim(0);  // a decoded page is many megabytes: hand them back now, not at some later free
#endif
}

// The limit is exclusive: a 1024 px side stays whole, while a 2048 x 512 page goes up as 1024 x
// 256 at half detail.
bool Texture::Reducible() const { return !path_.empty() && std::max(width_, height_) > kDetailMinSide; }

void Texture::SetDetailForView(int viewHeightPixels) {
  // A height of 720 gives 0.5 and 1080 gives 1; zero or less, an unknown view, gives full detail.
  const float level = viewHeightPixels > 0 && viewHeightPixels <= kHalfDetailMaxViewHeight ? 0.5f : 1.f;
  if (level == gpuDetail) return;
  gpuDetail = level;
  for (const Texture* t : Live())
    if (t->Reducible()) t->ReleaseGpu();
}

float Texture::Detail() { return gpuDetail; }

int Texture::width() const {
  if (width_ <= 0) EnsureLoaded();
  return width_;
}

int Texture::height() const {
  if (height_ <= 0) EnsureLoaded();
  return height_;
}

bool Texture::Valid() const {
  // The GPU copy counts as well, since the CPU copy may have been dropped after the upload.
  if (surface_ || gpu_) return true;
  EnsureLoaded();
  return surface_ != nullptr;
}

SDL_Surface* Texture::surface() const {
  // Set before loading, so no later upload frees the surface the caller is about to receive.
  keepPixels_ = true;
  EnsureLoaded();
  return surface_;
}

SDL_Texture* Texture::GetSdlTexture(SDL_Renderer* renderer, bool silhouette) const {
  if (!renderer || loadFailed_) return nullptr;
  // An SDL texture belongs to the renderer that made it, so copies made for another one are of no
  // use here.
  if (gpuOwner_ != renderer) {
    ReleaseGpu();
    gpuOwner_ = renderer;
  }
  // A reference to the member, so assigning slot below stores the new texture for later calls.
  SDL_Texture*& slot = silhouette ? gpuSilhouette_ : gpu_;
  if (slot) return slot;
  EnsureLoaded();  // a file's pixels are read on first use, and again after an upload dropped them
  if (!surface_) return nullptr;
  // If halving fails, the full picture is uploaded instead. The reduced surface belongs to this
  // call and is freed on each way out.
  SDL_Surface* reduced = gpuDetail < 1 && Reducible() ? Halve(surface_) : nullptr;
  SDL_Surface* source = reduced ? reduced : surface_;
  if (silhouette) {
    // Same alpha, colour channels white: the flash pass draws this tinted by the flash colour.
    SDL_Surface* white = SDL_DuplicateSurface(source);
    if (!white) {
      if (reduced) SDL_FreeSurface(reduced);
      return nullptr;
    }
    SDL_LockSurface(white);
    for (int y = 0; y < white->h; ++y) {
      auto* row = static_cast<std::uint8_t*>(white->pixels) + y * white->pitch;
      for (int x = 0; x < white->w; ++x) row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
    }
    SDL_UnlockSurface(white);
    slot = SDL_CreateTextureFromSurface(renderer, white);
    SDL_FreeSurface(white);
  } else {
    slot = SDL_CreateTextureFromSurface(renderer, source);
  }
  if (reduced) SDL_FreeSurface(reduced);
  // Returning before the pixels are dropped lets the next call try the upload again without
  // decoding the file.
  if (!slot) {
    Log::Error("texture '{}' could not be uploaded: {}", name_, SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(slot, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(slot, SDL_ScaleModeLinear);
  DropPixelsIfReloadable();
  return slot;
}

void Texture::ReleaseGpu() const {
  if (gpu_) SDL_DestroyTexture(gpu_);
  if (gpuSilhouette_) SDL_DestroyTexture(gpuSilhouette_);
  gpu_ = gpuSilhouette_ = nullptr;
  // With no owner, the next GetSdlTexture call starts afresh with whatever renderer it gets.
  gpuOwner_ = nullptr;
}

void Texture::ReleaseAllGpu() {
  for (const Texture* t : Live()) t->ReleaseGpu();
}

int Texture::LoadedCount() {
  int n = 0;
  for (const Texture* t : Live()) n += t->IsLoaded() ? 1 : 0;
  return n;
}

}  // namespace eng
