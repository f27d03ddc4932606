/*
 * Each frame the camera covers a fraction of its remaining distance to the target, so it slows as
 * it nears.
 */
#include "game/play/CameraController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void CameraController::Start() {
  if (target) return;
  if (eng::GameObject* g = eng::GameObject::Find("Character")) target = g->transform();
}

void CameraController::Update() {
  if (!target) return;
  const eng::Vec3 tp = target->position();
  const eng::Vec3 goal{tp.x + kSideOffset, tp.y, kDepth};
  // At speed 2, a 0.02 s frame gives 0.12; the clamp stops long frames overshooting.
  const float t = std::clamp(trackingSpeed * 3 * eng::Time::DeltaTime(), 0.f, 1.f);
  const eng::Vec3 p = transform()->position();
  transform()->SetPosition(p + (goal - p) * t);
}
