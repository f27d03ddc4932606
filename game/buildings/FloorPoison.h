#pragma once
// The submarine's poison bomb: a hazard floor that turns slowly while it falls, bursts on the ground
// harmlessly, and bursts on the hero unless he is shielding. The shield's ray deflects it instead
// (MoveSide): it flies off to a hazard lane (x ±2.25), can no longer hurt, and bursts on the ground.
// Its `effect` is a PoisonEffect.
#include "game/buildings/FloorHazard.h"

class FloorPoison : public FloorHazard {
 public:
  static constexpr float kTurnSpeed = 60;      // degrees per second about the view axis (world space)
  static constexpr float kDeflectUp = 4;       // MoveSide: upward speed (units/s)
  static constexpr float kDeflectTime = 0.7f;  // MoveSide: seconds of the sideways tween

  bool isDontExplosion = false;  // deflected: it can no longer hurt the hero

  // The shield's ray met the bomb: up a little, off to a hazard lane, harmless from now on.
  void MoveSide();

 protected:
  void OnTriggerEnter2D(eng::Collider2D* other) override;
  float TurnSpeed() const override { return kTurnSpeed; }
  // Half its first picture's height: the ground test looks at its bottom.
  float GroundReach() const override;
};
