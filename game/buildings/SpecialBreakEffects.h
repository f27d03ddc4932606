#pragma once
// The three members of the break-effect family that burst no theme particles.
#include "engine/core/GameObject.h"
#include "game/buildings/FloorBreakEffect.h"

// The devil boss's floors: its destruction effect and a long camera shake; hard sounds.
class DevilEffect : public FloorBreakEffect {
 public:
  static constexpr float kShakePower = 0.9f;     // camera position shake strength
  static constexpr float kShakeDuration = 1.8f;  // seconds

  eng::Template effect;  // the devil's destruction effect (carries DevilDestroyEffect)

  void BrokenEffect() override;
  void BrokenSound() override { Play("wood_break1"); }
  void HitSound() override { Play("wood_hit1"); }
};

// The poison bomb hazard: its burst template and the explosion sound; silent hits.
class PoisonEffect : public FloorBreakEffect {
 public:
  eng::Template tempParticle;  // the poison burst

  void BrokenEffect() override;
  void BrokenSound() override { Play("poison_explosion"); }
  void HitSound() override {}
};

// The bonus box's floors: no burst; the base sounds.
class ItemEffect : public FloorBreakEffect {
 public:
  void BrokenEffect() override {}
};
