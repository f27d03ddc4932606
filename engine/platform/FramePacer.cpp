#include "engine/platform/FramePacer.h"

#include <thread>

namespace eng {

namespace {
#ifdef __EMSCRIPTEN__
constexpr bool kSleeps = false;  // in a page the animation frames pace the loop: waiting only stalls it
#else
constexpr bool kSleeps = true;
#endif
}  // namespace

double FramePacer::Elapsed() const {
  if (!started_) return 0;
  return std::chrono::duration<double>(Clock::now() - last_).count();
}

double FramePacer::Wait(int fps, bool vsync) {
  if (kSleeps && started_ && fps > 0) {
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    const auto slack = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kVsyncSlack));
    deadline_ += period;
    const auto now = Clock::now();
    if (now > deadline_ + period) {
      deadline_ = now;  // more than a frame behind: start the schedule again
    } else {
      const auto until = vsync ? deadline_ - slack : deadline_;
      if (now < until) std::this_thread::sleep_until(until);
    }
  }
  const auto now = Clock::now();
  const double dt = started_ ? std::chrono::duration<double>(now - last_).count() : 0.0;
  if (!started_ || fps <= 0) deadline_ = now;
  last_ = now;
  started_ = true;
  return dt;
}

}  // namespace eng
