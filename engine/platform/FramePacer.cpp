#include "engine/platform/FramePacer.h"

#include <SDL_timer.h>

namespace eng {

namespace {
#ifdef __EMSCRIPTEN__
constexpr bool kSleeps = false;  // in a page the animation frames pace the loop: waiting only stalls it
#else
constexpr bool kSleeps = true;
#endif
}  // namespace

double FramePacer::Elapsed() const {
  if (last_ == 0) return 0;
  return static_cast<double>(SDL_GetPerformanceCounter() - last_) / static_cast<double>(SDL_GetPerformanceFrequency());
}

double FramePacer::Wait(int fps) {
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  if (kSleeps && last_ != 0 && fps > 0) {
    // Half a millisecond of slack: a display at exactly the target rate is never pushed a frame late.
    const double target = 1.0 / fps - 0.0005;
    // Sleep in whole milliseconds, then spin the last fraction for an even cadence.
    double left = target - Elapsed();
    if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000.0));
    while (Elapsed() < target) {
    }
  }
  const std::uint64_t now = SDL_GetPerformanceCounter();
  const double dt = last_ == 0 ? 0.0 : static_cast<double>(now - last_) / freq;
  last_ = now;
  return dt;
}

}  // namespace eng
