// Web build only: the animation-frame main loop, storage sync, page hide and the
// back navigation (see Browser.h).
#ifdef __EMSCRIPTEN__
#include "engine/platform/Browser.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <memory>
#include <utility>

namespace eng {
namespace {

struct MainLoop {
  std::function<bool()> frame;
  std::function<void()> done;
};

void RunFrame(void* arg) {
  auto* loop = static_cast<MainLoop*>(arg);
  if (loop->frame()) return;
  emscripten_cancel_main_loop();
  std::unique_ptr<MainLoop> owned(loop);
  auto done = std::move(owned->done);
  owned.reset();
  if (done) done();
}

std::function<void()>& PageHideHandler() {
  static std::function<void()> fn;
  return fn;
}

void PushBackKey(bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = SDLK_AC_BACK;
  e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  SDL_PushEvent(&e);
}

}  // namespace

void Browser::RunMainLoop(std::function<bool()> frame, std::function<void()> done) {
  auto* loop = new MainLoop{std::move(frame), std::move(done)};
  // 0 fps: the page's animation frames pace the loop; `true` drops main's stack and returns.
  emscripten_set_main_loop_arg(RunFrame, loop, 0, true);
}

void Browser::SyncStorage() {
  EM_ASM({
    if (Module["syncStorage"]) Module["syncStorage"]();
  });
}

void Browser::OnPageHide(std::function<void()> fn) {
  PageHideHandler() = std::move(fn);
  EM_ASM({
    var hidden = function() { Module["_sf_browser_page_hidden"](); };
    document.addEventListener(
        "visibilitychange", function() {
          if (document.visibilityState == "hidden") hidden();
        });
    window.addEventListener("pagehide", hidden);
  });
}

void Browser::TrapBackNavigation() {
  EM_ASM({
    // One extra history entry: going back pops it, the page stays, and the game sees the back key.
    history.pushState({stormfang : 1}, "");
    window.addEventListener(
        "popstate", function() {
          history.pushState({stormfang : 1}, "");
          Module["_sf_browser_back"](1);
          setTimeout(
              function() { Module["_sf_browser_back"](0); }, 50);
        });
  });
}

bool Browser::OpenURL(const std::string& url) {
  return EM_ASM_INT(
             {
               if (typeof window == "undefined") return 0;
               window.open(UTF8ToString($0), "_blank", "noopener");
               return 1;
             },
             url.c_str()) != 0;
}

void Browser::NoteFirstFrame() {
  EM_ASM({
    if (Module["onFirstFrame"]) Module["onFirstFrame"]();
  });
}

}  // namespace eng

extern "C" {
EMSCRIPTEN_KEEPALIVE void sf_browser_page_hidden() {
  if (auto& fn = eng::PageHideHandler()) fn();
}
EMSCRIPTEN_KEEPALIVE void sf_browser_back(int down) { eng::PushBackKey(down != 0); }
}

#endif  // __EMSCRIPTEN__
