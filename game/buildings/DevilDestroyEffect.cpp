/*
 * Swaps the boss picture for its particle burst when the animation raises "Bomb"; events with
 * other names are ignored.
 */
#include "game/buildings/DevilDestroyEffect.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

void DevilDestroyEffect::Bomb() {
  if (bossObj) bossObj->SetActive(false);
  for (const eng::Ref<eng::ParticleSystem>& ps : particles)
    if (ps) ps->Play();
}

void DevilDestroyEffect::OnAnimationEvent(std::string_view function) {
  if (function == "Bomb") Bomb();
}
