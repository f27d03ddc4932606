/*
 * Builds tweens from getter and setter lambdas and hands them to the current engine's manager,
 * which owns and advances them. Transform calls go through a small helper that registers the
 * tween, then attach the transform as its target. Nothing is read from the transform while a tween
 * is being built; the getters are stored for later. The kill and count calls pass straight to the
 * same manager.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/tween/CallbackTween.h"

namespace eng {

namespace {

// The lambdas hold a bare Transform pointer. The target is what stops the tween once that
// transform is destroyed, so a new Transform factory must set it too.
Tween& Targeted(Tween& tween, const Transform* t) { return tween.SetTarget(t); }

ValueTween<float>& AddFloat(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
  return TweenManager::Instance().Add(
      std::make_shared<ValueTween<float>>(std::move(get), std::move(set), end, duration));
}

ValueTween<Vec3>& AddVec3(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration) {
  return TweenManager::Instance().Add(
      std::make_shared<ValueTween<Vec3>>(std::move(get), std::move(set), end, duration));
}

// In Fast mode the resolver moves the start, not the end, so the tween still finishes on the exact
// angle asked for. From 350 to 10 the delta is 20, so the start becomes -10 and the turn runs from
// -10 to 10. FastBeyond360 keeps 350 and turns back through 340 degrees. Relative tweens skip the
// resolver, so an offset of 360 stays a full turn.
Tween& AddRotation(Transform* t, bool local, float degrees, float duration, ERotateMode mode) {
  auto get = [t, local] { return local ? t->localRotation() : t->rotation(); };
  auto set = [t, local](float d) { local ? t->SetLocalRotation(d) : t->SetRotation(d); };
  ValueTween<float>& tween = AddFloat(get, set, degrees, duration);
  if (mode == ERotateMode::Fast)
    tween.SetStartResolver([](float start, float end) { return end - Tweens::DeltaAngle(start, end); });
  return Targeted(tween, t);
}

}  // namespace

Tween& Tweens::Move(Transform* t, Vec3 end, float duration) {
  return Targeted(AddVec3([t] { return t->position(); }, [t](Vec3 v) { t->SetPosition(v); }, end, duration), t);
}

// The setter reads the position afresh on each write and replaces only x, so a MoveY on the same
// transform can run at the same time. Move writes all three axes and would overwrite such a
// partner.
Tween& Tweens::MoveX(Transform* t, float x, float duration) {
  auto set = [t](float v) {
    Vec3 p = t->position();
    p.x = v;
    t->SetPosition(p);
  };
  return Targeted(AddFloat([t] { return t->position().x; }, set, x, duration), t);
}

Tween& Tweens::MoveY(Transform* t, float y, float duration) {
  auto set = [t](float v) {
    Vec3 p = t->position();
    p.y = v;
    t->SetPosition(p);
  };
  return Targeted(AddFloat([t] { return t->position().y; }, set, y, duration), t);
}

Tween& Tweens::LocalMove(Transform* t, Vec3 end, float duration) {
  return Targeted(AddVec3([t] { return t->localPosition(); }, [t](Vec3 v) { t->SetLocalPosition(v); }, end, duration),
                  t);
}

// Works like MoveX, but reads and writes the local position, so a moving parent carries the object
// along during the tween.
Tween& Tweens::LocalMoveX(Transform* t, float x, float duration) {
  auto set = [t](float v) {
    Vec3 p = t->localPosition();
    p.x = v;
    t->SetLocalPosition(p);
  };
  return Targeted(AddFloat([t] { return t->localPosition().x; }, set, x, duration), t);
}

Tween& Tweens::LocalMoveY(Transform* t, float y, float duration) {
  auto set = [t](float v) {
    Vec3 p = t->localPosition();
    p.y = v;
    t->SetLocalPosition(p);
  };
  return Targeted(AddFloat([t] { return t->localPosition().y; }, set, y, duration), t);
}

Tween& Tweens::Scale(Transform* t, float uniform, float duration) {
  return Scale(t, Vec3{uniform, uniform, uniform}, duration);
}

Tween& Tweens::Scale(Transform* t, Vec3 end, float duration) {
  return Targeted(AddVec3([t] { return t->localScale(); }, [t](Vec3 v) { t->SetLocalScale(v); }, end, duration), t);
}

Tween& Tweens::Rotate(Transform* t, float degrees, float duration, ERotateMode mode) {
  return AddRotation(t, false, degrees, duration, mode);
}

Tween& Tweens::LocalRotate(Transform* t, float degrees, float duration, ERotateMode mode) {
  return AddRotation(t, true, degrees, duration, mode);
}

Tween& Tweens::ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool snapping,
                             bool fadeOut) {
  return ShakePosition(t, duration, Vec2{strength, strength}, vibrato, randomness, snapping, fadeOut);
}

// The shake works on the local position, and Shake sets the z strength to 0, so only x and y are
// given any strength.
Tween& Tweens::ShakePosition(Transform* t, float duration, Vec2 strength, int vibrato, float randomness, bool snapping,
                             bool fadeOut) {
  return Shake([t] { return t->localPosition(); }, [t](Vec3 v) { t->SetLocalPosition(v); }, duration, strength, vibrato,
               randomness, snapping, fadeOut)
      .SetTarget(t);
}

Tween& Tweens::ShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness,
                             bool fadeOut) {
  // The angle rides on x of the shaken vector; only its x strength is used.
  return Shake(
             [t] {
               return Vec3{t->localRotation(), 0, 0};
             },
             [t](Vec3 v) { t->SetLocalRotation(v.x); }, duration, Vec2{strength, 0}, vibrato, randomness, false,
             fadeOut)
      .SetTarget(t);
}

// No target is set here, because the lambdas may write to anything. A caller whose setter uses an
// object must chain SetTarget, or destroying that object will not stop the tween.
Tween& Tweens::Shake(std::function<Vec3()> getter, std::function<void(Vec3)> setter, float duration, Vec2 strength,
                     int vibrato, float randomness, bool snapping, bool fadeOut) {
  return TweenManager::Instance().Add(std::make_shared<ShakeTween>(std::move(getter), std::move(setter), duration,
                                                                   Vec3{strength.x, strength.y, 0}, vibrato, randomness,
                                                                   snapping, fadeOut));
}

// The wait is the tween's duration, not its delay, so Elapsed() counts it. With no target,
// Kill(target) does not reach the call unless SetTarget is chained; KillAll does.
Tween& Tweens::DelayedCall(float seconds, std::function<void()> fn, bool unscaled) {
  auto call = std::make_shared<CallbackTween>(seconds);
  call->OnComplete(std::move(fn)).SetUpdate(unscaled);
  return TweenManager::Instance().Add(std::move(call));
}

TweenSequence& Tweens::Sequence() { return TweenManager::Instance().Add(std::make_shared<TweenSequence>()); }

// A null target kills nothing and returns 0.
int Tweens::Kill(const Object* target, bool complete) { return TweenManager::Instance().Kill(target, complete); }
// The manager lists the tweens before killing them, so one created by an OnComplete during this
// call survives it.
int Tweens::KillAll(bool complete) { return TweenManager::Instance().KillAll(complete); }
// Paused tweens and those still in their delay count as well; children of a sequence do not.
bool Tweens::IsTweening(const Object* target) { return TweenManager::Instance().CountOf(target) > 0; }
int Tweens::ActiveCount() { return TweenManager::Instance().ActiveCount(); }

// fmod keeps the sign of the difference and leaves it within 360 either way; the two tests then
// fold it into range. From 10 to 350 gives 340, then -20. A half turn comes out as 180 in either
// direction, since -180 is folded up.
float Tweens::DeltaAngle(float from, float to) {
  float d = std::fmod(to - from, 360.f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

}  // namespace eng
