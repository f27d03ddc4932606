#include "game/buildings/HazardHurt.h"

#include "game/play/GameManager.h"
#include "game/play/PlayEvents.h"

namespace HazardHurt {

void HurtHero() {
  PlayEvents& events = PlayEvents::Current();
  events.heroHit.Emit();
  events.heroHitFlash.Emit();
  Shake();
}

void Shake() {
  if (GameManager* gm = GameManager::Instance()) gm->ShakeRotateCamera(kShakePower, kShakeTime);
}

}  // namespace HazardHurt
