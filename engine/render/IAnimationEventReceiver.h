#pragma once
// Implemented by behaviours that take the animation events of the Animator on their own object.
// Called in the AfterUpdate phase, after the animator applied that frame's pose; the receiver picks
// what to do by the event's name and may play states, set parameters or destroy objects.
#include <string_view>

namespace eng {

class IAnimationEventReceiver {
 public:
  virtual ~IAnimationEventReceiver() = default;
  virtual void OnAnimationEvent(std::string_view function) = 0;
};

}  // namespace eng
