#pragma once
// What the six boss buildings share on top of Building: the hit-point ratio their thresholds test,
// the threshold lowering, the diamond reward, the rise of the rose and the submarine, the hover stop
// of the eagle and the devil, their animator, the hazards they own, and what the state dump reads
// (the class, the pattern running, whether the lowest floor is invincible, its hit points).
//
// A boss is a Building of kind BOSS (floors of 20 × BUILDINGHP, falling, landing on the hero,
// bouncing, breaking are the base's); each class adds its attack pattern through the hooks.
// Ratios are hundredths (the integer part of hp × 100 / maxHp, divided by 100); the threshold tests
// compare them to the hundredth, so a threshold lowered to 0.70 by float steps still fires at 70 %.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/seq/Sequence.h"
#include "game/buildings/Building.h"

namespace eng {
class Animator;
}  // namespace eng

class BossBuilding : public Building {
 public:
  static constexpr float kRiseSpeed = 20;   // rose, submarine: upward speed of the rise (units/s)
  static constexpr float kRiseTime = 0.2f;  // ... reached over this many seconds of physics steps
  static constexpr float kHoverStopY = 8;   // eagle, devil: the lowest floor at or below this stops the fall
  static constexpr float kHoverTweenTime = 0.4f;
  static constexpr float kDiveSpeed = 50;          // the fall of a dive, and the speed limit from then on
  static constexpr float kDiveRiseTime = 0.6f;     // sphinx, train: seconds up to targetY (dive, return, ghost phase)
  static constexpr float kDiveHangTime = 1.1f;     // ... seconds at targetY before the creep
  static constexpr float kDiveCreepTime = 0.3f;    // ... seconds of the creep before the fall
  static constexpr float kDiveCreep = 0.2f;        // sphinx, train, eagle: the slow drift down before the fall
  static constexpr float kDiamondDelay = 1.6f;     // the reward's counter starts after this (seconds)
  static constexpr float kDiamondDuration = 0.6f;  // ... and counts for this long
  // The name of the sequence running each boss's main pattern.
  static constexpr const char* kPatternSequence = "PartternCoroutine";

  // The class name ("BuildingRoseBoss" …).
  virtual std::string_view ClassName() const = 0;
  // Starts the boss's pattern at once (the entry its threshold test uses).
  virtual void PartternStart() = 0;

  // The pattern running ("" when none): the name of its sequence.
  std::string_view PatternName() const { return pattern_; }
  // r: the lowest floor's hit points as a ratio in hundredths (0 without floors).
  float HpRatio() const;
  // The threshold test: r at or below `targetRatio` (to the hundredth).
  bool ReachedThreshold(float targetRatio) const;
  // Lowers `targetRatio` by `step` until it is at or below r; nothing when r equals it or is above.
  void LowerTargetRatio(float& targetRatio, float step) const;
  // Whether the lowest floor ignores hits now.
  bool LowestInvincible() const;

 protected:
  // Records the pattern now running and reports it (the dump's "bossPattern" event).
  void SetPattern(std::string_view name);
  void ClearPattern() { pattern_ = {}; }
  // Back to a pattern that was already running (no new report).
  void ResumePattern(std::string_view name) { pattern_ = name; }

  // The reward of BeforeDestroy: a uniform n in [lo, hi] diamonds, saved, with the diamond burst at
  // the boss, the HUD's diamond count and the pickup animation.
  void PayReward(int lo, int hi);
  // Rose and submarine: keeps the gravity scale in `prevGravityScale`, lifts the boss kinematic and
  // blends its vertical speed to kRiseSpeed over kRiseTime of physics steps; returns at blend 1.
  eng::Sequence Rise(float& prevGravityScale);
  // Rose and submarine: the end-of-pattern lowering, one step per frame.
  eng::Sequence LowerStepwise(float& targetRatio, float step, bool logSteps);
  // Rose and submarine: the end of the pattern: dynamic again with the kept gravity scale.
  void EndRise(float prevGravityScale);
  // Eagle and devil, every physics step until `isStop`: the lowest floor at or below kHoverStopY
  // stops the fall (kinematic, still) and the boss glides to `targetY`. True in the step it stopped.
  bool DeleteGravityVelocity(bool& isStop, float targetY);
  // Sphinx and train: the flags of their dive, which are the boss's own fields.
  struct DiveFlags {
    bool& isSkilling;
    bool& isDownSkill;
    bool& isDropDown;
  };
  // Sphinx and train, the dive: kinematic, up to `targetY` over kDiveRiseTime while `look` changes the
  // boss's look; it hangs there, creeps down, then falls at kDiveSpeed with `isDropDown` set.
  eng::Sequence Dive(DiveFlags f, float targetY, std::function<void()> look);
  // Sphinx and train, at a bounce during the dive: cancels it before the fall; during the fall ends
  // the dive (the threshold lowered by `step`, back up to `targetY`) and returns true, so the boss
  // can turn its look back. False outside a dive and before its fall.
  bool EndDive(DiveFlags f, float& targetRatio, float step, float targetY);
  // Cancels a bounce: kinematic and still, where it is.
  void HoldStill();
  // Kinematic or dynamic, with a velocity.
  void SetBody(bool kinematic, eng::Vec2 velocity);
  // The animator of the lowest floor, looked up again when the floor it came from is gone.
  eng::Animator* LowestAnimator(eng::Ref<eng::Animator>& anim) const;

  // Hazards the boss created and still owns: destroyed when the boss is disabled (beaten, or its
  // scene ends), so none outlives it.
  void Own(eng::GameObject* hazard);
  void DestroyOwned();
  void OnDisable() override;

 private:
  std::string_view pattern_;
  std::vector<eng::Ref<eng::GameObject>> owned_;
};
