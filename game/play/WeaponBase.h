#pragma once
// The weapon the hero holds in play: the base damage of one hit, the skill gauge that every floor
// strike fills, and the weapon's skill, fired when the gauge is full: a critical buff, a gigantic
// dragon buff, a one-punch combo on one floor or a flame spell over every building. Each skill is
// framed by the game manager's skill backdrop (white flash, black dimmer, frozen time).
//
// A skill's life: SkillActive() empties the gauge and Skill() starts the backdrop, which runs the
// body 0.1 s later (one-punch, spell: inside the frozen time) or 0.6 s later (the buffs, which then
// run in normal time once the backdrop's closing step restores it). While a skill runs the gauge is
// locked (skillGaugeStop).
//
// A skill in flight when the run ends (GameManager::isGameOver) or when a boss falls and the stage
// changes (PlayEvents::stageChangeStarted) ends at the next frame: the backdrop is cancelled, the
// modes are switched off, the hero is given back his body and looks, time runs at scale 1; the
// touch block is left to the game-over screen or the stage change, which own it then.
//
// The skill bodies live in WeaponSkills.cpp.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/seq/Sequence.h"
#include "game/content/BigInteger.h"
#include "game/content/Enums.h"
#include "game/save/MyWeaponData.h"

namespace eng {
class SpriteRenderer;
struct Sprite;
}  // namespace eng
class Floor;

class WeaponBase : public eng::Behaviour {
 public:
  // One row of the tier tables. NOBLE has no row in the game's tables; its values are ours: it keeps
  // the weapon's configured gauge, its buffs last 3 s, its spell strikes 5 times, its one-punch
  // makes 10 hits with no power, and its strikes keep scale 1.
  struct TierRow {
    float gaugeSize;    // 0 for NOBLE: the configured skillGauge stays
    float buffLength;   // seconds of scaled time a buff lasts
    int spellStrikes;   // hits of the flame spell on every building
    int punchHits;      // shown blows of the one-punch combo
    int punchPower;     // one-punch power P = d × this
    float effectScale;  // scale of the hero's attack strikes (HeroAttackSync::ratio)
  };
  static const TierRow& Tier(EObjectClass tier);

  static constexpr float kSpellStrikeTime = 2.5f;  // seconds over which the spell's strikes are spread
  static constexpr float kDragonReach = 5.6f;      // the gigantic buff's extra attack range

  // --- configured ---
  float skillGauge = 2;                                              // gauge size until a tier sets it (NOBLE keeps it)
  eng::Template magicCircleSrc, magicBombSrc;                        // the flame spell (the bomb plays "End")
  eng::Template axeMan01Src, axeMan02Src, axeMan03Src, axeMan04Src;  // one-punch avatars
  eng::Template redSparkSrc01, redSparkSrc02, redSparkSrc03;         // red sparks
  eng::Template superExplosionSrc;                                   // the one-punch final blow
  eng::Template dragonHeadObj;                                       // shown when the gigantic buff starts
  eng::Template thunderParticleObj;                                  // the critical buff's thunder (ThunderParticle)
  eng::Template spellHitSrc;  // a burst on each building's lowest floor at every spell strike (over the dimmer)
  const eng::Sprite* dragonSprite = nullptr;  // the weapon's picture in dragon mode

  // --- run time ---
  MyWeaponData weaponData;
  eng::Ref<eng::SpriteRenderer> spriteRenderer;  // shows the weapon's picture
  const eng::Sprite* prevSprite = nullptr;       // the picture dragon mode replaced
  float skillGaugeNow = 0;                       // 0…skillGauge
  bool skillGaugeStop = false;                   // while true the gauge does not fill

  const BigInteger& MyDamage() const { return myDamage_; }
  void SetMyDamage(const BigInteger& d) { myDamage_ = d; }
  bool isCriticalMode() const { return isCriticalMode_; }
  bool IsDragonMode() const { return isDragonMode_; }

  // Takes the inventory's selected weapon (SetWeaponBaseData). The inventory is created when the
  // game's tables are loaded (DataManager); false when there is no inventory or no such weapon.
  bool EquipSelected();
  // Whether weapon data has been set (by SetWeaponBaseData).
  bool IsEquipped() const { return equipped_; }

  // Shows the weapon's picture; MyDamage = D + D × B ÷ 100 (D the weapon's level damage, B the
  // inventory's summed bonus percent); the gauge size by tier.
  void SetWeaponBaseData(const MyWeaponData& data);
  // One floor strike: +1.5 / 2 / 2.5 / 3 by the combo before this strike (below 20, 20–29, 30–49,
  // 50 on), clamped to the gauge size, shown on the play screen.
  void SkillGaugeUp();
  // With a full gauge: Skill(), the gauge emptied (also shown) and true. Otherwise false.
  bool SkillActive();
  // Starts the weapon's skill under the backdrop. A skill value outside ESkill fires nothing.
  virtual void Skill();
  float SKILLGAUGERATIO() const;
  // Gauge size of a tier (C 60, B 50, A 40, S 30); `fallback` for NOBLE and unknown values.
  static float GaugeSizeFor(EObjectClass tier, float fallback);
  // The dimmer of the backdrop fades out.
  void BgReset();

  // The four skill bodies, run from the backdrop (see WeaponSkills.cpp).
  void SkillCriticalBuff();
  void SkillGianticBuff();
  void SkillOnePunchMan();
  void SkillMagicSpell();
  void SkillCirticalBuffOff();
  void SkillGianticBuffOff();

  // True from Skill() until the skill has fully ended (backdrop, body, buff).
  bool SkillInFlight() const;
  // Ends a skill in flight at once (see the top of the file); `releaseInput` also lifts the touch
  // block. Nothing happens when no skill runs.
  void EndSkill(bool releaseInput);

 protected:
  void Awake() override;
  // A weapon given no data by then takes the inventory's selected one.
  void Start() override;
  // Ends a skill in flight once the run is over or the stage changes.
  void Update() override;

 private:
  static constexpr const char* kBody = "SkillBody";   // the running one-punch or spell sequence
  static constexpr const char* kBuffOff = "BuffOff";  // the pending end of a buff

  eng::Sequence OnePunchSequence();
  eng::Sequence MagicSpellSequence();
  // Dragon mode's reach, picture and sparks given back (the buff's end without its time and input).
  void DragonModeOff();
  // The one-punch combo's hero and floor changes undone (idempotent).
  void OnePunchRestore();
  void SpawnRedSparks(eng::Vec3 around);
  eng::GameObject* SpawnAvatar(int k, eng::Vec3 pivot);
  eng::Vec3 HeroPosition() const;
  BigInteger RollDamage() const;

  BigInteger myDamage_;
  bool isCriticalMode_ = false;
  bool isDragonMode_ = false;
  bool equipped_ = false;
  bool stageChangePending_ = false;  // a stage change began: end the skill at the next Update

  // What the running skill holds, so that EndSkill can give it back.
  eng::Ref<eng::GameObject> thunder_;  // the critical buff's thunder object
  eng::Ref<eng::GameObject> magicCircle_, magicBomb_;
  bool punchHolding_ = false;                   // the one-punch has the hero's body and looks
  bool punchCameraHeld_ = false;                // ... and the camera's follower
  eng::Ref<Floor> punchFloor_;                  // the floor it strikes
  std::vector<eng::Ref<Floor>> punchDarkened_;  // the other floors of its building, painted black
  bool punchRaised_ = false;                    // the floor's sorting orders are raised
};
