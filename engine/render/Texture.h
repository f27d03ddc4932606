#pragma once
// One image: a CPU copy (an RGBA32 SDL_Surface) and the GPU copy made from it the first time a
// renderer draws it. A texture made from a file reads the file on first use, so atlas pages cost
// nothing until a sprite of theirs is drawn (or its size is asked for, when the size was not given).
// Once the GPU copy of a file's texture exists its CPU copy is freed (a page is not held twice);
// it is decoded again from the file when something reads the pixels (surface(), the silhouette, a
// new renderer). Textures made in memory keep their pixels: there is no file to read them back from.
//
// Detail: a view at most kHalfDetailMaxViewHeight pixels tall shows the art at about half the size
// it was drawn at or less, so a big file texture (a side over kDetailMinSide) goes to the GPU at half
// its width and height there, a quarter of the memory. Sizes and UVs stay those of the full image.
//
// Every texture also offers a white silhouette (RGB white, the image's alpha): sprites flash white
// by drawing it over themselves with the flash amount as alpha.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace eng {

class Texture {
 public:
  // A texture read lazily from an image file (WebP, PNG, anything SDL_image reads). With the size
  // given (both above 0) width() and height() answer without reading the file.
  static std::unique_ptr<Texture> FromFile(std::string path, int width = 0, int height = 0);
  // Takes ownership of the surface (converted to RGBA32 if it is not).
  static std::unique_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name = {});
  // A w x h texture of one colour (tests, the demo, placeholder shapes).
  static std::unique_ptr<Texture> Solid(int w, int h, Color c, std::string name = {});
  // From straight-alpha RGBA bytes, row by row from the top (w * h * 4 bytes).
  static std::unique_ptr<Texture> FromPixels(int w, int h, const std::uint8_t* rgba, std::string name = {});

  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Size in pixels (reads the file when neither given nor loaded yet; 0 x 0 when it could not be read).
  int width() const;
  int height() const;
  // The file path, or the name given at creation.
  const std::string& name() const { return name_; }
  // Whether pixels are available (loads the file if needed). A failed load logs once.
  bool Valid() const;
  bool IsLoaded() const { return surface_ != nullptr; }
  // The CPU copy (RGBA32), or nullptr when the file could not be read. A file's texture keeps it
  // from then on, for whoever reads or writes the pixels.
  SDL_Surface* surface() const;

  // The GPU copy (or the white silhouette) for `renderer`, made on first call; nullptr without
  // pixels. Switching renderers re-uploads.
  SDL_Texture* GetSdlTexture(SDL_Renderer* renderer, bool silhouette = false) const;
  // Drops the GPU copies (call before their renderer is destroyed).
  void ReleaseGpu() const;
  // Releases the GPU copies of every live texture.
  static void ReleaseAllGpu();
  // The renderer's view height in pixels picks the detail (see the top); a change of level drops
  // the GPU copies it concerns, to be made again when next drawn.
  static constexpr int kHalfDetailMaxViewHeight = 1000;
  static constexpr int kDetailMinSide = 1024;
  static void SetDetailForView(int viewHeightPixels);
  static float Detail();  // 1 or 0.5
  // Number of live textures whose pixels are loaded (tests of lazy loading).
  static int LoadedCount();

 private:
  Texture();
  void EnsureLoaded() const;
  void DropPixelsIfReloadable() const;  // after an upload: a file's CPU copy goes unless kept
  bool Reducible() const;               // a big file texture, uploaded at the current detail

  std::string name_;
  std::string path_;                    // empty for textures made in memory
  mutable int width_ = 0, height_ = 0;  // known once given or read
  mutable bool keepPixels_ = false;     // surface() was asked for: the CPU copy stays
  mutable SDL_Surface* surface_ = nullptr;
  mutable bool loadFailed_ = false;
  mutable SDL_Renderer* gpuOwner_ = nullptr;
  mutable SDL_Texture* gpu_ = nullptr;
  mutable SDL_Texture* gpuSilhouette_ = nullptr;
};

}  // namespace eng
