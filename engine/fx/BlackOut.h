#pragma once
// A screen wipe: BlackOutOn() sets blackOutOver and grows the blackOut element's height to 1.2 ×
// the canvas height in 0.8 s; BlackOutOff() shrinks it to 0 in 0.8 s and then clears blackOutOver.
// Both run on real time. Scene-bound singleton: Instance() may be null.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"

namespace eng {

class RectTransform;

class BlackOut : public Behaviour, public SceneSingleton<BlackOut> {
 public:
  static constexpr float kDuration = 0.8f;  // seconds of real time
  Ref<RectTransform> blackOut;
  bool blackOutOver = false;  // the wipe covers (or is covering) the screen

  void BlackOutOn();
  void BlackOutOff();

  void Awake() override;
};

}  // namespace eng
