#pragma once
// Off-screen frames for --screenshot: a software SDL renderer drawing into a surface of the
// screenshot's size, saved as PNG. No display is needed. The renderer is made once and kept
// until the Screenshot is destroyed, so modules may cache textures for it across screenshots.
#include <filesystem>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

class Screenshot {
 public:
  Screenshot() = default;
  ~Screenshot();
  Screenshot(const Screenshot&) = delete;
  Screenshot& operator=(const Screenshot&) = delete;

  // Prepares a cleared (opaque black) surface of w x h pixels and its renderer. False with
  // `error` filled when SDL cannot make them.
  bool Begin(int w, int h, std::string& error);
  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Surface* surface() const { return surface_; }
  // Writes the surface as a PNG (the folder must exist).
  bool Save(const std::filesystem::path& file, std::string& error) const;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace eng
