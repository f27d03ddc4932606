#pragma once
// The poison bomb hazard: instead of a theme burst, an instance of its own burst template. Its sounds
// are its member's sound set (content/themes.json).
#include "engine/core/GameObject.h"
#include "game/buildings/FloorBreakEffect.h"

class PoisonEffect : public FloorBreakEffect {
 public:
  eng::Template tempParticle;  // the poison burst

  void BrokenEffect() override;
};
