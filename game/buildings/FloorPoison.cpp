/*
 * Decides what a bomb in the air does when something touches it. An entering collider bursts it
 * and hurts the hero, unless it has already burst, was deflected, or the hero is shielding.
 * MoveSide throws it aside and shuts off both ways of hurting: the flag that the trigger method
 * tests and the collider itself.
 */
#include "game/buildings/FloorPoison.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/buildings/HazardHurt.h"
#include "game/content/ConstValue.h"
#include "game/play/GameManager.h"
#include "game/play/PlayerController.h"

float FloorPoison::GroundReach() const { return spriteRenderer.empty() ? 0.f : spriteRenderer.front()->bounds().h / 2; }

void FloorPoison::OnTriggerEnter2D(eng::Collider2D* /*other*/) {
  if (IsBurst() || isDontExplosion) return;
  // A shielded contact leaves the bomb whole, so MoveSide can still deflect it.
  if (PlayerController* hero = PlayerController::Instance(); hero && hero->isShielding) return;
  Burst();
  HazardHurt::HurtHero("poison");
}

void FloorPoison::MoveSide() {
  if (rigidbody2D) rigidbody2D->SetVelocity({0, kDeflectUp});
  const float x = eng::Random::Range(0, 2) == 0 ? ConstValue::rightPosX : ConstValue::leftPosX;
  eng::Tweens::MoveX(transform(), x, kDeflectTime);
  isDontExplosion = true;
  if (collider2D) collider2D->SetEnabled(false);
  if (GameManager* gm = GameManager::Instance()) {
    eng::Vec3 pos = transform()->position();
    // Lowered by half the picture's height, so the shield effect appears at the bomb's bottom
    // edge, not its centre.
    pos.y -= GroundReach();
    gm->ShieldEffect(pos);
  }
}
