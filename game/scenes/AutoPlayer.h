#pragma once
// The --autoplay bot: plays a run through the named controls of the play screen, the same input path
// as a player's finger. It taps the attack button, steps out of the lane of a building aimed at
// the hero's lane, raises the shield when a floor it cannot break in time comes within reach, and
// fires the weapon's skill (the control "skill") as soon as the gauge is full, and
// jumps at a boss that hovers out of reach (the eagle, the devil).
// A heuristic player, not a perfect one: enough to drive whole runs in tests and demos.
#include "engine/core/Behaviour.h"

class AutoPlayer : public eng::Behaviour {
 public:
  float dodgeHeight = 6;      // a lane-aimed building this low over the hero makes him step aside
  float shieldHeight = 2.2f;  // lowest-floor height above his feet at which the shield goes up
  int hitsToBreakLimit = 6;   // a floor needing more hits than this is bounced back with the shield
  int tapEvery = 6;           // frames between two presses of the attack button (10 a second)
  float reachHeight = 4.3f;   // a boss's lowest floor higher than this above his feet is jumped at

  void Update() override;

 private:
  void Press(const char* control, bool down);
  bool attackHeld_ = false;
  int tapClock_ = 0;
  bool shieldHeld_ = false;
  bool skillHeld_ = false;
  int releaseMoveIn_ = 0;  // frames until the pressed move button is let go
  const char* heldMove_ = nullptr;
  bool jumpHeld_ = false;  // the jump button is down (the jump starts when it is let go)
};
