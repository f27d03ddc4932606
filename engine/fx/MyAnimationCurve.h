#pragma once
// The shared easing curves the effects read (the camera's sphere effect uses outQuad), as keyed
// curves over 0..1: outQuad, inQuad, outBack, inBack and myCustomize (a soft in-out). Kept across
// scene loads; a later copy destroys itself. Scene-bound accessor: Instance() may be null.
#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "engine/render/Curve.h"

namespace eng {

class MyAnimationCurve : public Behaviour, public SceneSingleton<MyAnimationCurve, ESingletonDuplicate::DestroyNew> {
 public:
  Curve outQuad, inQuad, outBack, inBack, myCustomize;

  MyAnimationCurve();
  void Awake() override;
};

}  // namespace eng
