#pragma once
// A two-stage growing-sphere effect. Configure it with chained calls, then start the stages:
//   sphere->SetUpdate(true).SetDelay(0.2f).OnCompleted(done).DoScale(3, 0.5f);
//   ... sphere->SetSecondDelay(0.1f).DoSecondScale(0.4f);
// Each stage waits one frame, then its delay (real or game time), shows its sphere and grows it
// from 0 to the target size with an out-quad curve over its duration. The second stage then runs
// the completion action and resets the effect. Reset (also on every enable): both spheres hidden
// at scale 0, both delays cleared.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/seq/Sequence.h"

class NegativeCameraSphere : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> firstSphere;
  eng::Ref<eng::GameObject> secondSphere;
  float targetSize = 1;          // uniform scale both spheres grow to
  float durationTime = 0;        // seconds of the first stage's growth
  float secondDurationTime = 0;  // seconds of the second stage's growth
  float delayTime = 0;           // before the first sphere shows
  float secondDelayTime = 0;     // before the second sphere shows
  bool isRealtime = false;       // waits and growth on real time instead of game time
  std::function<void()> onCompleted;

  NegativeCameraSphere& SetUpdate(bool isBool);
  NegativeCameraSphere& SetDelay(float time);
  NegativeCameraSphere& SetSecondDelay(float time);
  NegativeCameraSphere& OnCompleted(std::function<void()> action);
  NegativeCameraSphere& DoScale(float size, float duration);
  NegativeCameraSphere& DoSecondScale(float duration);

  void ResetSpheres();

 protected:
  void OnEnable() override;

 private:
  eng::Sequence Grow(eng::Ref<eng::GameObject> sphere, float delay, float duration, bool second);
};
