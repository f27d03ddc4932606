#pragma once
// A pet: the companion that floats beside the hero (in play and on the lobby's pages). It follows
// its target every physics step, shows its idle or follow animation, hands its record to the hero
// in play (PlayerController::SetPetData) and, in a run, brings the bonus heart of a BONUSHEART pet.
//
// Following: without a target nothing moves. A pet that has a parent blends its position towards
// the target's by kFollowBlend × the step time; a free pet stays at holdWorldPosition while isHold,
// otherwise it blends the same way towards the target's position plus `offset`.
//
// Animation (a small state machine over the pictures "<petPrefabs>/0|1" and "…/follow0|1"):
// Follow while the pet is farther than followPoseDistance from where it belongs, facing the way it
// flies; Idle otherwise (two frames, a slow bob).
//
// Bonus heart (when it is enabled while a GameManager exists): after 0.5 s, if its record has
// BONUSHEART, it waits until the hero stands on the ground, 0.3 s more, raises
// PlayEvents::petHeartFlying at its position (the flying heart), and 1.45 s later
// PlayEvents::petBonusHeart (the play screen adds the heart: UIGameManager::SetHpFour).
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/seq/Sequence.h"
#include "game/content/DataRecords.h"

namespace eng {
class Image;
class SpriteRenderer;
class Transform;
}  // namespace eng

class Pet : public eng::Behaviour {
 public:
  enum class EPose { Idle, Follow };

  static constexpr float kFollowBlend = 6;       // share of the gap closed per second of physics steps
  static constexpr float kIdleFrameTime = 0.3f;  // seconds per idle frame
  static constexpr float kFollowFrameTime = 0.12f;
  static constexpr float kBobPeriod = 1.6f;  // seconds of one idle bob
  static constexpr float kHeartStartDelay = 0.5f;
  static constexpr float kHeartLandedDelay = 0.3f;
  static constexpr float kHeartFlightTime = 1.45f;

  // --- configured (on the template) ---
  eng::Vec3 offset{};                            // a free pet's place relative to its target
  bool isHold = false;                           // a free pet stays at holdWorldPosition
  eng::Vec3 holdWorldPosition{};                 // ... while isHold
  float followPoseDistance = 0.25f;              // farther than this from its place: the follow animation
  float bobHeight = 0.06f;                       // the idle bob's amplitude (world or canvas units, as the pet)
  eng::Ref<eng::Transform> modelTrans;           // the picture's object (it bobs and flips)
  eng::Ref<eng::SpriteRenderer> spriteRenderer;  // the picture in the world ...
  eng::Ref<eng::Image> image;                    // ... or on a canvas

  // --- run time ---
  eng::Ref<eng::Transform> targetTrans;
  PetData myData;

  // Keeps the record and, in play, passes it to the hero, whose bonuses it becomes.
  void SetPetData(const PetData& data);
  EPose pose() const { return pose_; }
  bool facingLeft() const { return facingLeft_; }

 protected:
  void OnEnable() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  eng::Vec3 Place() const;  // where the pet belongs now
  void ShowFrame();
  eng::Sequence BonusHeart();

  EPose pose_ = EPose::Idle;
  bool facingLeft_ = false;
  float frameTime_ = 0;
  int frame_ = 0;
  float bobTime_ = 0;
};
