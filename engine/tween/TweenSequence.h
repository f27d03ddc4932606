#pragma once
// A timeline of tweens and callbacks played as one tween. Build it in the frame it is made:
//   Tweens::Sequence().Append(Tweens::Scale(t, 1.15f, 0.15f)).AppendInterval(0.4f)
//       .Append(Tweens::Scale(t, 1.f, 0.15f)).SetUpdate(true);
// A tween added here leaves the manager: the sequence drives it on the sequence's clock (its own
// SetUpdate is ignored), it cannot loop for ever, and Tweens::Kill(target) no longer reaches it
// (kill the sequence instead). Children whose target is destroyed stop writing; the rest play on.
// Nested values start from what their target holds when the timeline first reaches them; a
// restarted loop plays the same values again. Callbacks run when the timeline passes them forwards.
// The easing of a sequence applies to its whole timeline (default Linear).
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace eng {

class TweenSequence final : public Tween {
 public:
  TweenSequence() : Tween(0) { ease_ = EEase::Linear; }

  TweenSequence& Append(Tween& t);                // after everything already in the sequence
  TweenSequence& Join(Tween& t);                  // at the start of the last thing added
  TweenSequence& Insert(float at, Tween& t);      // at `at` seconds
  TweenSequence& AppendInterval(float seconds);   // a gap at the end
  TweenSequence& PrependInterval(float seconds);  // a gap at the start (shifts everything)
  TweenSequence& AppendCallback(std::function<void()> fn);
  TweenSequence& InsertCallback(float at, std::function<void()> fn);

  // The common settings again, so a chain keeps the sequence's type.
  TweenSequence& SetEase(EEase e) {
    Tween::SetEase(e);
    return *this;
  }
  TweenSequence& SetDelay(float s) {
    Tween::SetDelay(s);
    return *this;
  }
  TweenSequence& SetLoops(int n, ELoopType type = ELoopType::Restart) {
    Tween::SetLoops(n, type);
    return *this;
  }
  TweenSequence& SetUpdate(bool unscaled) {
    Tween::SetUpdate(unscaled);
    return *this;
  }
  TweenSequence& OnComplete(std::function<void()> fn) {
    Tween::OnComplete(std::move(fn));
    return *this;
  }
  TweenSequence& OnUpdate(std::function<void()> fn) {
    Tween::OnUpdate(std::move(fn));
    return *this;
  }
  TweenSequence& SetTarget(const Object* target) {
    Tween::SetTarget(target);
    return *this;
  }

  std::size_t ChildCount() const { return items_.size(); }

 protected:
  void Apply(float /*p*/, int /*incrementalLoop*/) override {}
  void Render(int loop, double frac) override;
  void Rewind() override;

 private:
  struct Item {
    double at;
    std::shared_ptr<Tween> tween;
  };
  bool Adopt(Tween& t);
  void Place(double at, Tween& t);
  void Drive(double t);
  void RewindChildren();

  std::vector<Item> items_;  // by start time; equal times keep the order they were added in
  double end_ = 0;           // where Append puts the next item
  double lastAddedAt_ = 0;   // where Join puts the next item
  double time_ = 0;          // timeline position of the last Render
  int loop_ = 0;             // loop of the last Render
};

}  // namespace eng
