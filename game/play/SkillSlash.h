#pragma once
// The jump-gauge slash: a blade of light launched upwards by the hero (PlayerController::
// SlideJumpSkill) that cuts through the floors above him while its power lasts. Each floor it
// touches costs it that floor's hit points plus one; while it can pay, the hero strikes the floor
// with the slash's full starting power and the slash flies on; the floor it cannot pay for is
// struck with what is left and ends the flight. It ends by itself 0.6 s after it appears.
//
// While it flies the touch controls are blocked, the spawner holds and (followCamera) the camera
// follows it; the hero stays hidden. At its end he reappears 1.5 below it, thrown up at 3 units/s,
// strikes once with a plain attack and the slash is destroyed.
//
// A run that ends, or a stage change that begins, while it flies ends it at the next frame without
// the closing strike and without lifting the touch block (the game-over screen or the stage change
// holds it then).
#include "engine/core/Behaviour.h"
#include "game/content/BigInteger.h"

namespace eng {
class Collider2D;
}  // namespace eng

class SkillSlash : public eng::Behaviour {
 public:
  static constexpr float kLifeTime = 0.6f;   // seconds of scaled time until SelfDie
  static constexpr float kHeroBelow = 1.5f;  // the hero reappears this far below the slash
  static constexpr float kHeroThrowUp = 3;   // ... rising at this speed

  // --- configured ---
  bool followCamera = true;  // the camera follows the slash while it flies
  float speedPerSec = 30;    // units per second, upwards

  // --- run time ---
  BigInteger myHp;     // power left
  BigInteger startHp;  // power it was launched with

  // Sets both powers (the hero's MyDamage × 8).
  void SetPower(const BigInteger& hp);
  // The end of the flight (see the top of the file). Runs once.
  void SelfDie();
  bool IsDead() const { return dead_; }

 protected:
  void OnEnable() override;
  void FixedUpdate() override;
  void Update() override;
  void OnTriggerEnter2D(eng::Collider2D* other) override;

 private:
  void End(bool closing);

  bool dead_ = false;
  bool abortPending_ = false;  // a stage change began: end at the next Update
};
