#include "engine/platform/Window.h"

#include <SDL.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace eng {

namespace {

// Whether the machine has a GPU the window could draw with. On Linux without a DRM render node,
// Mesa's "accelerated" OpenGL is a software rasteriser that costs far more memory (its LLVM code
// alone is some 55 MB) and CPU than SDL's own software renderer drawing straight into the window;
// measured here: 108 MB and 10 s of CPU against 195 MB and 32 s for 1500 frames of play. A choice
// of renderer made through SDL_RENDER_DRIVER is left to SDL.
bool PreferSoftwareDrawing() {
#if defined(__linux__) && !defined(__ANDROID__)  // a phone's apps cannot list /dev/dri, and have a GPU
  if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return false;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().starts_with("renderD")) return false;
  return true;
#else
  return false;
#endif
}

}  // namespace

bool Window::Open(const WindowDef& def, std::string& error) {
  Close();
  // Touches arrive as touches only; the mouse is the mouse only (no doubled pointers).
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, Screen::NeverSleep() ? "0" : "1");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
#if defined(__linux__) && !defined(__ANDROID__)
  // A desktop without a display server: say so before SDL's drivers probe it (and print their own
  // complaints). A driver asked for by name (SDL_VIDEODRIVER) is left to try.
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    error = "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return false;
  }
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start the video system: ") + SDL_GetError();
    return false;
  }
  ownsVideo_ = true;
  // SDL falls back to drivers that show nothing when there is no display; such a window is only
  // wanted when asked for by name (SDL_VIDEODRIVER, as tests do).
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if ((driver == "offscreen" || driver == "dummy") && !(asked && SDL_strcasecmp(asked, driver.c_str()) == 0)) {
    error = "no display to open a window on (SDL found only its '" + driver + "' video driver)";
    Close();
    return false;
  }
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
  if (def.resizable) flags |= SDL_WINDOW_RESIZABLE;
  window_ =
      SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.width, def.height, flags);
  if (!window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    Close();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 90, 160);
  const Uint32 vsyncFlag = def.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  if (PreferSoftwareDrawing()) {
    // The window's own pixels, shown without an OpenGL layer in between.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
  if (!renderer_) {
    Log::Warn("no accelerated renderer ({}); drawing in software", SDL_GetError());
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    Close();
    return false;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  // SDL's software renderer reports vsync it cannot keep: only a GPU's present waits for the display.
  vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (Screen::NeverSleep()) SDL_DisableScreenSaver();
  RefreshSize();
  Log::Info("window {}x{} (drawable {}x{}), renderer {}{}", def.width, def.height, Screen::drawableWidth(),
            Screen::drawableHeight(), info.name ? info.name : "?", vsync_ ? ", vsync" : "");
  return true;
}

void Window::Close() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  renderer_ = nullptr;
  window_ = nullptr;
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  ownsVideo_ = false;
}

void Window::RefreshSize() {
  if (!window_) return;
  int ww = 0, wh = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &dw, &dh) != 0) SDL_GetWindowSizeInPixels(window_, &dw, &dh);
  Screen::SetSizes(dw, dh, ww, wh);
}

bool Window::PumpEvents(const std::function<void(bool)>& onBackground) {
  bool open = true;
  auto setBackground = [&](bool b) {
    if (b == background_) return;
    background_ = b;
    if (onBackground) onBackground(b);
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT || e.type == SDL_APP_TERMINATING) open = false;
    if (e.type == SDL_APP_WILLENTERBACKGROUND || e.type == SDL_APP_DIDENTERBACKGROUND) setBackground(true);
    if (e.type == SDL_APP_WILLENTERFOREGROUND || e.type == SDL_APP_DIDENTERFOREGROUND) setBackground(false);
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_MINIMIZED) setBackground(true);
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_RESTORED) setBackground(false);
    if (e.type == SDL_WINDOWEVENT &&
        (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED))
      RefreshSize();
    if (e.type == SDL_WINDOWEVENT &&
        (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
         e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
         e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED))
      mustShow_ = true;
    Input::HandleEvent(e);
  }
  return open;
}

bool Window::Present(bool changed) {
  if (!renderer_) return false;
  if (!changed && !mustShow_) {
    SDL_RenderFlush(renderer_);  // the queued commands run, so they do not pile up
    return false;
  }
  SDL_RenderPresent(renderer_);
  mustShow_ = false;
  return true;
}

}  // namespace eng
