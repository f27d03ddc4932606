/*
 * Plays child tweens on one shared timeline. The building calls adopt a child and place it at a
 * start time until the sequence has started, after which they are refused. From then on Render
 * turns a loop and fraction into an eased timeline position, and Drive passes it on to the
 * children as local times. Setting parent_ is what takes a child out of the manager's updates.
 */
#include "engine/tween/TweenSequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/CallbackTween.h"

namespace eng {

bool TweenSequence::Adopt(Tween& t) {
  if (started_) {
    Log::Warn("tween sequence: cannot add to a sequence that has started");
    return false;
  }
  if (&t == this || t.parent_ || !t.active_ || t.started_) {
    Log::Warn("tween sequence: only a fresh tween that is in no other sequence can be added");
    return false;
  }
  // With A inside B, adding B to A would make the two own each other, so every enclosing sequence
  // is checked.
  for (const TweenSequence* p = parent_; p; p = p->parent_)
    if (p == &t) {
      Log::Warn("tween sequence: a sequence cannot contain itself");
      return false;
    }
  if (t.loops_ < 0) {
    Log::Warn("tween sequence: an endless tween plays one loop inside a sequence");
    t.loops_ = 1;
  }
  t.parent_ = this;
  return true;
}

// The child's total length is read here, so its delay and loops must be set before it is added. A
// 0.5 s tween at 0 sets end_ to 0.5; joining one of 0.2 s leaves it there, and the next Append
// starts at 0.5.
void TweenSequence::Place(double at, Tween& t) {
  auto pos = std::upper_bound(items_.begin(), items_.end(), at, [](double a, const Item& i) { return a < i.at; });
  items_.insert(pos, Item{at, t.shared_from_this()});
  lastAddedAt_ = at;
  end_ = std::max(end_, at + t.TotalDuration());
  duration_ = static_cast<float>(end_);
}

TweenSequence& TweenSequence::Append(Tween& t) {
  if (Adopt(t)) Place(end_, t);
  return *this;
}

TweenSequence& TweenSequence::Join(Tween& t) {
  if (Adopt(t)) Place(lastAddedAt_, t);
  return *this;
}

TweenSequence& TweenSequence::Insert(float at, Tween& t) {
  if (Adopt(t)) Place(std::max(0.f, at), t);
  return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
  if (started_) return *this;
  // A Join after the gap starts where the gap begins, not where it ends.
  lastAddedAt_ = end_;
  end_ += std::max(0.f, seconds);
  duration_ = static_cast<float>(end_);
  return *this;
}

TweenSequence& TweenSequence::PrependInterval(float seconds) {
  if (started_) return *this;
  const double gap = std::max(0.f, seconds);
  for (Item& i : items_) i.at += gap;
  lastAddedAt_ += gap;
  end_ += gap;
  duration_ = static_cast<float>(end_);
  return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> fn) {
  return InsertCallback(static_cast<float>(end_), std::move(fn));
}

TweenSequence& TweenSequence::InsertCallback(float at, std::function<void()> fn) {
  // The callback is the completion of a zero-length tween; if Adopt refuses it, fn is dropped
  // without running.
  auto cb = std::make_shared<CallbackTween>(0.f);
  cb->OnComplete(std::move(fn));
  if (Adopt(*cb)) Place(std::max(0.f, at), *cb);
  return *this;
}

void TweenSequence::Render(int loop, double frac) {
  // In a 2 s linear Yoyo sequence, loop 1 at frac 0.25 gives x 0.75, so the timeline stands at 1.5
  // s.
  const bool backward = loopType_ == ELoopType::Yoyo && loop % 2 == 1;
  const float x = static_cast<float>(backward ? 1 - frac : frac);
  const double eased = ease_ == EEase::Linear ? x : Ease::Evaluate(ease_, x);
  if (loop != loop_) {
    // Restart and Incremental both play the timeline again from its start; Yoyo just turns round.
    if (loopType_ != ELoopType::Yoyo) RewindChildren();
    loop_ = loop;
  }
  Drive(eased * duration_);
}

void TweenSequence::Drive(double t) {
  if (t >= time_) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
      const Item item = items_[i];  // a copy: the child stays alive through its own callbacks
      if (!item.tween->active_) continue;
      const double local = t - item.at;
      if (local < item.tween->delay_) continue;  // not reached yet: leave earlier values alone
      item.tween->Goto(local);
    }
  } else {
    // Last to first, so where children share a property the earlier one writes last.
    for (std::size_t i = items_.size(); i-- > 0;) {
      const Item item = items_[i];
      if (!item.tween->active_) continue;
      item.tween->Goto(t - item.at);
    }
  }
  time_ = t;
}

void TweenSequence::RewindChildren() {
  for (std::size_t i = items_.size(); i-- > 0;)
    if (items_[i].tween->active_) items_[i].tween->Rewind();
  // Without this reset, the small times of a new loop would look like a move backwards in Drive.
  time_ = 0;
}

void TweenSequence::Rewind() {
  RewindChildren();
  loop_ = 0;
  lastLoop_ = started_ ? 0 : -1;
  completed_ = false;
  position_ = 0;
}

}  // namespace eng
