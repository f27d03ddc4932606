/*
 * Computes a weapon's damage, upgrade price, copies needed and bonus percent from its class and
 * level, without changing the weapon. The member functions feed the weapon's own class and level
 * to static functions, which hold the rules and can be asked about other levels. Values for the
 * current level cap it where damage and bonus are concerned, while the "next" values go one level
 * beyond without a cap. Damage grows by repeated multiplication and uses BigInteger; the int
 * results are widened and limited where a formula could pass the int range.
 */
#include "game/save/MyWeaponData.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

#include "game/content/ConstValue.h"

namespace {

// One level step: value × mul ÷ div.
struct Step {
  // A fraction of integers keeps the arithmetic exact: a factor of 1.5 is 15 over 10. `div` must
  // not be 0.
  int mul;
  int div;
};

// Steps 1 to 4 use `early`, steps 5 and later `late`.
struct Growth {
  Step early;
  Step late;
};

// Step n leads from level n to n + 1, so the late factor first shows at level 6.
constexpr int kEarlySteps = 4;

const Growth* GrowthOf(EObjectClass c) {
  static constexpr Growth kC{{2, 1}, {15, 10}};
  static constexpr Growth kB{{22, 10}, {17, 10}};
  static constexpr Growth kA{{26, 10}, {2, 1}};
  static constexpr Growth kS{{49, 10}, {332, 100}};
  switch (c) {
    case EObjectClass::C:
      return &kC;
    case EObjectClass::B:
      return &kB;
    case EObjectClass::A:
      return &kA;
    case EObjectClass::S:
      return &kS;
    default:
      return nullptr;  // NOBLE and unknown classes keep their base damage
  }
}

// Upgrade prices by current level (index 0 = level 0), and the rule past the table.
constexpr std::array kCoinC{0, 1000, 2000, 3000, 4500, 6000, 7500};
constexpr std::array kCoinB{0, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 11000};
constexpr std::array kCoinA{0, 5000, 7500, 10000, 12500, 15000, 17500};
constexpr std::array kCoinS{0, 10000, 15000, 20000, 25000, 30000};
// Covers levels 0 to 16. In each class the rule past the table carries on from its last entry: C
// goes from 7500 at level 6 to 7 × 1500 - 1500 = 9000 at level 7. Change a table and its rule
// together.
constexpr std::array kCoinNoble{0,     5000,  10000, 20000, 30000, 40000, 40000, 50000, 50000,
                                60000, 60000, 70000, 70000, 80000, 80000, 90000, 90000};

}  // namespace

BigInteger MyWeaponData::DamageAt(EObjectClass weaponClass, std::int32_t base, std::int64_t level) {
  BigInteger damage = base;
  const Growth* g = GrowthOf(weaponClass);
  if (!g) return damage;
  // Runs level - 1 times and truncates after each step, so the steps can't be merged into one
  // power. Class B with base 10 gives 22, 48, 105, 231 and, at level 6, 392; a single rounding at
  // the end would give 398.
  for (std::int64_t step = 1; step < level; ++step) {
    const Step& s = step <= kEarlySteps ? g->early : g->late;
    damage *= s.mul;
    if (s.div != 1) damage /= s.div;
  }
  return damage;
}

BigInteger MyWeaponData::Damage() const {
  return DamageAt(baseData.weaponClass, baseData.weaponDefaultDamage, std::min(Level, ConstValue::weaponMaxLevel));
}

BigInteger MyWeaponData::NextDamage() const {
  // Widened before the addition, so the highest int level does not overflow.
  return DamageAt(baseData.weaponClass, baseData.weaponDefaultDamage, static_cast<std::int64_t>(Level) + 1);
}

int MyWeaponData::NeedCoinAt(EObjectClass weaponClass, int level) {
  // A span lets one lookup serve tables of different lengths; the arrays have static storage, so
  // the view stays valid.
  std::span<const int> table;
  std::int64_t perLevel = 0, offset = 0;  // the price past the table: level × perLevel + offset
  switch (weaponClass) {
    case EObjectClass::C:
      table = kCoinC;
      perLevel = 1500;
      offset = -1500;
      break;
    case EObjectClass::B:
      table = kCoinB;
      perLevel = 1000;
      offset = 2000;
      break;
    case EObjectClass::A:
      table = kCoinA;
      perLevel = 2500;
      offset = 2500;
      break;
    case EObjectClass::S:
      table = kCoinS;
      offset = 30000;
      break;
    default:
      table = kCoinNoble;
      offset = 100000;
      break;
  }
  // Level 0 and below cost 0 in every class, and negative levels never reach the cast to size_t.
  if (level <= 0) return table[0];
  if (static_cast<std::size_t>(level) < table.size()) return table[static_cast<std::size_t>(level)];
  // `perLevel` is 64-bit, so the product is computed in 64 bits before it is limited to int. Where
  // `perLevel` stays 0, the price past the table is the flat `offset`.
  return static_cast<int>(std::min<std::int64_t>(level * perLevel + offset, std::numeric_limits<int>::max()));
}

int MyWeaponData::NeedCountAt(EObjectClass weaponClass, int level) {
  level = std::max(level, 0);
  if (weaponClass == EObjectClass::S) return level <= 5 ? 2 : level <= 10 ? 3 : 4;
  // Half the level rounded up, plus one: levels 3 and 4 both need 3 copies. Adding the remainder
  // avoids the overflow that (level + 1) / 2 would have at the int limit.
  return level / 2 + level % 2 + 1;
}

int MyWeaponData::BonusFactor(EObjectClass weaponClass) {
  switch (weaponClass) {
    case EObjectClass::C:
      return 1;
    case EObjectClass::B:
      return 2;
    case EObjectClass::A:
      return 3;
    case EObjectClass::S:
      return 4;
    default:
      return 0;
  }
}

int MyWeaponData::needCoin() const { return NeedCoinAt(baseData.weaponClass, Level); }
int MyWeaponData::NextNeedCount() const { return NeedCountAt(baseData.weaponClass, Level); }
int MyWeaponData::BonusPercent() const {
  // With a cap of 30, a class B weapon at level 40 still gives 30 × 2 = 60 percent.
  return std::clamp(Level, 0, ConstValue::weaponMaxLevel) * BonusFactor(baseData.weaponClass);
}
int MyWeaponData::NextBonusPercent() const {
  // Works in 64 bits because neither the added level nor the product is bounded by the cap here.
  const std::int64_t percent = (std::max<std::int64_t>(Level, 0) + 1) * BonusFactor(baseData.weaponClass);
  return static_cast<int>(std::min<std::int64_t>(percent, std::numeric_limits<int>::max()));
}
