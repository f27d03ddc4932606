#pragma once
// The current engine's tweens. Created on first use with an AfterUpdate system that advances every
// playing tween once per frame: by Time::DeltaTime() (scaled), or Time::UnscaledDeltaTime() for
// tweens on real time. A tween made while the manager runs (in a callback) starts next frame.
// A new Engine starts with no tweens.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace eng {

class TweenManager {
 public:
  static TweenManager& Instance();

  // Takes ownership of a new tween and returns it for chaining.
  template <typename T>
  T& Add(std::shared_ptr<T> tween) {
    T& ref = *tween;
    tweens_.push_back(std::move(tween));
    return ref;
  }

  // Kills every top-level tween whose target is `target`; returns how many.
  int Kill(const Object* target, bool complete);
  int KillAll(bool complete);
  int CountOf(const Object* target) const;  // live top-level tweens of that target
  int ActiveCount() const;                  // live top-level tweens

 private:
  TweenManager() = default;
  void Update();
  void Sweep();

  std::vector<std::shared_ptr<Tween>> tweens_;
  std::weak_ptr<void> engineAlive_;  // expires with the engine that runs our system
  bool updating_ = false;
};

}  // namespace eng
