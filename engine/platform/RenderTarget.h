#pragma once
// The SDL renderer this frame is drawn with, chosen by the main loop before each frame: the
// window's renderer, a screenshot's software renderer for that one frame, or none (a headless
// frame that is not a screenshot draws nothing). Render systems read it in the Render phase and
// draw into Screen::viewport() of it.
struct SDL_Renderer;

namespace eng {

class RenderTarget {
 public:
  static SDL_Renderer* Current() { return current_; }
  static void Set(SDL_Renderer* r) { current_ = r; }

 private:
  static inline SDL_Renderer* current_ = nullptr;
};

}  // namespace eng
