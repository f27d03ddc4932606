/*
 * Decides visibility once on enabling, from the saved pet, and picks the animation every frame
 * from the hero's jump state.
 */
#include "game/fx/WingControl.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "game/play/Character.h"
#include "game/play/PlayerController.h"
#include "game/save/PlayerInfo.h"

void WingControl::OnEnable() {
  if (!animator) animator = gameObject()->GetComponent<eng::Animator>();
  const PlayerInfo* info = PlayerInfo::Instance();
  // Without a PlayerInfo instance the wings are hidden as well.
  if (!info || info->myData.myPet != EPet::PEGASUS) gameObject()->SetActive(false);
}

void WingControl::LateUpdate() {
  if (!animator) return;
  const PlayerController* hero = PlayerController::Instance();
  // With no hero or character this is false, so "Play" runs.
  const bool inAir = hero && hero->character && hero->character->isJump();
  animator->Play(inAir ? "Off" : "Play");
}
