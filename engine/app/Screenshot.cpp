/*
 * Draws frames off-screen through a software renderer into one RGBA surface, made by the first
 * Begin and reused by later ones; each picture goes Begin, drawing, then Save to PNG.
 */
#include "engine/app/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

namespace eng {

Screenshot::~Screenshot() {
  // The renderer draws into the surface, so it goes first.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

bool Screenshot::Begin(int w, int h, std::string& error) {
  if (surface_ && (surface_->w != w || surface_->h != h)) {
    error = "screenshots of one run share one size";
    return false;
  }
  if (!surface_) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
      error = std::string("cannot make a screenshot surface: ") + SDL_GetError();
      return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
      error = std::string("cannot make a screenshot renderer: ") + SDL_GetError();
      // Left set, the surface would make the next Begin skip creation and draw with a null
      // renderer.
      SDL_FreeSurface(surface_);
      surface_ = nullptr;
      return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  // Null restores the full-surface viewport after earlier drawing changed it.
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  return true;
}

bool Screenshot::Save(const std::filesystem::path& file, std::string& error) const {
  if (!surface_) {
    error = "no screenshot was drawn";
    return false;
  }
  // SDL may still hold queued draw commands; unflushed, they would be absent from the PNG.
  SDL_RenderFlush(renderer_);
  if (IMG_SavePNG(surface_, file.string().c_str()) != 0) {
    error = "cannot write the screenshot '" + file.string() + "': " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace eng
