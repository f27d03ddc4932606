#pragma once
// What the poison bomb and the fireball share: a Floor of no building (so the hero's attacks pass
// it by) that spins as it falls and bursts once: on the ground (the view shakes) or on the hero
// (each says when that hurts him). A burst destroys it and plays its break effect.
//
// Its trigger sits on the "Hazard" layer, which only the hero's body meets.
#include "engine/core/Ref.h"
#include "game/buildings/Floor.h"

namespace eng {
class Collider2D;
class Rigidbody2D;
}  // namespace eng

class FloorHazard : public Floor {
 public:
  // --- run time (found when created, after the Floor set-up) ---
  eng::Ref<eng::Rigidbody2D> rigidbody2D;
  FloorBreakEffect* effect = nullptr;    // may be null: the burst is skipped
  eng::Ref<eng::Collider2D> collider2D;  // the first collider among itself and its children

  // True once it burst (it is gone at the end of the frame).
  bool IsBurst() const { return burst_; }

 protected:
  void Awake() override;
  // Turns it by TurnSpeed() about the view axis (world space).
  void Update() override;
  // The ground test: y − GroundReach() below the ground line bursts it and shakes the view.
  void FixedUpdate() override;

  // Degrees per second.
  virtual float TurnSpeed() const = 0;
  // How far below its position it meets the ground (world units).
  virtual float GroundReach() const = 0;
  // Destroys it and plays its break effect (BrokenEffect then BrokenSound).
  void Burst();

 private:
  bool burst_ = false;
};
