#pragma once
// The entry point of every player action: attack, jump, shield, skill, the jump-gauge slash and the
// lane changes, plus the pet bonuses and the hero's white flash, blink and afterimage trails.
// Lives on the hero's root with Character; the weapon (WeaponBase) is found among its children.
//
// Attack, JumpReady, Jump, Shield, Skill and SlideJumpSkill are ignored while the run is over or
// while the short hit lock after a lost heart (RunState::hitSpastic) is on; ShieldOff and the moves
// are not.
//
// Scene-bound singleton: Instance() is set when the object wakes and reads null once it is gone.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "engine/seq/Sequence.h"
#include "game/content/BigInteger.h"
#include "game/content/DataRecords.h"
#include "game/content/Enums.h"

namespace eng {
struct RaycastHit2D;
class Material;
class ParticleSystem;
class SpriteRenderer;
class Trail;
class Transform;
}  // namespace eng
class Character;
class Floor;
class ShieldBase;
class WeaponBase;

class PlayerController : public eng::Behaviour, public eng::SceneSingleton<PlayerController> {
 public:
  static constexpr float kLaneWidth = 2.8f;        // x = positionIndex × kLaneWidth − kLaneWidth
  static constexpr float kMoveTime = 0.15f;        // seconds of a lane change
  static constexpr float kRayStartDown = 0.5f;     // attack and shield rays start this far below his position
  static constexpr float kShieldReach = 2.4f;      // length of the shield's ray
  static constexpr float kFlashTime = 1.3f;        // CharacterFlash length (real seconds)
  static constexpr float kBlinkHalf = 0.5f;        // CharacterBlink: seconds per fade direction
  static constexpr float kSlashDelay = 0.05f;      // SlideJumpSkill: delay before the slash appears
  static constexpr float kSlashUp = 1.8f;          // the slash starts this far above him
  static constexpr int kSlashPower = 8;            // the slash's hit points in units of MyDamage
  static constexpr float kDropHeight = 17;         // drop-ins start at (0, kDropHeight), above the middle lane
  static constexpr float kDropSpeed = 20;          // ... falling at this speed (units/s)
  static constexpr float kDropLimitVelocity = 30;  // his fall-speed limit from the run's first drop-in on
  // Until the touch buttons' slide gestures exist, the skill and the slash have a key each and a
  // named control for scripts and the bot (ignored while the touch block is up, as a slide would be).
  static constexpr const char* kSkillKey = "Z";
  static constexpr const char* kSlashKey = "C";
  static constexpr const char* kSkillControl = "skill";
  static constexpr const char* kSlashControl = "slash";

  // --- configured ---
  float attackRange = 4.8f;                                            // reach of an attack, upwards
  float shieldCoolTime = 1.3f;                                         // seconds before the pet bonus
  int jumpMaxGauge = 3;                                                // jumps that fill the jump gauge
  std::vector<std::shared_ptr<eng::Material>> ghostMaterials;          // materials given to every trail
  eng::Template hitParticle01Src, hitParticle02Src, hitParticle03Src;  // critical-mode lightning
  eng::Ref<eng::GameObject> lightningPaGicPaGicObj;                    // crackling overlay while he blinks
  eng::Ref<eng::ParticleSystem> spearChangeParticle;                   // shown during the gigantic skill
  eng::Template skillEffectSrc;  // the jump-gauge slash (carries a SkillSlash when that lands)

  // --- run time ---
  eng::Ref<eng::Transform> modelTrans;  // the child named "Model"
  eng::Ref<Character> character;
  eng::Ref<WeaponBase> myWeapon;
  eng::Ref<ShieldBase> myShield;
  int positionIndex = 1;                                       // lane 0, 1 or 2
  int floorLayerMask = 0;                                      // mask of the layer "Floor"
  int hazardLayerMask = 0;                                     // mask of the layer "Hazard" (poison bombs)
  float shieldCoolTotaltime = 0;                               // seconds since the shield was last lowered
  bool isShieldBlock = false;                                  // cooling down: cannot be raised
  bool isShielding = false;                                    // the bounce check is running
  int jumpGauge = 0;                                           // jumps since the last slash
  std::vector<eng::Ref<eng::SpriteRenderer>> spriteRenderers;  // every sprite renderer of the hero
  std::vector<eng::Ref<eng::Trail>> ghostSpritesList;          // one trail per sprite renderer

  // The jump button's state as the hero sets it: its fill (jumpGauge ÷ jumpMaxGauge, may pass 1)
  // and its slide mode, which offers SlideJumpSkill. The touch controls show these.
  float jumpButtonFill = 0;
  bool isJumpSlideMode = false;

  // Pet bonuses (SetPetData).
  PetData myPetData;
  double petAttackPowerPercent = 0;  // bonus hit as a fraction of the hit (0.1 = 10 %)
  float petCriticalPercent = 0;      // percent chance (0–100) of a doubled hit
  float petShieldCoolTime = 0;       // seconds off the shield cool time
  float petGoldBonus = 0;            // extra coins as a fraction of each floor's coins
  int petBonusHeart = 0;             // non-zero: the play screen adds one heart

  EFloorAnchor myPosAnchor() const { return myPosAnchor_; }
  // Puts him in lane `index` (0…2) at once, without a tween or sound (stage changes, tests).
  void SetLane(int index);
  // While no lane change is under way he stands at his lane's x. The physics may push a jumping
  // body sideways out of a building it comes down inside; left beside that building he could
  // neither strike it nor leave the lane it blocks.
  void KeepToLane();

  // The drop-in from above, the run's start and every stage change. Step 1: he is put at
  // (0, kDropHeight) in the middle lane, his collider solid, in the air; with `hold` his body is also
  // made kinematic and still, so that he waits there until step 2 (a stage change does, behind the
  // loading cover). Step 2: his body is dynamic and falls at kDropSpeed.
  void DropInPlace(bool hold);
  void DropInFall();
  // The run's start: both steps at once, with his fall-speed limit raised to kDropLimitVelocity.
  void DropIn();

  // Player actions.
  void Attack();
  void JumpReady();
  void Jump();
  void Shield();
  void ShieldOff();
  void Skill();
  void SlideJumpSkill();  // only in the jump button's slide mode (a full jump gauge)
  void MoveLeft();
  void MoveRight();

  // Attack every floor within attackRange × rangeRatio above him, each with its own damage roll.
  void AttackFloorRayCast(double damageRatio, float rangeRatio);
  // One strike on one floor: pet critical, the hit, the pet bonus hit, gauge, combo, lightning.
  void FloorAttack(Floor* floor, const BigInteger& damage);

  float SHIELDCOOLTIMERATIO() const;
  BigInteger MyDamage() const;
  void SetPetData(const PetData& data);
  void GhostOn();
  void GhostOff();
  void SetCharacterWhite(float alpha);
  // Tints every sprite of the hero (white at alpha 0 hides him while a skill stands in for him).
  void SetSpriteColor(eng::Color color);
  void CharacterFlash();
  void CharacterBlink();
  void StopCharacterBlink();
  void CharacterPositionReset();
  // One jump made (Character::Jump): the gauge, the button's fill and, at exactly jumpMaxGauge,
  // its slide mode.
  void JumpGaugeUp();
  // Reads the keyboard: X held attacks every frame; Up pressed/released: JumpReady/Jump; Down
  // pressed/released: Shield/ShieldOff; Left/Right pressed: the lane changes; Z (or the control
  // "skill") fires the skill, C (or "slash") the slash. Run from Update.
  void ReadKeyboard();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool ActionLocked() const;
  void PositionMove();
  void SetFlash(float amount);
  void AddTrails();
  // The shield's ray from `origin` straight up: the nearest floor or poison bomb within kShieldReach.
  eng::RaycastHit2D ShieldRay(eng::Vec2 origin) const;
  eng::Sequence ShieldCheck();
  eng::Sequence ShieldCoolDown();
  eng::Sequence FlashSequence();
  eng::Sequence BlinkSequence();
  eng::Sequence SlashSpawn();

  EFloorAnchor myPosAnchor_ = EFloorAnchor::Mid;
  bool inShieldCheck_ = false;  // the shield check is running its bounce steps (it ends itself)
  int skillControl_ = 0;        // registrations of the named controls "skill" and "slash"
  int slashControl_ = 0;
};
