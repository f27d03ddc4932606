#pragma once
// The --autoplay bot's play side: plays a run through the named controls of the play screen, the
// same input path as a player's finger (eng::Input::SetControl); it reads the game's state to decide
// and never calls the game to act. Each frame, in this order of precedence:
//   - the screens: a tutorial panel's control, the continue offer (taken while a video is ready,
//     else "No thanks"), the end screen (the coin bonus, then the lobby when runs follow);
//   - hazards: steps out of the lane of a fireball or a poison bomb above him (or shields a bomb);
//   - buildings: steps out of the lane a lane-aimed building lands in (into the safe lane of an
//     inverse one), raises the shield when the floor coming down cannot be broken before it lands,
//     and otherwise taps attack while a floor is in reach;
//   - jumps: at a boss hovering out of reach, and while nothing hangs low, to fill the jump gauge;
//     the slash once the gauge is full and a floor is above him; the weapon's skill when its gauge
//     is full and a building is alive.
// What it sees happen (hearts lost and by what, skills, slashes, bosses, continues) goes to the
// AutoPlayRecord. A heuristic player, not a perfect one.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/platform/PointerEvent.h"

class Building;
class PlayerController;

class AutoPlayer : public eng::Behaviour {
 public:
  int tapEvery = 6;             // frames between two presses of the attack button (10 a second)
  float shieldLead = 0.5f;      // seconds before a floor lands at which the shield goes up
  float dodgeHeight = 7;        // a lane-aimed building this low over the ground makes him change lanes
  float reachHeight = 4.3f;     // a boss's lowest floor higher than this above the ground is jumped at
  float idleJumpHeight = 10;    // with nothing lower than this above the ground he jumps to fill the gauge
  float hazardHeight = 7;       // a fireball or bomb this low above him is dodged
  float bombShieldHeight = 3;   // a bomb this low above him is met with the shield when it is ready
  bool takeContinue = true;     // answers the continue offer with a video when one is ready
  bool takeCoinBonus = true;    // presses the end screen's coin bonus
  bool leaveEndScreen = false;  // presses "lobby" on the end screen once the bonus is settled (runs mode)
  int endScreenWait = 90;       // frames on the end screen before it presses a button

  void Start() override;
  void Update() override;

 private:
  // A press of `control` held for `frames` frames, then let go.
  void Tap(std::string_view control, int frames = 1);
  void Hold(std::string_view control, bool down);
  void ReleaseDue();
  // A finger put down at `from` (canvas units, y up), moved to `to` over `frames` frames, lifted.
  void Drag(eng::Vec2 from, eng::Vec2 to, int frames);
  bool Screens();
  void Play(PlayerController& hero);
  // Whether a building landing now would hurt a hero in `lane`.
  static bool Threatens(const Building& b, int lane);
  // 0..2, the lane of a falling hazard at world x.
  static int LaneOf(float x);
  static constexpr int kPointer = 5;  // the finger the bot drags with

  struct Press {
    std::string control;
    int framesLeft = 0;
  };
  std::vector<Press> presses_;
  struct PointerStep {
    int frame = 0;
    eng::EPointerPhase phase = eng::EPointerPhase::Down;
    eng::Vec2 at;
  };
  std::vector<PointerStep> pointerSteps_;  // the drag under way, by frame
  std::vector<std::string> held_;          // controls held until told otherwise
  int frame_ = 0;
  int lastTap_ = -1000;  // frames of the last press on a screen, of each play control
  int lastAttack_ = -1000, lastSkill_ = -1000, lastJump_ = -1000, shieldPressed_ = -1000;
  bool slashPressed_ = false;  // the slash was pressed last frame (counted once the gauge empties)
  int moveWait_ = 0;           // frames before another lane change
  int slashWait_ = 0;          // frames before another slash press
  int endFrames_ = 0;          // frames on the end screen so far
  bool bonusPressed_ = false, leftEndScreen_ = false;
  bool continueAsked_ = false;  // continueYes was pressed for the offer showing
  bool offerSeen_ = false;
  int heartsBeforeOffer_ = 0;
  bool recorded_ = false;  // the run's start went to the record
};
