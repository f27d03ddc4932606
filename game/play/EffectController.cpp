/*
 * Maps animation event names to effect templates and spawns the match at this object's position
 * with no rotation.
 */
#include "game/play/EffectController.h"

#include "engine/core/Transform.h"

void EffectController::SpawnHere(const eng::Template& t) {
  if (t) eng::Instantiate(t, transform()->position(), 0);
}

void EffectController::IdleAttackEffect() { SpawnHere(idleAttackEffectObj); }
void EffectController::Attack01Effect() { SpawnHere(attack01EffectObj); }
void EffectController::Attack02Effect() { SpawnHere(attack02EffectObj); }
void EffectController::Attack03Effect() { SpawnHere(attack03EffectObj); }

// Names match exactly, and any other event is ignored, so one clip can also carry events meant for
// other receivers.
void EffectController::OnAnimationEvent(std::string_view function) {
  if (function == "IdleAttackEffect")
    IdleAttackEffect();
  else if (function == "Attack01Effect")
    Attack01Effect();
  else if (function == "Attack02Effect")
    Attack02Effect();
  else if (function == "Attack03Effect")
    Attack03Effect();
}
