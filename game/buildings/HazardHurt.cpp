/*
 * Turns a hazard's hit into three play events, the source first, then the plain hit and the flash,
 * followed by a camera shake that is skipped when there is no GameManager.
 */
#include "game/buildings/HazardHurt.h"

#include "game/play/GameManager.h"
#include "game/play/PlayEvents.h"

namespace HazardHurt {

void HurtHero(std::string_view source) {
  PlayEvents& events = PlayEvents::Current();
  events.heroHitBy.Emit(source);
  events.heroHit.Emit();
  events.heroHitFlash.Emit();
  Shake();
}

void Shake() {
  if (GameManager* gm = GameManager::Instance()) gm->ShakeRotateCamera(kShakePower, kShakeTime);
}

}  // namespace HazardHurt
