#pragma once
// Holds the main loop to a frame rate: Wait() sleeps until 1/fps has passed since the previous
// Wait. A frame that ran long is not made up for (the next frame starts at once).
#include <cstdint>

namespace eng {

class FramePacer {
 public:
  // Sleeps out the rest of the frame for `fps` frames per second (no wait when fps <= 0).
  // Returns the real seconds since the previous Wait (the frame's real duration).
  double Wait(int fps);
  // Real seconds since the previous Wait, without waiting.
  double Elapsed() const;

 private:
  std::uint64_t last_ = 0;
};

}  // namespace eng
