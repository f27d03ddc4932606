#pragma once
// The devil's fireball: a Floor of no building (so the hero's attacks pass it by) that spins fast as
// it falls and bursts on the ground, or on the hero, shield or not.
//
// Its trigger sits on the "Hazard" layer, which only the hero's body meets.
#include "engine/core/Ref.h"
#include "game/buildings/Floor.h"

namespace eng {
class CircleCollider2D;
class Collider2D;
class Rigidbody2D;
}  // namespace eng

class FloorFireBall : public Floor {
 public:
  static constexpr float kTurnSpeed = 1080;  // degrees per second about the view axis (world space)

  // --- configured ---
  eng::Ref<eng::Transform> pivotTrans;  // the picture's pivot (nothing reads it)

  // --- run time (found when created, after the Floor set-up) ---
  eng::Ref<eng::Rigidbody2D> rigidbody2D;
  FloorBreakEffect* effect = nullptr;  // may be null: the burst is skipped
  eng::Ref<eng::Collider2D> collider2D;
  eng::Ref<eng::CircleCollider2D> circleCollider;

  // True once it burst (it is gone at the end of the frame).
  bool IsBurst() const { return burst_; }

 protected:
  void Awake() override;
  void Update() override;
  // The ground test: y − ½ × the circle's radius × its x scale below the ground line.
  void FixedUpdate() override;
  void OnTriggerEnter2D(eng::Collider2D* other) override;

 private:
  void Burst();

  bool burst_ = false;
};
