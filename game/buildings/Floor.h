#pragma once
// One floor of a falling building: hit points as a BigInteger, the damage number, the white flash,
// the shake, and the break (score, coins, diamonds for item floors, the break effect). The floor's
// colliders are triggers on the physics layer "Floor", which the hero's ray casts look for.
//
// A floor usually belongs to a Building (myBuilding, set when the building builds its floors); the
// hazards derive from Floor and belong to none, so Hit() passes them by.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/seq/Sequence.h"
#include "game/content/BigInteger.h"
#include "game/content/Enums.h"

namespace eng {
class Animator;
class SpriteRenderer;
class Transform;
struct Sprite;
}  // namespace eng
class Building;
class FloorBreakEffect;

class Floor : public eng::Behaviour {
 public:
  // --- configured on the template ---
  EFloorType myType = EFloorType::NONE;     // NEVERBREAK floors take no damage; ITEM floors also pay diamonds
  float hpRatio = 1;                        // multiplier of the hit points this floor receives
  bool isOnePunch = false;                  // any hit breaks the floor at once (no score, no coins)
  bool isFlipXRandom = true;                // mirror the floor at random (p = 1/2) when it is enabled
  std::vector<const eng::Sprite*> sprites;  // alternative looks; one replaces the first picture with p = 30 %
  float hitFlashTime = 0.2f;                // seconds of real time the hit flash takes to fade

  // --- run time ---
  eng::Ref<Building> myBuilding;  // owning building; empty for hazards
  BigInteger maxHp;
  bool isInvincible = false;                         // while true every hit is ignored (boss patterns)
  std::vector<eng::SpriteRenderer*> spriteRenderer;  // every sprite renderer under the floor (found at creation)
  eng::Ref<eng::Transform> modelTrans;               // the child named "Sprite", which is shaken
  eng::Ref<eng::Animator> anim;                      // first animator under the floor, may be absent
  // The break effect on the floor's own object (may be null). It lives and dies with the floor, so
  // it stays usable in the frame in which the floor is destroyed (the break plays after Destroy()).
  FloorBreakEffect* fbe = nullptr;

  const BigInteger& nowHp() const { return nowHp_; }
  void SetNowHp(const BigInteger& hp) { nowHp_ = hp; }
  // True once the floor broke (or was destroyed): further hits are ignored.
  bool IsBroken() const { return broken_; }

  // maxHp = nowHp = truncate(hpRatio × 100) × hp ÷ 100.
  void SetHp(const BigInteger& hp);
  // Sets both directly (the continue flow restores a boss floor with it).
  void SetHp(const BigInteger& hp, const BigInteger& newMaxHp);

  // Applies one hit; true when the floor broke. `ratio` scales only the shown number.
  bool Hit(const BigInteger& damage, bool isCritical, float ratio, bool isPetCritical, bool isBonusDamage);

  // The steps of Hit, also used by the weapon skills.
  void Destroy();         // leaves the building (Building::DestroyMe) or, without one, destroys itself
  void DestroyEffect();   // the break effect's BrokenEffect() then BrokenSound()
  void DestroyGetCoin();  // pays the floor's coins (and diamonds for ITEM floors)
  void HitColor();        // restarts the white hit flash ("_FlashAmount" 1 → 0 over hitFlashTime, real time)
  void ShakePosition();   // shakes the model 0.3 s, strength 0.4, vibrato 20
  void BouncePosition();  // shakes the model 0.15 s, strength 0.2, vibrato 30
  void AnimatorAction();  // animator trigger "Action"
  void Skill();           // animator bool "Skill" on and trigger "SkillAction" (for animations)
  void SkillOver();       // animator bool "Skill" off

  // Sets "_FlashAmount" on every sprite renderer's shared material.
  void SetFlash(float amount);

 protected:
  // When created: finds the renderers, the model, the animator and the break effect, picks a look.
  void Awake() override;
  // Each time it is enabled: the random horizontal flip.
  void OnEnable() override;

 private:
  eng::Sequence HitColorSequence();

  BigInteger nowHp_;
  bool broken_ = false;
  eng::Vec3 modelRestPosition_{};
};
