/*
 * Enabling the rig starts a sequence that measures its offset from the target, then starts one of
 * two followers: a system run after each physics step, which changes only the height, or an
 * end-of-frame loop that copies the target's position plus the offset. Zooming pauses the
 * physics-step follower so that the height tween can move the rig alone, and CameraIdentity hands
 * control back when its own tween completes.
 */
#include "game/play/CameraFollow.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/seq/Wait.h"
#include "engine/tween/Tweens.h"

namespace {
// The follower runs right after the physics world has stepped (order 0) in each fixed step, so it
// sees the hero where the step left him.
constexpr int kAfterPhysicsOrder = 100;
}  // namespace

void CameraFollow::Awake() {
  RegisterInstance();
  if (!myCamera) myCamera = gameObject()->GetComponentInChildren<eng::Camera>(true);
}

void CameraFollow::OnEnable() {
  following_ = false;
  StartSequence("StartFollow", StartFollow());
}

void CameraFollow::OnDisable() {
  following_ = false;
  // The id means something only to the engine that issued it, so it is not removed from an engine
  // created later.
  if (systemId_ != 0 && eng::Engine::Exists() && &eng::Engine::Get() == systemEngine_)
    eng::Engine::Get().RemoveSystem(systemId_);
  systemId_ = 0;
  systemEngine_ = nullptr;
}

eng::Sequence CameraFollow::StartFollow() {
  // Waiting a frame lets positions set during the first frame count in the measured offset.
  co_await eng::wait::Frame();
  const eng::Vec3 rig = transform()->position();
  offsetPos = targetTrans ? rig - targetTrans->position() : eng::Vec3{};
  maxOffsetPos = {0, 1, -10};
  startPos = rig;
  following_ = true;
  if (isFixedUpdate) {
    // The callback holds a Ref, which it tests before use in case the follower has been destroyed.
    eng::Ref<CameraFollow> self = this;
    systemEngine_ = &eng::Engine::Get();
    systemId_ = systemEngine_->AddSystem(
        eng::EPhase::PhysicsStep,
        [self] {
          if (self) self->FollowStep();
        },
        kAfterPhysicsOrder);
  } else {
    StartSequence("EndOfFrameFollow", EndOfFrameFollow());
  }
}

void CameraFollow::FollowStep() {
  if (!following_ || !isActiveAndEnabled() || !targetTrans) return;
  if (isCameraFollowPause || isPause) return;
  eng::Vec3 rig = transform()->position();
  const float targetY = targetTrans->position().y;
  // The gap between rig and target is kept from 1 to offsetPos.y. With an offset of 4 and the rig
  // at 2, a target at 1.5 lifts the rig to 2.5, and one at -3 lowers it to 1, unless startPos.y is
  // higher.
  const float d = rig.y - targetY;
  if (d < kMinBelow)
    rig.y = targetY + kMinBelow;
  else if (d > offsetPos.y)
    rig.y = targetY + offsetPos.y;
  if (rig.y < startPos.y) rig.y = startPos.y;
  transform()->SetPosition(rig);
}

eng::Sequence CameraFollow::EndOfFrameFollow() {
  for (;;) {
    co_await eng::wait::EndOfFrame();
    if (targetTrans) transform()->SetPosition(targetTrans->position() + offsetPos);
  }
}

void CameraFollow::CameraZoomIn() {
  isCameraFollowPause = true;
  if (eng::Camera* cam = myCamera.get()) {
    eng::Tweens::To([cam] { return cam->orthographicSize(); }, [cam](float s) { cam->SetOrthographicSize(s); },
                    kZoomSize, kZoomTime)
        .SetTarget(cam);
  }
  eng::Tweens::MoveY(transform(), -kZoomDrop, kZoomTime).SetRelative();
}

void CameraFollow::CameraIdentity() {
  eng::Transform* rig = transform();
  // The zoom's tweens must end first, or they would go on driving the same height and size.
  eng::Tweens::Kill(rig);
  if (myCamera) eng::Tweens::Kill(myCamera.get());
  rig->SetRotation(0);
  // The height is fixed at the call. Without a target the offset cancels out and the rig stays at
  // its current height.
  const float y = (targetTrans ? targetTrans->position().y : rig->position().y - offsetPos.y) + offsetPos.y;
  eng::Ref<CameraFollow> self = this;
  eng::Tweens::MoveY(rig, y, kIdentityTime).OnComplete([self] {
    if (self) self->isCameraFollowPause = false;
  });
  if (eng::Camera* cam = myCamera.get()) {
    eng::Tweens::To([cam] { return cam->orthographicSize(); }, [cam](float s) { cam->SetOrthographicSize(s); },
                    kNormalSize, kIdentityTime)
        .SetTarget(cam);
  }
}
