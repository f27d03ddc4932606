#pragma once
// A handle on a tween that may have ended: it never keeps a finished tween alive and every call on
// an ended tween is a safe no-op. Made implicitly from the Tween& a factory returns:
//   TweenRef move = Tweens::MoveX(t, 2.8f, 0.15f).OnComplete(done);
//   ...  move.Kill();
#include <memory>

#include "engine/tween/Tween.h"

namespace eng {

class TweenRef {
 public:
  TweenRef() = default;
  TweenRef(Tween& t) : tween_(t.weak_from_this()) {}  // NOLINT: implicit, so a chain can be stored

  // The tween while it is alive (completed or killed tweens read as null once dropped).
  Tween* get() const { return tween_.lock().get(); }
  explicit operator bool() const { return IsActive(); }

  bool IsActive() const {
    auto t = tween_.lock();
    return t && t->IsActive();
  }
  bool IsPlaying() const {
    auto t = tween_.lock();
    return t && t->IsPlaying();
  }
  double Elapsed() const {
    auto t = tween_.lock();
    return t ? t->Elapsed() : 0;
  }
  void Kill(bool complete = false) {
    if (auto t = tween_.lock()) t->Kill(complete);
  }
  void Complete() {
    if (auto t = tween_.lock()) t->Complete();
  }
  void Pause() {
    if (auto t = tween_.lock()) t->Pause();
  }
  void Play() {
    if (auto t = tween_.lock()) t->Play();
  }
  void reset() { tween_.reset(); }

 private:
  std::weak_ptr<Tween> tween_;
};

}  // namespace eng
