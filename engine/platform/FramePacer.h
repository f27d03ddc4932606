#pragma once
// Holds the main loop to a frame rate without burning the CPU: Wait() sleeps (never spins) until the
// frame's deadline.
//
// The deadlines are a fixed schedule, 1/fps apart, so the cadence stays even however long each
// frame's work took; a frame that ran more than a whole period late is not made up for (the schedule
// restarts from now). With vsync the present itself waits for the display, so Wait stops a little
// short of the deadline and the following present still meets its vertical blank; a display that
// does not really wait (a virtual one) still gets no more than fps frames a second.
#include <chrono>
#include <cstdint>

namespace eng {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr double kVsyncSlack = 0.002;  // seconds left to the present when the display paces

  // Sleeps out the rest of the frame for `fps` frames per second (no wait when fps <= 0).
  // `vsync`: the window's present waits for the display. Returns the real seconds since the
  // previous Wait (the frame's real duration; 0 on the first call).
  double Wait(int fps, bool vsync = false);
  // Real seconds since the previous Wait, without waiting.
  double Elapsed() const;

 private:
  Clock::time_point last_{};      // when the previous Wait returned
  Clock::time_point deadline_{};  // the schedule's next deadline (without vsync)
  bool started_ = false;
};

}  // namespace eng
