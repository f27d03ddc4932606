/*
 * Spawns an effect's template at the burst position if one is set; the devil's break also shakes
 * the camera, even without a template.
 */
#include "game/buildings/SpecialBreakEffects.h"

#include "engine/core/Transform.h"
#include "game/play/GameManager.h"

void DevilEffect::BrokenEffect() {
  if (effect) eng::Instantiate(effect, BurstPosition(), 0);
  if (GameManager* gm = GameManager::Instance()) gm->ShakePositionCamera(kShakePower, kShakeDuration);
}

void PoisonEffect::BrokenEffect() {
  if (tempParticle) eng::Instantiate(tempParticle, BurstPosition(), 0);
}
