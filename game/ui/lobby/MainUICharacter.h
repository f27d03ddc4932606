#pragma once
// The lobby hero's jump effect: the hero's animator calls Jump() (an animation event) as he leaves
// the ground; a dust puff appears where he stands (same parent, same local scale, same position)
// and "player_jump" plays.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/IAnimationEventReceiver.h"

class MainUICharacter : public eng::Behaviour, public eng::IAnimationEventReceiver {
 public:
  eng::Template jumpParticle;  // the dust puff; it removes itself

  void Jump();
  void OnAnimationEvent(std::string_view function) override;
};
