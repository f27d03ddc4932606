#pragma once
// The hero's body: a 2D rigid body and box collider, the animator, jumping, landing on the ground
// line, riding down on a building he bumps into, the shield pose and the shield's downward bounce.
//
// On the ground the body is kinematic and the collider a trigger (buildings pass through him and
// report their landing themselves); in the air the body is dynamic and the collider solid, so he
// collides with the buildings above. PlayerController drives it; buildings read and set its flags.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
class BoxCollider2D;
class Collider2D;
class Rigidbody2D;
class Transform;
}  // namespace eng

class Character : public eng::Behaviour {
 public:
  static constexpr float kGroundY = -2.9f;            // the ground line the hero stands on
  static constexpr float kBumpFallLimit = 15;         // falling faster than this, a building contact is ignored
  static constexpr float kRideGravityMin = 0.4f;      // a bumped body heavier than this carries him down
  static constexpr float kVelocityResetDelay = 0.7f;  // seconds before a ride's gravity returns to normal
  static constexpr float kMass = 169.6f;              // body mass: impulse 1500 lifts him about 4 units

  // --- configured ---
  float limitVelocity = 5;                // fastest allowed fall speed (the start sequence raises it to 30)
  float jumpForcePower = 1500;            // upward impulse of a jump
  float downForcePower = 500;             // downward impulse after a shield bounce
  eng::Template jumpParticleSrc;          // dust at take-off and landing
  bool randingFirstTimeDontSound = true;  // the scene's first landing plays no sound

  // --- components (found when created) ---
  eng::Ref<eng::Animator> anim;  // first animator under the hero
  eng::Ref<eng::Rigidbody2D> rigidbody2D;
  eng::Ref<eng::Collider2D> collider2D;

  // --- state written by others ---
  bool isCrossBuilding = false;     // a building hangs low over his lane: no lane change, no jump
  bool isBuildingOnGround = false;  // a building landed on him and he has not attacked since
  bool isShieldSuccess = false;     // a shield bounce pushed him down; no fall-speed clamp until he lands

  bool isJump() const { return isJump_; }
  bool isShield() const { return isShield_; }

  void Attack();     // trigger "Attack" and "player_weapon1" or "player_weapon2"
  void JumpReady();  // on the ground: bool "JumpReady" and the camera zoom
  void Jump();       // see the jump steps in Character.cpp
  void InAir();      // marks him airborne without an impulse (drop-ins, stage changes, skills)
  void ShieldOn();
  void ShieldOff();
  void DownBounce();      // shield bounce: isShieldSuccess, velocity zero, impulse down × downForcePower
  void Velocity();        // cancels a pending reset and sets the gravity scale back to 1
  void CharacterDance();  // plays "Dance" (stage clear)
  void HitReaction();     // the flinch of a lost heart (trigger "Hit")
  // Ground landing test and the fall clamp; run from FixedUpdate, public for the scene tests.
  void BodyStep();

 protected:
  void Awake() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const eng::Collision2D& collision) override;

 private:
  void Land();
  void SpawnJumpParticle();

  bool isJump_ = false;
  int swing_ = 0;      // the swing playing (0 the jab "Attack", 1 the sweep "Attack2")
  int nextSwing_ = 0;  // the swing the next attack from rest plays
  bool isShield_ = false;
};
