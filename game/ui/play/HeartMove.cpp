/*
 * Plays one heart as a coroutine: SetTarget stores the target and starts Fly, which pops the heart
 * for 0.75 s, then moves it frame by frame and destroys it.
 */
#include "game/ui/play/HeartMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/seq/Wait.h"
#include "engine/tween/Tweens.h"
#include "game/ui/play/CanvasPoint.h"

void HeartMove::SetTarget(eng::RectTransform* trans, float duration) {
  target = trans;
  StartSequence("Fly", Fly(duration));
}

eng::Sequence HeartMove::Fly(float duration) {
  eng::RectTransform* rt = eng::RectTransform::Of(gameObject());
  transform()->SetLocalScale({0, 0, 0});
  const eng::Vec2 from = canvas_point::Of(rt);
  eng::Tweens::Scale(transform(), 1, 0.4f);
  co_await eng::wait::Seconds(0.6);
  eng::Tweens::Scale(transform(), 1.1f, 0.08f);
  co_await eng::wait::Seconds(0.08);
  eng::Tweens::Scale(transform(), 1, 0.07f);
  co_await eng::wait::Seconds(0.07);
  float elapsed = 0;
  for (;;) {
    // A duration of 0 or less reads the curve at 1 straight away, which avoids a division by zero.
    const float a = animationCurve.Evaluate(duration > 0 ? elapsed / duration : 1);
    // Read again each frame, so the heart follows a moving target; with no target it stays at its
    // start.
    const eng::Vec2 to = target ? canvas_point::Of(target.get()) : from;
    canvas_point::Place(rt, from + (to - from) * a);
    if (a >= 1) break;
    co_await eng::wait::Frame();
    elapsed += eng::Time::DeltaTime();
  }
  eng::Destroy(gameObject());
}
