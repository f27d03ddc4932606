/*
 * Runs two sphere growths as sequences sharing one coroutine, Grow. The chained setters store
 * values that DoScale and DoSecondScale hand over when they start a stage, so delays must be set
 * before the matching start call. The second stage also grows to the size given to DoScale, and
 * its end closes the whole effect.
 */
#include "game/play/NegativeCameraSphere.h"

#include "engine/core/Time.h"
#include "engine/seq/Wait.h"
#include "engine/tween/Ease.h"

namespace {
void SetUniformScale(const eng::Ref<eng::GameObject>& g, float s) {
  if (g) g->transform()->SetLocalScale({s, s, s});
}
}  // namespace

void NegativeCameraSphere::OnEnable() { ResetSpheres(); }

void NegativeCameraSphere::ResetSpheres() {
  for (const eng::Ref<eng::GameObject>* g : {&firstSphere, &secondSphere}) {
    if (!*g) continue;
    (*g)->SetActive(false);
    SetUniformScale(*g, 0);
  }
  delayTime = 0;
  secondDelayTime = 0;
}

NegativeCameraSphere& NegativeCameraSphere::SetUpdate(bool isBool) {
  isRealtime = isBool;
  return *this;
}

NegativeCameraSphere& NegativeCameraSphere::SetDelay(float time) {
  delayTime = time;
  return *this;
}

NegativeCameraSphere& NegativeCameraSphere::SetSecondDelay(float time) {
  secondDelayTime = time;
  return *this;
}

NegativeCameraSphere& NegativeCameraSphere::OnCompleted(std::function<void()> action) {
  onCompleted = std::move(action);
  return *this;
}

NegativeCameraSphere& NegativeCameraSphere::DoScale(float size, float duration) {
  targetSize = size;
  durationTime = duration;
  StartSequence("FirstScale", Grow(firstSphere, delayTime, durationTime, false));
  return *this;
}

NegativeCameraSphere& NegativeCameraSphere::DoSecondScale(float duration) {
  secondDurationTime = duration;
  StartSequence("SecondScale", Grow(secondSphere, secondDelayTime, secondDurationTime, true));
  return *this;
}

// Delay and duration are fixed at the start call, but targetSize, isRealtime and onCompleted are
// read while it runs, so changing them affects a stage in progress.
eng::Sequence NegativeCameraSphere::Grow(eng::Ref<eng::GameObject> sphere, float delay, float duration, bool second) {
  co_await eng::wait::Frame();
  if (delay != 0) {
    if (isRealtime)
      co_await eng::wait::Realtime(delay);
    else
      co_await eng::wait::Seconds(delay);
  }
  if (sphere) sphere->SetActive(true);
  float elapsed = 0;
  while (elapsed < duration) {
    // Out-quad is fast first: halfway through, a target of 3 is already at 2.25.
    SetUniformScale(sphere, targetSize * eng::Ease::Evaluate(eng::EEase::OutQuad, elapsed / duration));
    co_await eng::wait::Frame();
    elapsed += isRealtime ? eng::Time::UnscaledDeltaTime() : eng::Time::DeltaTime();
  }
  // Lands on the exact size after the last partial step; a zero duration skips the loop and jumps
  // here.
  SetUniformScale(sphere, targetSize);
  if (!second) co_return;
  // The action runs before the reset, so delays it sets are cleared again. It stays stored for
  // later runs.
  if (onCompleted) onCompleted();
  ResetSpheres();
}
