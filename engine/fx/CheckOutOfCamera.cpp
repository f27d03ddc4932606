/*
 * Accumulates game time and projects the object only when an interval is full; OnEnable() restarts
 * the count, so an object shown again gets a full interval before its first test.
 */
#include "engine/fx/CheckOutOfCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace eng {

void CheckOutOfCamera::OnEnable() { elapsed_ = 0; }

bool CheckOutOfCamera::IsOutside(float x, float y, float w, float h) {
  return x < -kMargin || y < -kMargin || x > w + kMargin || y > h + kMargin;
}

void CheckOutOfCamera::Update() {
  elapsed_ += Time::DeltaTime();
  if (elapsed_ < checkIntervalTime) return;
  // Restarted before the camera lookup, so without a main camera the next try waits a full
  // interval.
  elapsed_ = 0;
  const Camera* cam = Camera::Main();
  if (!cam) return;
  const Vec3 p = cam->WorldToScreenPoint(transform()->position());
  if (IsOutside(p.x, p.y, cam->pixelWidth(), cam->pixelHeight())) gameObject()->SetActive(false);
}

}  // namespace eng
