/*
 * Spins a falling hazard and bursts it at the ground line; derived classes supply the speed and
 * reach and call Burst for their own contacts.
 */
#include "game/buildings/FloorHazard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/buildings/FloorBreakEffect.h"
#include "game/buildings/HazardHurt.h"
#include "game/content/ConstValue.h"

void FloorHazard::Awake() {
  Floor::Awake();
  rigidbody2D = gameObject()->GetComponent<eng::Rigidbody2D>();
  effect = gameObject()->GetComponent<FloorBreakEffect>();
  collider2D = gameObject()->GetComponentInChildren<eng::Collider2D>(true);
}

void FloorHazard::Update() { transform()->SetRotation(transform()->rotation() + TurnSpeed() * eng::Time::DeltaTime()); }

void FloorHazard::FixedUpdate() {
  if (burst_) return;
  // With a reach of 0.5, it bursts once its centre is less than 0.5 above the ground line.
  if (transform()->position().y - GroundReach() < ConstValue::floorHeight) {
    Burst();
    HazardHurt::Shake();
  }
}

void FloorHazard::Burst() {
  // Set first, since the object lives on until the frame ends and could meet the ground or hero
  // again.
  burst_ = true;
  eng::Destroy(gameObject());
  if (effect) {
    effect->BrokenEffect();
    effect->BrokenSound();
  }
}
