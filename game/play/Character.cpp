/*
 * The hero switches between two physical states: Jump makes the body dynamic and solid and pushes
 * it up, and Land makes it kinematic and a trigger again. Each fixed step limits the fall, tests
 * for the ground and then lets the PlayerController that owns this body keep it to its lane.
 * Contacts in the air can lend him a building's gravity until a delayed call or the landing
 * restores it. isJump_ ties these together: it blocks a second jump and lets contacts count.
 */
#include "game/play/Character.h"

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "game/play/CameraFollow.h"
#include "game/play/PlaySfx.h"
#include "game/play/PlayerController.h"

namespace {
// Invoke and CancelInvoke must use the same name, or a pending reset would not be found.
constexpr const char* kVelocityInvoke = "Velocity";
}  // namespace

void Character::Awake() {
  if (!anim) anim = gameObject()->GetComponentInChildren<eng::Animator>(true);
  if (!rigidbody2D) rigidbody2D = gameObject()->GetComponent<eng::Rigidbody2D>();
  if (!collider2D) collider2D = gameObject()->GetComponent<eng::Collider2D>();
}

void Character::Attack() {
  if (anim) {
    // Taps alternate the two swings; a strike during a swing repeats that swing (the X key strikes
    // every frame). No random draw: the run's random stream stays the game's.
    const auto state = anim->GetCurrentStateInfo(0);
    if (!state.IsName("Attack") && !state.IsName("Attack2")) {
      swing_ = nextSwing_;
      nextSwing_ = 1 - nextSwing_;
    }
    anim->SetInteger("AttackIndex", swing_);
    anim->SetTrigger("Attack");
  }
  PlaySfx(eng::Random::Range(0, 2) == 0 ? "player_weapon1" : "player_weapon2");
}

void Character::HitReaction() {
  if (anim) anim->SetTrigger("Hit");
}

void Character::JumpReady() {
  if (isJump_) return;
  if (anim) anim->SetBool("JumpReady", true);
  if (CameraFollow* cam = CameraFollow::Instance()) cam->CameraZoomIn();
}

void Character::Jump() {
  if (isJump_) return;
  isJump_ = true;
  if (anim) {
    anim->SetTrigger("Jump");
    anim->SetBool("isJump", true);
    anim->SetBool("JumpReady", false);
  }
  // The zoom is undone before the low-building test, so a refused jump also releases the camera.
  if (CameraFollow* cam = CameraFollow::Instance()) cam->CameraIdentity();
  if (isCrossBuilding) {
    // A building hangs low over the lane: he crouches and stands up again.
    if (anim) {
      anim->ResetTrigger("Jump");
      anim->Play("Idle");
      anim->SetBool("isJump", false);
    }
    isJump_ = false;
    return;
  }
  PlaySfx("player_jump");
  SpawnJumpParticle();
  if (anim) anim->ResetTrigger("Jump");
  // The body must be dynamic before the impulse, since a kinematic one does not respond to forces.
  // From rest, 1500 on a mass of 169.6 gives about 8.8 units per second upward.
  if (collider2D) collider2D->SetIsTrigger(false);
  if (rigidbody2D) {
    rigidbody2D->SetIsKinematic(false);
    rigidbody2D->AddForce({0, jumpForcePower}, eng::EForceMode2D::Impulse);
  }
  if (PlayerController* hero = PlayerController::Instance()) hero->JumpGaugeUp();
}

// Only the flag and the animation change here; the body stays kinematic or dynamic, and its
// collider trigger or solid, as the caller left it.
void Character::InAir() {
  isJump_ = true;
  if (!anim) return;
  anim->SetTrigger("Jump");
  anim->SetBool("isJump", true);
  anim->SetBool("JumpReady", false);
}

void Character::ShieldOn() {
  isShield_ = true;
  if (anim) anim->SetBool("Shield", true);
}

void Character::ShieldOff() {
  isShield_ = false;
  if (anim) anim->SetBool("Shield", false);
}

void Character::DownBounce() {
  isShieldSuccess = true;
  if (!rigidbody2D) return;
  // Clearing the speed first makes each bounce equal: 500 on a mass of 169.6 gives about 2.9 units
  // per second downward.
  rigidbody2D->SetVelocity({0, 0});
  rigidbody2D->AddForce({0, -downForcePower}, eng::EForceMode2D::Impulse);
}

void Character::Velocity() {
  CancelInvoke(kVelocityInvoke);
  if (rigidbody2D) rigidbody2D->SetGravityScale(1);
}

void Character::CharacterDance() {
  if (anim) anim->Play("Dance");
}

void Character::FixedUpdate() { BodyStep(); }

void Character::BodyStep() {
  if (rigidbody2D && !isShieldSuccess) {
    const eng::Vec2 v = rigidbody2D->velocity();
    // With a limit of 5, a fall at -8 becomes -5, and sideways speed is cleared as well.
    if (v.y < -limitVelocity) rigidbody2D->SetVelocity({0, -limitVelocity});
  }
  // The comparison is strict and Land puts him exactly on kGroundY, so a standing hero does not
  // land again every step.
  if (transform()->position().y < kGroundY) Land();
  if (PlayerController* hero = PlayerController::Instance(); hero && hero->character.get() == this) hero->KeepToLane();
}

void Character::Land() {
  if (randingFirstTimeDontSound)
    randingFirstTimeDontSound = false;
  else
    PlaySfx("player_land");
  if (rigidbody2D) {
    rigidbody2D->SetGravityScale(1);
    // The speed is cleared before the body turns kinematic, because a kinematic body would keep
    // moving at it.
    rigidbody2D->SetVelocity({0, 0});
    rigidbody2D->SetIsKinematic(true);
  }
  eng::Vec3 p = transform()->position();
  p.y = kGroundY;
  transform()->SetPosition(p);
  if (anim) {
    anim->ResetTrigger("Jump");
    anim->Play("Landing");
  }
  SpawnJumpParticle();
  isJump_ = false;
  if (anim) anim->SetBool("isJump", false);
  if (collider2D) collider2D->SetIsTrigger(true);
  // The fall limit applies again from here on.
  isShieldSuccess = false;
}

void Character::SpawnJumpParticle() {
  if (jumpParticleSrc) eng::Instantiate(jumpParticleSrc, transform()->position(), 0);
}

void Character::OnCollisionEnter2D(const eng::Collision2D& collision) {
  if (!isJump_ || !rigidbody2D) return;
  // The hero's own vertical speed when the contact began (the solver has already acted on it).
  const float otherVy = collision.rigidbody ? collision.rigidbody->velocity().y : 0;
  // Adding the other body's speed turns the relative speed into his own. At -12 relative to a
  // building moving at -5 he falls at -17, beyond the limit of 15, and the contact is ignored; at
  // -8 relative he falls at -13 and it counts.
  const float heroVy = collision.relativeVelocity.y + otherVy;
  if (heroVy < -kBumpFallLimit) return;
  rigidbody2D->SetVelocity({0, 0});
  if (collision.rigidbody && collision.rigidbody->gravityScale() > kRideGravityMin)
    rigidbody2D->SetGravityScale(collision.rigidbody->gravityScale());
  // Each accepted contact restarts the delay: bumps at 0 and 0.5 s restore gravity at 1.2 s, not
  // at 0.7 s.
  CancelInvoke(kVelocityInvoke);
  eng::Ref<Character> self = this;
  Invoke(
      kVelocityInvoke,
      [self] {
        if (self) self->Velocity();
      },
      kVelocityResetDelay);
}
