#pragma once
// The devil's fireball: a hazard floor that spins fast as it falls and bursts on the ground, or on
// the hero, shield or not.
#include "engine/core/Ref.h"
#include "game/buildings/FloorHazard.h"

namespace eng {
class CircleCollider2D;
}  // namespace eng

class FloorFireBall : public FloorHazard {
 public:
  static constexpr float kTurnSpeed = 1080;  // degrees per second about the view axis (world space)

  // --- configured ---
  eng::Ref<eng::Transform> pivotTrans;  // the picture's pivot (nothing reads it)

  // --- run time (found when created, after the hazard's own look-ups) ---
  eng::Ref<eng::CircleCollider2D> circleCollider;

 protected:
  void Awake() override;
  void OnTriggerEnter2D(eng::Collider2D* other) override;
  float TurnSpeed() const override { return kTurnSpeed; }
  // ½ × the circle's radius × its x scale.
  float GroundReach() const override;
};
