#pragma once
// Timed sequences: C++20 coroutines owned by a behaviour and resumed by the engine at fixed points
// of the frame. A sequence reads like the step list it implements:
//
//   eng::Sequence Blink() {
//     for (int i = 0; i < 3; ++i) { Show(false); co_await eng::wait::Seconds(0.1f); Show(true); }
//   }
//
// `co_await` another Sequence runs it to completion as a child before continuing. The scheduler
// resumes every frame of a chain from one loop (a trampoline): a child that starts or ends hands the
// next frame back to it instead of resuming it from inside the awaiting frame, so chains of any depth
// run at one stack depth without relying on tail calls (symmetric transfer), which wasm lacks.
// Awaiting a wait or a child outside the scheduler (a frame resumed by hand) throws
// std::logic_error out of that resume instead of hanging.
// Write sequences as member or free functions. A capturing lambda that is itself the coroutine
// (`[&]() -> Sequence {...}()`) dies before its first resume: pass state as parameters instead.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

namespace eng {

struct SequenceEntry;
class SequenceScheduler;

enum class EWaitKind { None, Frame, Seconds, Realtime, FixedStep, EndOfFrame, Until };

struct WaitState {
  EWaitKind kind = EWaitKind::None;
  double target = 0;                // Seconds: scaled time to reach; Realtime: unscaled time
  std::function<bool()> predicate;  // Until
  std::uint64_t serial = 0;         // scheduler serial of the phase it was registered in
};

class [[nodiscard]] Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  // Hands the parent (if any) back to the scheduler's trampoline.
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    void await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    std::coroutine_handle<> parent;  // resumed when this child finishes
    SequenceEntry* entry = nullptr;  // the scheduler entry running this chain
    std::exception_ptr error;
    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    // Inside the scheduler the error ends the chain (logged by the scheduler); outside it, it
    // propagates out of the hand-made resume.
    void unhandled_exception() {
      if (!entry) throw;
      error = std::current_exception();
    }
  };

  Sequence() = default;
  explicit Sequence(Handle h) : h_(h) {}
  Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Sequence() { Reset(); }

  bool Valid() const { return static_cast<bool>(h_); }
  Handle Release() { return std::exchange(h_, {}); }

  // Awaiting a sequence runs it as a child of the awaiting one: the caller suspends and the
  // scheduler resumes the child next.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> caller);
  void await_resume() const {
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
  }

 private:
  void Reset() {
    if (h_) {
      h_.destroy();
      h_ = {};
    }
  }
  Handle h_;
};

struct SequenceEntry {
  std::uint64_t id = 0;
  SequenceScheduler* scheduler = nullptr;  // the scheduler that runs this chain
  Sequence::Handle root;
  std::coroutine_handle<> leaf;  // the innermost running child, resumed on the next wake-up
  std::coroutine_handle<> next;  // while running: the frame the trampoline resumes next, if any
  WaitState wait;
  bool stopped = false;
  bool running = false;
  void SetWait(WaitState w) { wait = std::move(w); }
};

template <typename P>
void Sequence::await_suspend(std::coroutine_handle<P> caller) {
  SequenceEntry* entry = caller.promise().entry;
  if (!entry)
    throw std::logic_error("a sequence was awaited outside the sequence scheduler (start it with StartSequence)");
  auto& child = h_.promise();
  child.parent = caller;
  child.entry = entry;
  entry->leaf = h_;
  entry->next = h_;
}

inline void Sequence::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  if (p.parent && p.entry) {
    p.entry->leaf = p.parent;
    p.entry->next = p.parent;
  }
}

// Opaque handle of a started sequence (0: none).
struct SequenceHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const SequenceHandle&) const = default;
};

}  // namespace eng
