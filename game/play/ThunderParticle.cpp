/*
 * Turns the thunder clip's named events into effects on the camera, the screen, the floors and the
 * hero. The animator calls OnAnimationEvent, which picks the method; the clip in
 * SkillEffects::ThunderObject sets the timing. The singletons and templates are checked before
 * use, so a missing one skips its own part.
 */
#include "game/play/ThunderParticle.h"

#include "engine/core/Transform.h"
#include "game/play/GameManager.h"
#include "game/play/PlayEvents.h"
#include "game/play/PlaySfx.h"
#include "game/play/PlayerController.h"

void ThunderParticle::ThunderBomb() {
  GameManager* gm = GameManager::Instance();
  if (gm) gm->ShakeRotateCamera(15, 0.7f);
  PlaySfx("player_skill_thunder_bomb");
  if (thunderBombSrc) eng::Instantiate(thunderBombSrc, transform()->position() + eng::Vec3{0, kBombUp, 0}, 0);
  // The attack goes through the hero, so it doesn't depend on where this object stands.
  if (PlayerController* hero = PlayerController::Instance()) hero->AttackFloorRayCast(3, 1.5f);
}

void ThunderParticle::ThunderDust() {
  const GameManager* gm = GameManager::Instance();
  if (!thunderDustSrc || !gm || !gm->cameraTrans) return;
  const eng::Vec3 cam = gm->cameraTrans->position();
  // Takes x and y from the camera but z = 0, to stay on the play plane. The -90 turn makes the
  // template's 16 × 9 box cover a 9 × 16 view.
  eng::Instantiate(thunderDustSrc, {cam.x, cam.y, 0}, -90);
}

void ThunderParticle::Blink() { PlayEvents::Current().whiteFlash.Emit(0.2f, 0.2f); }
void ThunderParticle::BlinkShort() { PlayEvents::Current().whiteFlash.Emit(0.15f, 0.08f); }

void ThunderParticle::OnCharacterBlink() {
  if (PlayerController* hero = PlayerController::Instance()) hero->CharacterBlink();
}

void ThunderParticle::OnCharacterWhite() {
  if (PlayerController* hero = PlayerController::Instance()) hero->SetCharacterWhite(1);
}

void ThunderParticle::OnAnimationEvent(std::string_view function) {
  if (function == "ThunderBomb")
    ThunderBomb();
  else if (function == "ThunderDust")
    ThunderDust();
  else if (function == "Blink")
    Blink();
  else if (function == "BlinkShort")
    BlinkShort();
  else if (function == "OnCharacterBlink")
    OnCharacterBlink();
  else if (function == "OnCharacterWhite")
    OnCharacterWhite();
}
