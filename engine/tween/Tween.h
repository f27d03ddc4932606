#pragma once
// One animated value: a start, an end, a duration, an easing curve, an optional delay and loops.
// Tweens are made by the Tweens factories (engine/tween/Tweens.h), owned by the current engine's
// tween manager and advanced once per frame in the AfterUpdate phase, with scaled time unless
// SetUpdate(true) puts them on real time (then they keep running at time scale 0).
//
// Lifetime: the manager drops a tween when it completes or is killed; a `Tween&` returned by a
// factory is valid for chaining in the statement that made it. Keep a TweenRef to reach it later.
// A tween with a target (SetTarget, set by every Transform factory) stops silently, without its
// callbacks, once that target is destroyed.
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace eng {

enum class ELoopType {
  Restart,      // every loop runs start → end
  Yoyo,         // odd loops run back end → start
  Incremental,  // every loop continues from where the last ended (start + loop × change)
};

class TweenSequence;
class TweenManager;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Settings, chainable. Set them in the frame the tween is made: they are read as it starts.
  Tween& SetEase(EEase ease);
  Tween& SetDelay(float seconds);                                   // once, before the first loop
  Tween& SetLoops(int loops, ELoopType type = ELoopType::Restart);  // −1 loops for ever; 0 means 1
  Tween& SetUpdate(bool unscaled);                                  // true: real time
  Tween& OnComplete(std::function<void()> fn);  // when the last loop ends (or Complete / Kill(true))
  Tween& OnUpdate(std::function<void()> fn);    // after every frame's new value is applied
  // The end value is an offset from the value the tween starts from. Call before From().
  Tween& SetRelative(bool relative = true);
  // Swaps the ends: the target jumps to the given value now and tweens back to where it is.
  // Only value tweens (moves, scales, colours, To) support it; others log and ignore it.
  Tween& From();
  // The object the tween animates: used by Tweens::Kill(target), and a destroyed target stops it.
  Tween& SetTarget(const Object* target);

  // Stops the tween for good. With `complete` it first jumps to its end and runs OnComplete.
  void Kill(bool complete = false);
  // Jumps to the end (for endless loops: the end value of a forward pass), runs OnComplete, ends.
  void Complete();
  void Pause();
  void Play();  // resumes a paused tween; a finished one stays finished

  bool IsActive() const { return active_; }  // not yet completed or killed
  bool IsPlaying() const { return active_ && playing_; }
  bool IsNested() const { return parent_ != nullptr; }  // owned by a TweenSequence
  // Seconds played after the delay, loops included.
  double Elapsed() const;
  float Duration() const { return duration_; }  // of one loop
  float Delay() const { return delay_; }
  int Loops() const { return loops_; }
  ELoopType LoopType() const { return loopType_; }
  EEase GetEase() const { return ease_; }
  bool IsUnscaled() const { return unscaled_; }
  const Object* Target() const { return target_; }
  // Delay plus every loop; a very large number for endless loops.
  double TotalDuration() const;

 protected:
  explicit Tween(float duration) : duration_(duration < 0 ? 0 : duration) {}

  // Called once, the first time the tween passes its delay: capture start values here.
  virtual void Startup() {}
  // Applies the value at eased position `p` (0 start, 1 end; may overshoot) of loop `incrementalLoop`
  // (non-zero only for Incremental loops).
  virtual void Apply(float p, int incrementalLoop) = 0;
  // Places the tween at fraction `frac` of loop `loop`. The default eases and calls Apply.
  virtual void Render(int loop, double frac);
  // From() support for value tweens; returns false when the kind cannot swap its ends.
  virtual bool ApplyFrom() { return false; }
  // Returns a nested tween to its state before it started (sequence restarts).
  virtual void Rewind();

  bool relative_ = false;
  bool started_ = false;
  EEase ease_ = Ease::kDefault;
  ELoopType loopType_ = ELoopType::Restart;
  int lastLoop_ = -1;  // loop of the last Render

  // Runs a user callback; an exception is logged, never thrown into the frame.
  static void Call(const std::function<void()>& fn, const char* what);
  bool TargetGone() const { return targetLife_ && !targetLife_->alive; }

 private:
  friend class TweenManager;
  friend class TweenSequence;

  // Frame step of a top-level tween; returns false once it has ended.
  bool Advance(double dt);
  // Moves to `t` seconds after creation (delay included); returns true when this call reached the end.
  bool Goto(double t);

  float duration_ = 0;
  float delay_ = 0;
  int loops_ = 1;
  bool unscaled_ = false;
  bool active_ = true;
  bool playing_ = true;
  bool completed_ = false;  // reached its end (nested tweens may be rewound and reach it again)
  double position_ = 0;     // seconds since the tween was made, delay included
  const Object* target_ = nullptr;
  std::shared_ptr<ObjectLife> targetLife_;
  std::function<void()> onComplete_;
  std::function<void()> onUpdate_;
  TweenSequence* parent_ = nullptr;
};

}  // namespace eng
