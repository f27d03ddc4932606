/*
 * Adds to the local angle frame by frame until Stop() hands the rotation to a tween on the same
 * clock.
 */
#include "engine/fx/RotateZ.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace eng {

void RotateZ::Update() {
  if (!isRotate) return;
  const float dt = isUnscaleTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  transform()->SetLocalRotation(transform()->localRotation() + rotatePerSec * dt);
}

void RotateZ::Stop() {
  // Cleared first, so Update() does not add to the angle the tween is driving.
  isRotate = false;
  Tweens::LocalRotate(transform(), 0, 0.5f).SetEase(EEase::OutBack).SetUpdate(isUnscaleTime);
}

}  // namespace eng
