#pragma once
// The play camera rig's follower: it rises with its target (the hero) as he jumps and rides on
// buildings, never sinks below its starting height, zooms in while he crouches for a jump and snaps
// back when he jumps. Others may freeze it (isPause) or point it at another target (targetTrans).
//
// Scene-bound singleton: Instance() is set when the object wakes and reads null once it is gone.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "engine/seq/Sequence.h"

namespace eng {
class Camera;
class Engine;
class Transform;
}  // namespace eng

class CameraFollow : public eng::Behaviour, public eng::SceneSingleton<CameraFollow> {
 public:
  static constexpr float kMinBelow = 1;          // the target stays at least this far below the rig
  static constexpr float kZoomSize = 7;          // orthographic size while zoomed for a jump
  static constexpr float kNormalSize = 8;        // orthographic size otherwise
  static constexpr float kZoomDrop = 1.5f;       // the rig sinks this much while zoomed
  static constexpr float kZoomTime = 0.3f;       // seconds of the zoom in
  static constexpr float kIdentityTime = 0.15f;  // seconds of the snap back

  // --- configured ---
  eng::Ref<eng::Transform> targetTrans;  // what the rig follows
  bool isFixedUpdate = true;             // follow on physics steps (play scene) or at the end of each frame

  // --- run time ---
  eng::Ref<eng::Camera> myCamera;    // first camera among the rig's children
  eng::Vec3 offsetPos{};             // rig minus target, measured one frame after enabling
  eng::Vec3 maxOffsetPos{};          // (0, 1, −10); only y is used
  eng::Vec3 startPos{};              // rig position then; the rig never goes below its y
  bool isPause = false;              // set by others to freeze the follower
  bool isCameraFollowPause = false;  // set while zoomed for a jump

  // True once the offsets are measured and the follower runs.
  bool IsFollowing() const { return following_; }
  // One step of the physics-step follower (run after every physics step while following).
  void FollowStep();

  void CameraZoomIn();
  void CameraIdentity();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Sequence StartFollow();
  eng::Sequence EndOfFrameFollow();

  bool following_ = false;
  int systemId_ = 0;                     // the after-physics follower, while registered
  eng::Engine* systemEngine_ = nullptr;  // the engine it is registered with
};
