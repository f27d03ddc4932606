/*
 * Advances the shared clocks at the start of a frame and restores their defaults.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace eng {

void Time::BeginFrame(double realDt) {
  realDt = std::max(0.0, realDt);
  unscaledDeltaTime_ = static_cast<float>(realDt);
  unscaledTime_ += realDt;
  // Clipping comes before scaling: a 1 s frame at scale 2 adds about 0.667 s.
  deltaTime_ = static_cast<float>(std::min(realDt, static_cast<double>(kMaximumDeltaTime)) * timeScale_);
  time_ += deltaTime_;
}

void Time::Reset() {
  deltaTime_ = unscaledDeltaTime_ = 0;
  timeScale_ = 1;
  time_ = unscaledTime_ = fixedTime_ = 0;
  frameCount_ = 0;
  inFixedStep_ = false;
  targetFrameRate_ = 60;
}

}  // namespace eng
