#pragma once
// The submarine's poison bomb: a Floor of no building (so the hero's attacks pass it by) that turns
// slowly while it falls, bursts on the ground harmlessly, and bursts on the hero unless he is
// shielding. The shield's ray deflects it instead (MoveSide): it flies off to a hazard lane (x ±2.25),
// can no longer hurt, and bursts on the ground.
//
// Its trigger sits on the "Hazard" layer, which only the hero's body meets.
#include "engine/core/Ref.h"
#include "game/buildings/Floor.h"

namespace eng {
class Collider2D;
class Rigidbody2D;
}  // namespace eng

class FloorPoison : public Floor {
 public:
  static constexpr float kTurnSpeed = 60;      // degrees per second about the view axis (world space)
  static constexpr float kDeflectUp = 4;       // MoveSide: upward speed (units/s)
  static constexpr float kDeflectTime = 0.7f;  // MoveSide: seconds of the sideways tween

  // --- run time (found when created, after the Floor set-up) ---
  eng::Ref<eng::Rigidbody2D> rigidbody2D;
  FloorBreakEffect* effect = nullptr;    // its PoisonEffect (may be null: the burst is skipped)
  eng::Ref<eng::Collider2D> collider2D;  // the first collider among itself and its children
  bool isDontExplosion = false;          // deflected: it can no longer hurt the hero

  // The shield's ray met the bomb: up a little, off to a hazard lane, harmless from now on.
  void MoveSide();
  // True once it burst (it is gone at the end of the frame).
  bool IsBurst() const { return burst_; }

 protected:
  void Awake() override;
  void Update() override;
  // The ground test: its bottom (y − half its first picture's height) below the ground line.
  void FixedUpdate() override;
  void OnTriggerEnter2D(eng::Collider2D* other) override;

 private:
  // Destroys the bomb and plays its break effect (BrokenEffect then BrokenSound).
  void Burst();
  float HalfHeight() const;

  bool burst_ = false;
};
