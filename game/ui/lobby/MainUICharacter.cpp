/*
 * Turns the "Jump" animation event into a dust puff and a sound; other event names are ignored.
 */
#include "game/ui/lobby/MainUICharacter.h"

#include "game/audio/AudioManager.h"

void MainUICharacter::OnAnimationEvent(std::string_view function) {
  if (function == "Jump") Jump();
}

void MainUICharacter::Jump() {
  if (jumpParticle) {
    eng::Transform* self = transform();
    eng::GameObject* puff = eng::Instantiate(jumpParticle, self->parent());
    // Under the same parent, an equal local scale gives an equal size.
    puff->transform()->SetLocalScale(self->localScale());
    puff->transform()->SetPosition(self->position());
  }
  AudioManager::GetOrCreate()->PlaySFX("player_jump");
}
