#pragma once
// The Pegasus' wings on the hero: hidden when enabled unless the worn pet is PEGASUS; after every
// frame's updates the wings' animator plays "Off" while the hero is in the air and "Play" on the
// ground.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
}

class WingControl : public eng::Behaviour {
 public:
  eng::Ref<eng::Animator> animator;  // own when not set

  void OnEnable() override;
  void LateUpdate() override;
};
