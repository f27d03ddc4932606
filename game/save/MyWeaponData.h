#pragma once
// One weapon of the player's inventory, and the game's weapon progression rules: the damage at a
// level, the coin price and the copies of the next upgrade, and the bonus percent that the
// weapon's level adds to the damage of the equipped weapon.
//
// All values derive from `baseData.weaponClass` (C, B, A, S; NOBLE or any other value has its own
// column) and `Level`. Damage is exact: each level step multiplies first and divides second,
// truncating (7 × 15 ÷ 10 = 10).
#include <cstdint>

#include "game/content/BigInteger.h"
#include "game/content/DataRecords.h"

class MyWeaponData {
 public:
  WeaponDataBase baseData;  // the weapon's definition; refreshed from the table on every load
  bool IsHave = false;      // the player owns the weapon
  int HaveCount = 0;        // spare copies collected towards the next upgrade
  int Level = 0;            // 0 never owned, 1 when first obtained; upgrades stop at ConstValue::weaponMaxLevel
  bool isNew = false;       // obtained or increased since the player last looked at it

  // Damage at the current level (levels past the cap count as the cap); level 1 is the base.
  BigInteger Damage() const;
  // Damage one level higher, without the cap.
  BigInteger NextDamage() const;
  // Coins the upgrade from the current level costs.
  int needCoin() const;
  // Spare copies the upgrade from the current level takes.
  int NextNeedCount() const;
  // Percent this weapon adds to the equipped weapon's damage; levels past the cap count as the cap,
  // levels below 0 as 0.
  int BonusPercent() const;
  // The same one level higher, without the cap (a level below 0 counts as 0).
  int NextBonusPercent() const;

  // The damage of a weapon of `weaponClass` with base damage `base` at level `level` (level ≤ 1:
  // the base).
  static BigInteger DamageAt(EObjectClass weaponClass, std::int32_t base, std::int64_t level);
  static int NeedCoinAt(EObjectClass weaponClass, int level);
  // Copies of the upgrade from `level` (a level below 0 counts as 0).
  static int NeedCountAt(EObjectClass weaponClass, int level);
  // Bonus percent per level of the class: C 1, B 2, A 3, S 4, anything else 0.
  static int BonusFactor(EObjectClass weaponClass);
};
