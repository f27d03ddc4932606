#pragma once
// The waits a sequence may co_await. Scaled waits freeze while Time's scale is 0; real-time waits do not.
// Only a sequence the scheduler runs may await them: anywhere else the await throws std::logic_error.
#include <functional>

#include "engine/seq/Sequence.h"

namespace eng {

namespace detail {
// Registers the wait with the scheduler that runs `entry`, which fills in the serial and target.
// Throws std::logic_error when there is none (the frame was resumed outside the scheduler).
void RegisterWait(SequenceEntry* entry, EWaitKind kind, double amount, std::function<bool()> pred);

template <EWaitKind K>
struct WaitAwaiter {
  double amount = 0;
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> h) {
    RegisterWait(h.promise().entry, K, amount, std::move(predicate));
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

namespace wait {
// Resumes once `seconds` of scaled time have passed (checked after Update, from the next frame on).
inline auto Seconds(double seconds) { return detail::WaitAwaiter<EWaitKind::Seconds>{seconds, {}}; }
// Resumes once `seconds` of real time have passed.
inline auto Realtime(double seconds) { return detail::WaitAwaiter<EWaitKind::Realtime>{seconds, {}}; }
// Resumes after Update of the next frame.
inline auto Frame() { return detail::WaitAwaiter<EWaitKind::Frame>{}; }
// Resumes after this frame has been rendered.
inline auto EndOfFrame() { return detail::WaitAwaiter<EWaitKind::EndOfFrame>{}; }
// Resumes in the next physics step, after FixedUpdate and before the world steps.
inline auto FixedStep() { return detail::WaitAwaiter<EWaitKind::FixedStep>{}; }
// Resumes after Update of the first later frame on which `pred` holds.
inline auto Until(std::function<bool()> pred) { return detail::WaitAwaiter<EWaitKind::Until>{0, std::move(pred)}; }
// Resumes after Update of the first later frame on which `pred` no longer holds.
inline auto While(std::function<bool()> pred) {
  return detail::WaitAwaiter<EWaitKind::Until>{0, [p = std::move(pred)] { return !p(); }};
}
}  // namespace wait

}  // namespace eng
