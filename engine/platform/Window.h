#pragma once
// The game's one window: SDL2, resizable, high-DPI aware, with an accelerated renderer (software
// when none exists). The portrait view is letterboxed inside it (Screen). Pumping its events feeds
// Input and keeps Screen's sizes current.
#include <functional>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace eng {

struct WindowDef {
  std::string title = "Stormfang";
  int width = 540;  // window size in points
  int height = 960;
  bool vsync = true;  // present in step with the display (the frame cap still applies)
  bool resizable = true;
};

class Window {
 public:
  Window() = default;
  ~Window() { Close(); }
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Initialises SDL video, opens the window and its renderer, turns the screen saver off when
  // Screen::NeverSleep(). False with `error` filled when no window could be made.
  bool Open(const WindowDef& def, std::string& error);
  void Close();
  bool IsOpen() const { return window_ != nullptr; }

  // Hands every pending SDL event to Input. False once the user asked to close the window (or the
  // system is ending the app). `onBackground(true)` runs when the app goes to the background (a
  // phone's home key, a minimised window) and `onBackground(false)` when it comes back.
  bool PumpEvents(const std::function<void(bool)>& onBackground = {});
  // Shows the frame drawn since the last call. With `changed` false (the frame repeats the one on
  // screen) nothing is copied to the display unless the window was exposed, shown or resized since:
  // the queued drawing is only flushed. Returns whether the frame was shown.
  bool Present(bool changed = true);
  // Re-reads the drawable size into Screen (after a resize or a display change).
  void RefreshSize();

  SDL_Window* sdlWindow() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // Whether presenting waits for the display (if not, the main loop sleeps to the frame rate).
  bool vsync() const { return vsync_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool vsync_ = false;
  bool mustShow_ = true;  // the display needs a frame whatever it holds (exposed, shown, resized)
  bool ownsVideo_ = false;
  bool background_ = false;
};

}  // namespace eng
