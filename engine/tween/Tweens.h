#pragma once
// The tween factories and the kill-by-target calls. Every factory makes a playing tween with the
// default easing (OutQuad), one loop, scaled time, and returns it for chaining:
//   Tweens::MoveX(hero, 2.8f, 0.15f).SetEase(EEase::Linear).OnComplete([this] { GhostOff(); });
//   Tweens::To([&] { return group->alpha(); }, [&](float a) { group->SetAlpha(a); }, 0.f, 0.4f)
//       .SetDelay(0.6f).SetTarget(group);
// Transform tweens target their transform (Tweens::Kill(transform) stops them; destroying the
// object stops them silently). Start values are read when a tween starts, after its delay.
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/ValueTween.h"

namespace eng {

enum class ERotateMode {
  Fast,           // the shorter way round (at most 180°)
  FastBeyond360,  // the whole difference, turning more than once when it is over 360°
};

class Tweens {
 public:
  // Any float, Vec2, Vec3 or Color reached through a getter and a setter (UI sizes, fill amounts,
  // alphas, camera sizes…). Give it a target with SetTarget when the setter writes to an object.
  template <typename Getter, typename Setter, typename T>
  static Tween& To(Getter getter, Setter setter, T end, float duration) {
    using V = std::conditional_t<std::is_arithmetic_v<T>, float, T>;
    static_assert(
        std::is_same_v<V, float> || std::is_same_v<V, Vec2> || std::is_same_v<V, Vec3> || std::is_same_v<V, Color>,
        "Tweens::To animates float, Vec2, Vec3 or Color");
    return TweenManager::Instance().Add(std::make_shared<ValueTween<V>>(
        typename ValueTween<V>::Getter(std::move(getter)), typename ValueTween<V>::Setter(std::move(setter)),
        static_cast<V>(end), duration));
  }

  // World position, whole or one axis (the other axes keep their live values).
  static Tween& Move(Transform* t, Vec3 end, float duration);
  static Tween& MoveX(Transform* t, float x, float duration);
  static Tween& MoveY(Transform* t, float y, float duration);
  // Position in the parent's space.
  static Tween& LocalMove(Transform* t, Vec3 end, float duration);
  static Tween& LocalMoveX(Transform* t, float x, float duration);
  static Tween& LocalMoveY(Transform* t, float y, float duration);
  // Local scale: all three axes to `uniform`, or to a vector.
  static Tween& Scale(Transform* t, float uniform, float duration);
  static Tween& Scale(Transform* t, Vec3 end, float duration);
  // Rotation about z in degrees, world or local.
  static Tween& Rotate(Transform* t, float degrees, float duration, ERotateMode mode = ERotateMode::Fast);
  static Tween& LocalRotate(Transform* t, float degrees, float duration, ERotateMode mode = ERotateMode::Fast);

  // Shakes of the local position (in x and y) and of the local z rotation; they end where they began.
  // `strength` is in world units (position) or degrees (rotation); `vibrato` legs per second;
  // `randomness` in degrees, 0..180 (larger values are clamped). See ShakeTween.h.
  static Tween& ShakePosition(Transform* t, float duration, float strength, int vibrato = 10, float randomness = 90,
                              bool snapping = false, bool fadeOut = true);
  static Tween& ShakePosition(Transform* t, float duration, Vec2 strength, int vibrato = 10, float randomness = 90,
                              bool snapping = false, bool fadeOut = true);
  static Tween& ShakeRotation(Transform* t, float duration, float strength, int vibrato = 10, float randomness = 90,
                              bool fadeOut = true);
  // A shake of any Vec3 (x and y shaken), e.g. a UI element's anchored position.
  static Tween& Shake(std::function<Vec3()> getter, std::function<void(Vec3)> setter, float duration, Vec2 strength,
                      int vibrato = 10, float randomness = 90, bool snapping = false, bool fadeOut = true);

  // Runs `fn` after `seconds` (scaled, or real time with `unscaled`); Kill() cancels it.
  static Tween& DelayedCall(float seconds, std::function<void()> fn, bool unscaled = false);
  // An empty sequence to fill with Append/Join/Insert (engine/tween/TweenSequence.h).
  static TweenSequence& Sequence();

  // Kills the top-level tweens whose target is `target` (with `complete`: they jump to their end
  // and run OnComplete first). Returns how many were killed.
  static int Kill(const Object* target, bool complete = false);
  static int KillAll(bool complete = false);
  static bool IsTweening(const Object* target);
  static int ActiveCount();

  // The signed turn from `from` to `to` in degrees, in (−180, 180].
  static float DeltaAngle(float from, float to);
};

}  // namespace eng
