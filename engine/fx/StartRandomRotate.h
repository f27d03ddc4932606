#pragma once
// Gives modelTrans (its own transform when not set) a random z rotation of 0..360 degrees each time
// it is enabled, from the game's seeded generator.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {

class Transform;

class StartRandomRotate : public Behaviour {
 public:
  Ref<Transform> modelTrans;

  void OnEnable() override;
};

}  // namespace eng
