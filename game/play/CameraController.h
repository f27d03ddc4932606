#pragma once
// A smooth follower for a side camera: every frame it glides towards (target x + 1, target y, −15),
// blending by trackingSpeed × 3 × the frame time. Without a target it takes the scene object named
// "Character" when it starts.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Transform;
}  // namespace eng

class CameraController : public eng::Behaviour {
 public:
  static constexpr float kSideOffset = 1;  // units to the right of the target
  static constexpr float kDepth = -15;     // z of the camera

  eng::Ref<eng::Transform> target;  // what it follows
  float trackingSpeed = 2;          // blend rate; × 3 per second

 protected:
  void Start() override;
  void Update() override;
};
