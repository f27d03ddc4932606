/*
 * Keeps a landing mark on the ground while its building falls. Awake finds the building among the
 * parents and the mark's own sprite; LateUpdate then hides the mark or places, sizes and fades it
 * by the height of the lowest floor.
 */
#include "game/buildings/LaneShadow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/buildings/Building.h"
#include "game/content/ConstValue.h"

float LaneShadow::LaneX(int lane) {
  if (lane < 0 || lane > 2) return 0;
  // Lane 0 gives leftCharPosX and lane 1 the sum of both constants, which is the middle only while
  // they are opposites.
  return static_cast<float>(lane) * ConstValue::rightCharPosX + ConstValue::leftCharPosX;
}

void LaneShadow::Awake() {
  building_ = gameObject()->GetComponentInParent<Building>();
  renderer_ = gameObject()->GetComponent<eng::SpriteRenderer>();
}

void LaneShadow::LateUpdate() {
  Building* b = building_.get();
  eng::SpriteRenderer* sr = renderer_.get();
  if (!b || !sr) return;
  const bool show = !b->IsOnGround() && b->LowestFloor() != nullptr;
  sr->SetEnabled(show);
  if (!show) return;
  const float height = b->LowestFloorY() - ConstValue::floorHeight;
  // Runs from 0 high up to 1 at the ground. At height 7 of 14 it is 0.5, giving scale 0.95 and
  // alpha 0.75.
  const float near = 1 - eng::Mathf::Clamp01(height / fadeHeight);
  const float scale = eng::Mathf::Lerp(minScale, maxScale, near);
  // Set in world space each frame, since the parent building would otherwise carry the mark down.
  transform()->SetPosition({LaneX(lane), ConstValue::floorHeight + groundOffset, 0});
  transform()->SetLocalScale({scale, scale, 1});
  eng::Color c = sr->color();
  c.a = eng::Mathf::Lerp(minAlpha, maxAlpha, near);
  sr->SetColor(c);
}
