/*
 * Puts an instance of the burst template at the burst position, or nothing when no template is
 * set.
 */
#include "game/buildings/PoisonEffect.h"

void PoisonEffect::BrokenEffect() {
  if (tempParticle) eng::Instantiate(tempParticle, BurstPosition(), 0);
}
