#pragma once
// The browser's side of the platform, for the web build (emscripten) only: Browser.cpp compiles to
// nothing elsewhere, and callers keep their calls behind `#ifdef __EMSCRIPTEN__`.
//
// The page (web/index.html and web/pre.js) mounts the save folder on IndexedDB before main runs,
// and logs what Browser reports (first frame, storage errors). The page's style sizes the canvas,
// which SDL's window then follows (resizes, rotation).
#include <functional>
#include <string>

namespace eng {

class Browser {
 public:
  // Runs `frame` once per animation frame of the page until it returns false, then `done` once.
  // Returns to the page at once (its stack is dropped: whatever the frames use must live on the
  // heap); main never continues past it.
  static void RunMainLoop(std::function<bool()> frame, std::function<void()> done);
  // Writes the save folder to IndexedDB in the background; calls made while one write runs
  // coalesce into one more. Nothing happens where the page mounted no storage (node).
  static void SyncStorage();
  // Calls `fn` when the page is hidden or left (tab switched, app backgrounded, tab closed).
  static void OnPageHide(std::function<void()> fn);
  // Maps the page's back navigation (the back gesture or button) to the device back key, which
  // Input reads as Escape; the page stays where it is.
  static void TrapBackNavigation();
  // Tells the page the first frame is on the canvas (it logs the time since navigation began).
  static void NoteFirstFrame();
  // Opens `url` in a new tab; false where there is no page (node).
  static bool OpenURL(const std::string& url);
};

}  // namespace eng
