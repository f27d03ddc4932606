// The weapon progression rules: damage per level (exact, truncated after every step), upgrade
// prices, copies per upgrade and bonus percents, at the class boundaries and past the level cap.
#include <gtest/gtest.h>

#include <climits>

#include "game/save/MyWeaponData.h"

namespace save_test {
namespace {

// Checks the weapon formulas as plain arithmetic, without an engine or a store. Weapon fills in
// the class, base damage and level and leaves the other fields at their defaults; the tests then
// run tables of such records through damage, price, copies and bonus. The rows are chosen around
// the levels where a rule changes, so a rule moved by one level fails at a row that names its
// class and level.
MyWeaponData Weapon(EObjectClass c, int base, int level) {
  MyWeaponData w;
  w.baseData.weaponClass = c;
  w.baseData.weaponDefaultDamage = base;
  w.Level = level;
  return w;
}

struct DamageCase {
  EObjectClass cls;
  int base;
  int level;
  // The expected value is text because the largest results do not fit in a 64-bit integer.
  const char* damage;
};

TEST(MyWeaponDataTest, DamageGrowsByTheClassStepsAndStopsAtTheCap) {
  // Level n takes n - 1 steps, and levels 0 and 1 both give the base. For class C at level 6: 100,
  // 200, 400, 800, 1600, then 1600 × 15 / 10 = 2400. The steps end at level 30, so 31 and 99
  // repeat its value.
  const DamageCase cases[] = {
      // C: ×2 for steps 1–4, then ×15 ÷ 10.
      {EObjectClass::C, 100, 0, "100"},
      {EObjectClass::C, 100, 1, "100"},
      {EObjectClass::C, 100, 2, "200"},
      {EObjectClass::C, 100, 5, "1600"},
      {EObjectClass::C, 100, 6, "2400"},
      {EObjectClass::C, 100, 10, "12150"},
      {EObjectClass::C, 100, 30, "40399906"},
      {EObjectClass::C, 100, 31, "40399906"},
      {EObjectClass::C, 100, 99, "40399906"},
      // B: ×22 ÷ 10, then ×17 ÷ 10.
      {EObjectClass::B, 100, 2, "220"},
      {EObjectClass::B, 100, 5, "2340"},
      {EObjectClass::B, 100, 6, "3978"},
      // A: ×26 ÷ 10, then ×2.
      {EObjectClass::A, 100, 5, "4568"},
      {EObjectClass::A, 100, 6, "9136"},
      {EObjectClass::A, 100, 30, "153276645376"},
      // S: ×49 ÷ 10, then ×332 ÷ 100.
      {EObjectClass::S, 100, 2, "490"},
      {EObjectClass::S, 100, 5, "57643"},
      {EObjectClass::S, 100, 6, "191374"},
      {EObjectClass::S, 100, 30, "615455047048068994"},
      {EObjectClass::S, 2147483647, 30, "13218016147541027621271645"},  // past 64 bits
      // Truncation after each step, not once at the end (3 × 2.6 × 2.6 would be 20).
      {EObjectClass::A, 3, 2, "7"},
      {EObjectClass::A, 3, 3, "18"},
      {EObjectClass::C, -7, 6, "-168"},
      // NOBLE and unknown classes keep the base.
      {EObjectClass::NOBLE, 3000000, 1, "3000000"},
      {EObjectClass::NOBLE, 3000000, 30, "3000000"},
      {static_cast<EObjectClass>(7), 50, 12, "50"},
  };
  for (const auto& c : cases) {
    const MyWeaponData w = Weapon(c.cls, c.base, c.level);
    EXPECT_EQ(w.Damage().ToString(), c.damage) << ToString(c.cls) << " base " << c.base << " level " << c.level;
  }
}

TEST(MyWeaponDataTest, NextDamageIsOneLevelHigherWithoutTheCap) {
  EXPECT_EQ(Weapon(EObjectClass::C, 100, 0).NextDamage(), BigInteger(100));
  EXPECT_EQ(Weapon(EObjectClass::C, 100, 4).NextDamage(), BigInteger(1600));
  EXPECT_EQ(Weapon(EObjectClass::C, 100, 5).NextDamage(), BigInteger(2400));
  // Level 30 is where Damage stops, but the preview takes one more step: 615455047048068994 × 332
  // / 100, with the fraction dropped. At level 0 the preview is level 1, which is still the base.
  EXPECT_EQ(Weapon(EObjectClass::S, 100, 30).NextDamage().ToString(), "2043310756199589060");
  EXPECT_EQ(Weapon(EObjectClass::S, 2147483647, 30).NextDamage().ToString(), "43883813609836211702621861");
  EXPECT_EQ(Weapon(EObjectClass::NOBLE, 9, 29).NextDamage(), BigInteger(9));
}

TEST(MyWeaponDataTest, UpgradePricesFollowTheTableThenTheRuleOfTheClass) {
  struct Case {
    EObjectClass cls;
    int level;
    int coins;
  };
  // Rows come in neighbours to catch the change from table to rule. Class C adds 1500 a level from
  // 7 on, so 9000 + 22 × 1500 = 42000 at level 29. Class S stays at 30000 from level 5, and an
  // unknown class still has a price.
  const Case cases[] = {
      {EObjectClass::C, 0, 0},          {EObjectClass::C, 1, 1000},        {EObjectClass::C, 4, 4500},
      {EObjectClass::C, 6, 7500},       {EObjectClass::C, 7, 9000},        {EObjectClass::C, 29, 42000},
      {EObjectClass::B, 1, 3000},       {EObjectClass::B, 9, 11000},       {EObjectClass::B, 10, 12000},
      {EObjectClass::A, 2, 7500},       {EObjectClass::A, 6, 17500},       {EObjectClass::A, 7, 20000},
      {EObjectClass::S, 1, 10000},      {EObjectClass::S, 5, 30000},       {EObjectClass::S, 6, 30000},
      {EObjectClass::S, 12, 30000},     {EObjectClass::NOBLE, 0, 0},       {EObjectClass::NOBLE, 3, 20000},
      {EObjectClass::NOBLE, 16, 90000}, {EObjectClass::NOBLE, 17, 100000}, {static_cast<EObjectClass>(-1), 6, 40000},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Weapon(c.cls, 1, c.level).needCoin(), c.coins) << ToString(c.cls) << " level " << c.level;
}

TEST(MyWeaponDataTest, CopiesPerUpgrade) {
  struct Case {
    EObjectClass cls;
    int level;
    int copies;
  };
  // Class S needs 2 copies up to level 5, 3 up to level 10 and 4 after that. The other classes fit
  // (level + 1) / 2 + 1 in whole numbers, for example 30 / 2 + 1 = 16 at level 29. At INT_MAX the
  // inner sum passes the int range, so the row also guards against wrapping.
  const Case cases[] = {
      {EObjectClass::S, 0, 2},       {EObjectClass::S, 5, 2},
      {EObjectClass::S, 6, 3},       {EObjectClass::S, 10, 3},
      {EObjectClass::S, 11, 4},      {EObjectClass::S, 29, 4},
      {EObjectClass::A, 5, 4},       {EObjectClass::C, 0, 1},
      {EObjectClass::C, 1, 2},       {EObjectClass::C, 2, 2},
      {EObjectClass::B, 3, 3},       {EObjectClass::B, 4, 3},
      {EObjectClass::NOBLE, 6, 4},   {EObjectClass::NOBLE, 29, 16},
      {EObjectClass::C, INT_MIN, 1}, {EObjectClass::C, INT_MAX, 1'073'741'825},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Weapon(c.cls, 1, c.level).NextNeedCount(), c.copies) << ToString(c.cls) << " level " << c.level;
}

TEST(MyWeaponDataTest, BonusPercentPerLevelByClass) {
  struct Case {
    EObjectClass cls;
    int level;
    int bonus;
    int next;
  };
  // The current bonus counts at most 30 levels, while the next one uses level + 1 without that
  // cap: at level 35 class S gives 30 × 4 = 120 now and 36 × 4 = 144 next. Negative levels count
  // as 0, so their next bonus is that of level 1.
  const Case cases[] = {
      {EObjectClass::C, 10, 10, 11},
      {EObjectClass::B, 10, 20, 22},
      {EObjectClass::A, 10, 30, 33},
      {EObjectClass::S, 10, 40, 44},
      {EObjectClass::NOBLE, 10, 0, 0},
      {EObjectClass::C, 0, 0, 1},
      {EObjectClass::S, 30, 120, 124},
      {EObjectClass::S, 35, 120, 144},
      // Levels no upgrade reaches (a planted save) neither wrap nor turn the bonus negative.
      {EObjectClass::S, -600'000'000, 0, 4},
      {EObjectClass::S, INT_MIN, 0, 4},
      {EObjectClass::S, INT_MAX, 120, INT_MAX},
  };
  for (const auto& c : cases) {
    const MyWeaponData w = Weapon(c.cls, 1, c.level);
    // Both values are checked on the same record because they treat the cap differently.
    EXPECT_EQ(w.BonusPercent(), c.bonus) << ToString(c.cls) << " level " << c.level;
    EXPECT_EQ(w.NextBonusPercent(), c.next) << ToString(c.cls) << " level " << c.level;
  }
}

}  // namespace
}  // namespace save_test
