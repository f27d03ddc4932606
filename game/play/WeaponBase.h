#pragma once
// The weapon the hero holds in play: the base damage of one hit and the skill gauge that every
// floor strike fills.
//
// Current scope: damage and gauge. The skills themselves (critical and gigantic buffs, one-punch
// combo, flame spell) are not part of this weapon yet: SkillActive() never fires (it returns false
// and leaves the gauge full), and the critical and dragon modes stay off.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/content/BigInteger.h"
#include "game/content/Enums.h"
#include "game/save/MyWeaponData.h"

namespace eng {
class SpriteRenderer;
}  // namespace eng

class WeaponBase : public eng::Behaviour {
 public:
  // --- configured ---
  float skillGauge = 2;  // gauge size until a tier sets it (NOBLE keeps it)

  // --- run time ---
  MyWeaponData weaponData;
  eng::Ref<eng::SpriteRenderer> spriteRenderer;  // shows the weapon's picture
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
  // Fires the skill when the gauge is full. In the current scope no skill exists: always false.
  bool SkillActive();
  float SKILLGAUGERATIO() const;
  // Gauge size of a tier (C 60, B 50, A 40, S 30); `fallback` for NOBLE and unknown values.
  static float GaugeSizeFor(EObjectClass tier, float fallback);

 protected:
  void Awake() override;
  // A weapon given no data by then takes the inventory's selected one.
  void Start() override;

 private:
  BigInteger myDamage_;
  bool isCriticalMode_ = false;
  bool isDragonMode_ = false;
  bool equipped_ = false;
};
