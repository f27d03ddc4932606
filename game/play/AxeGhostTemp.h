#pragma once
// Holds one afterimage trail (of a weapon swing) and switches it off from an animation event.
// No game operation calls GhostOff(); the animations do, through the event "GhostOff".
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/IAnimationEventReceiver.h"

namespace eng {
class Trail;
}  // namespace eng

class AxeGhostTemp : public eng::Behaviour, public eng::IAnimationEventReceiver {
 public:
  eng::Ref<eng::Trail> ghostSprites;  // the trail; found on the object when created if not set

  void GhostOff();
  void OnAnimationEvent(std::string_view function) override;

 protected:
  void Awake() override;
};
