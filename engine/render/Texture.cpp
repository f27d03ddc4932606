#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <unordered_set>

#include "engine/core/Log.h"

namespace eng {

namespace {
std::unordered_set<const Texture*>& Live() {
  static std::unordered_set<const Texture*> live;
  return live;
}

// Converts to RGBA32 (byte order R, G, B, A in memory) and frees the original.
SDL_Surface* ToRgba(SDL_Surface* s) {
  if (!s) return nullptr;
  if (s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  return c;
}

}  // namespace

Texture::Texture() { Live().insert(this); }

Texture::~Texture() {
  ReleaseGpu();
  if (surface_) SDL_FreeSurface(surface_);
  Live().erase(this);
}

std::unique_ptr<Texture> Texture::FromFile(std::string path) {
  std::unique_ptr<Texture> t(new Texture());
  t->name_ = path;
  t->path_ = std::move(path);
  return t;
}

std::unique_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name) {
  std::unique_ptr<Texture> t(new Texture());
  t->name_ = std::move(name);
  t->surface_ = ToRgba(surface);
  if (!t->surface_) t->loadFailed_ = true;
  return t;
}

std::unique_ptr<Texture> Texture::FromPixels(int w, int h, const std::uint8_t* rgba, std::string name) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (s && rgba) {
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
  if (surface_ || loadFailed_ || path_.empty()) return;
  surface_ = ToRgba(IMG_Load(path_.c_str()));
  if (!surface_) {
    loadFailed_ = true;
    Log::Error("texture '{}' could not be read: {}", path_, IMG_GetError());
  }
}

int Texture::width() const {
  EnsureLoaded();
  return surface_ ? surface_->w : 0;
}

int Texture::height() const {
  EnsureLoaded();
  return surface_ ? surface_->h : 0;
}

bool Texture::Valid() const {
  EnsureLoaded();
  return surface_ != nullptr;
}

SDL_Surface* Texture::surface() const {
  EnsureLoaded();
  return surface_;
}

SDL_Texture* Texture::GetSdlTexture(SDL_Renderer* renderer, bool silhouette) const {
  if (!renderer) return nullptr;
  EnsureLoaded();
  if (!surface_) return nullptr;
  if (gpuOwner_ != renderer) {
    ReleaseGpu();
    gpuOwner_ = renderer;
  }
  SDL_Texture*& slot = silhouette ? gpuSilhouette_ : gpu_;
  if (slot) return slot;
  if (silhouette) {
    // Same alpha, colour channels white: the flash pass draws this tinted by the flash colour.
    SDL_Surface* white = SDL_DuplicateSurface(surface_);
    if (!white) return nullptr;
    SDL_LockSurface(white);
    for (int y = 0; y < white->h; ++y) {
      auto* row = static_cast<std::uint8_t*>(white->pixels) + y * white->pitch;
      for (int x = 0; x < white->w; ++x) row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
    }
    SDL_UnlockSurface(white);
    slot = SDL_CreateTextureFromSurface(renderer, white);
    SDL_FreeSurface(white);
  } else {
    slot = SDL_CreateTextureFromSurface(renderer, surface_);
  }
  if (!slot) {
    Log::Error("texture '{}' could not be uploaded: {}", name_, SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(slot, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(slot, SDL_ScaleModeLinear);
  return slot;
}

void Texture::ReleaseGpu() const {
  if (gpu_) SDL_DestroyTexture(gpu_);
  if (gpuSilhouette_) SDL_DestroyTexture(gpuSilhouette_);
  gpu_ = gpuSilhouette_ = nullptr;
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
