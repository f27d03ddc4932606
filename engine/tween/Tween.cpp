/*
 * Drives a tween along an absolute position in seconds that includes its delay. Advance adds frame
 * time and passes the sum to Goto, which starts the tween once the delay is over, splits the
 * position into a loop and a fraction, and has Render ease that fraction and hand it to Apply.
 * Callbacks run after the state is updated. Kill and Complete end the tween early, and Rewind
 * takes it back to zero without running Startup again.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"

namespace eng {

namespace {
// A tween within this many seconds of its end counts as ended: float frame times summed over a
// tween's duration must land on the end value in the frame they reach it.
constexpr double kEndEpsilon = 1e-6;
constexpr double kEndless = 1e12;
}  // namespace

Tween& Tween::SetEase(EEase ease) {
  ease_ = ease;
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  delay_ = std::max(0.f, seconds);
  return *this;
}
Tween& Tween::SetUpdate(bool unscaled) {
  unscaled_ = unscaled;
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
  onComplete_ = std::move(fn);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
  onUpdate_ = std::move(fn);
  return *this;
}
Tween& Tween::SetRelative(bool relative) {
  relative_ = relative;
  return *this;
}

Tween& Tween::SetLoops(int loops, ELoopType type) {
  // Any negative count means endless, stored as -1; 0 becomes 1.
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  loopType_ = type;
  return *this;
}

Tween& Tween::From() {
  if (started_)
    Log::Warn("tween: From() after the tween started is ignored");
  else if (!ApplyFrom())
    Log::Warn("tween: this kind of tween has no From()");
  return *this;
}

Tween& Tween::SetTarget(const Object* target) {
  target_ = target;
  targetLife_ = target ? target->Life() : nullptr;
  return *this;
}

void Tween::Kill(bool complete) {
  if (!active_) return;
  auto self = shared_from_this();  // a callback may drop the manager's reference
  // Complete does nothing but warn for a tween inside a sequence, so active_ is still cleared
  // below.
  if (complete) Complete();
  active_ = false;
}

void Tween::Complete() {
  if (!active_) return;
  if (parent_) {
    Log::Warn("tween: Complete() on a tween inside a sequence is ignored");
    return;
  }
  auto self = shared_from_this();
  if (TargetGone()) {
    active_ = false;
    return;
  }
  if (loops_ >= 0) {
    Goto(TotalDuration());
  } else {
    if (!started_) {
      started_ = true;
      Startup();
    }
    int loop = std::max(lastLoop_, 0);
    // Odd Yoyo loops run backwards: stopped in loop 3, the tween is rendered as the end of loop 4.
    if (loopType_ == ELoopType::Yoyo && loop % 2 == 1) ++loop;  // a forward pass ends on the end value
    Render(loop, 1.0);
    lastLoop_ = loop;
    completed_ = true;
    Call(onUpdate_, "OnUpdate");
    Call(onComplete_, "OnComplete");
  }
  active_ = false;
}

void Tween::Pause() { playing_ = false; }
void Tween::Play() { playing_ = true; }

// The delay counts once, not per loop: 0.5 s delay and 3 loops of 2 s give 6.5.
double Tween::TotalDuration() const { return loops_ < 0 ? kEndless : delay_ + static_cast<double>(duration_) * loops_; }

double Tween::Elapsed() const { return std::max(0.0, std::min(position_, TotalDuration()) - delay_); }

void Tween::Call(const std::function<void()>& fn, const char* what) {
  if (!fn) return;
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error("tween {} threw: {}", what, e.what());
  }
}

void Tween::Render(int loop, double frac) {
  const bool backward = loopType_ == ELoopType::Yoyo && loop % 2 == 1;
  // Time is mirrored before easing, so a backward pass retraces the forward curve exactly.
  const float x = static_cast<float>(backward ? 1 - frac : frac);
  Apply(Ease::Evaluate(ease_, x), loopType_ == ELoopType::Incremental ? loop : 0);
}

void Tween::Rewind() {
  if (started_ && !TargetGone()) Render(0, 0.0);
  lastLoop_ = started_ ? 0 : -1;
  completed_ = false;
  position_ = 0;
}

// Returns whether the tween is still live; a paused one is, though its position stands still.
bool Tween::Advance(double dt) {
  if (!active_) return false;
  if (TargetGone()) {
    active_ = false;
    return false;
  }
  if (!playing_) return true;
  if (Goto(position_ + dt)) active_ = false;
  return active_;
}

bool Tween::Goto(double t) {
  position_ = std::max(0.0, t);
  if (position_ < delay_) {
    // Only a sequence moving backwards brings a started tween back into its delay.
    if (started_ && !TargetGone()) {
      Render(0, 0.0);
      lastLoop_ = 0;
    }
    completed_ = false;
    return false;
  }
  if (!started_) {
    started_ = true;
    Startup();
  }
  if (TargetGone()) return false;
  const double local = position_ - delay_;
  const bool atEnd = loops_ >= 0 && local >= static_cast<double>(duration_) * loops_ - kEndEpsilon;
  // Also keeps OnComplete from running again until the position has moved back from the end.
  if (atEnd && completed_) return false;  // a nested tween already at its end stays untouched
  int loop = 0;
  double frac = 1;
  if (atEnd) {
    // Plain division at the end of 3 loops would give loop 3 at fraction 0, the start of a loop
    // that does not exist; this gives loop 2 at fraction 1.
    loop = loops_ - 1;
  } else if (duration_ > 0) {
    // With a duration of 2, a local time of 5 gives loop 2 and fraction 0.5. The cap keeps the
    // cast within int for tweens that loop endlessly.
    const double loops = std::floor(local / duration_);
    loop = static_cast<int>(std::min(loops, static_cast<double>(INT_MAX - 1)));
    frac = local / duration_ - loops;
  }
  // A long step from loop 0 to loop 2 renders the end of loop 0, then loop 2; loop 1 is not
  // rendered.
  if (lastLoop_ >= 0 && loop > lastLoop_) Render(lastLoop_, 1.0);  // finish the loop it was in
  Render(loop, frac);
  lastLoop_ = loop;
  completed_ = atEnd;
  Call(onUpdate_, "OnUpdate");
  if (atEnd) Call(onComplete_, "OnComplete");
  return atEnd;
}

}  // namespace eng
