/*
 * Bursts the fireball on its first contact and hurts the hero, unless the ground burst it first.
 */
#include "game/buildings/FloorFireBall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/buildings/HazardHurt.h"

void FloorFireBall::Awake() {
  FloorHazard::Awake();
  circleCollider = gameObject()->GetComponentInChildren<eng::CircleCollider2D>(true);
}

float FloorFireBall::GroundReach() const {
  // A radius of 0.5 at scale 2 reaches 0.5; without a collider the centre itself must pass the
  // ground line.
  const float radius = circleCollider ? circleCollider->radius() * transform()->localScale().x : 0.f;
  return radius / 2;
}

void FloorFireBall::OnTriggerEnter2D(eng::Collider2D* /*other*/) {
  if (IsBurst()) return;
  Burst();
  HazardHurt::HurtHero("fireball");
}
