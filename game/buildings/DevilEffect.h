#pragma once
// The devil boss's floors: instead of a theme burst, its destruction effect and a long camera shake.
// Its sounds are its member's sound set (content/themes.json).
#include "engine/core/GameObject.h"
#include "game/buildings/FloorBreakEffect.h"

class DevilEffect : public FloorBreakEffect {
 public:
  static constexpr float kShakePower = 0.9f;     // camera position shake strength
  static constexpr float kShakeDuration = 1.8f;  // seconds

  eng::Template effect;  // the devil's destruction effect (carries DevilDestroyEffect)

  void BrokenEffect() override;
};
