#include "game/buildings/FloorFireBall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/buildings/FloorBreakEffect.h"
#include "game/buildings/HazardHurt.h"
#include "game/content/ConstValue.h"

void FloorFireBall::Awake() {
  Floor::Awake();
  rigidbody2D = gameObject()->GetComponent<eng::Rigidbody2D>();
  effect = gameObject()->GetComponent<FloorBreakEffect>();
  collider2D = gameObject()->GetComponentInChildren<eng::Collider2D>(true);
  circleCollider = gameObject()->GetComponentInChildren<eng::CircleCollider2D>(true);
}

void FloorFireBall::Update() {
  transform()->SetRotation(transform()->rotation() + kTurnSpeed * eng::Time::DeltaTime());
}

void FloorFireBall::FixedUpdate() {
  if (burst_) return;
  const float radius = circleCollider ? circleCollider->radius() * transform()->localScale().x : 0.f;
  if (transform()->position().y - radius / 2 < ConstValue::floorHeight) {
    Burst();
    HazardHurt::Shake();
  }
}

void FloorFireBall::OnTriggerEnter2D(eng::Collider2D* /*other*/) {
  if (burst_) return;
  Burst();
  HazardHurt::HurtHero("fireball");
}

void FloorFireBall::Burst() {
  burst_ = true;
  eng::Destroy(gameObject());
  if (effect) {
    effect->BrokenEffect();
    effect->BrokenSound();
  }
}
