/*
 * Replaces the base burst without calling it, so the configured burstTheme goes unread here.
 */
#include "game/buildings/DevilEffect.h"

#include "game/play/GameManager.h"

void DevilEffect::BrokenEffect() {
  if (effect) eng::Instantiate(effect, BurstPosition(), 0);
  if (GameManager* gm = GameManager::Instance()) gm->ShakePositionCamera(kShakePower, kShakeDuration);
}
