// The hero's attack: every floor within reach is struck with its own damage roll, the pet critical
// and the pet bonus hit, the skill gauge by combo, the pinned-under-a-building rule and the locks
// that ignore actions.
#include <map>

#include "engine/core/Log.h"
#include "tests/game/play/PlayFixture.h"

namespace play_test {
namespace {

class HeroAttackTest : public PlayTest {};

TEST_F(HeroAttackTest, OneAttackStrikesEveryFloorInReachEachWithItsOwnRoll) {
  // Floors of 1.5 from y −2.0: the reach (4.8 up from 0.5 below the feet, to y 1.4) takes three.
  Building* b = SpawnBuilding(-2.0f, {.floors = 4});
  Frames(1);
  ASSERT_EQ(b->floorList.size(), 4u);
  std::vector<BigInteger> before;
  for (auto& f : b->floorList) before.push_back(f->nowHp());

  std::map<int, int> rolls;  // damage → strikes
  int attacksWithDifferentRolls = 0;
  constexpr int kAttacks = 60;
  for (int a = 0; a < kAttacks; ++a) {
    hero->Attack();
    std::vector<int> dealt;
    for (int i = 0; i < 4; ++i) {
      const BigInteger d = before[i] - b->floorList[i]->nowHp();
      before[i] = b->floorList[i]->nowHp();
      dealt.push_back(d.IntValue());
    }
    EXPECT_EQ(dealt[3], 0) << "the fourth floor is out of reach";
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(dealt[i], 800);
      EXPECT_LE(dealt[i], 1190);
      ++rolls[dealt[i]];
    }
    if (dealt[0] != dealt[1] || dealt[1] != dealt[2]) ++attacksWithDifferentRolls;
    Frames(1);
  }
  EXPECT_EQ(gm->combo(), 3 * kAttacks) << "each floor struck adds one to the combo";
  EXPECT_GT(attacksWithDifferentRolls, kAttacks / 2) << "every floor rolls on its own";
  // The roll covers whole percents from −20 to +19: both ends show up over 180 strikes.
  EXPECT_EQ(rolls.begin()->first, 800);
  EXPECT_EQ(rolls.rbegin()->first, 1190);
  for (const auto& [damage, n] : rolls) EXPECT_EQ(damage % 10, 0) << "integer percent of 1000";
  EXPECT_EQ(SoundCount("player_weapon1") + SoundCount("player_weapon2"), kAttacks);
}

TEST_F(HeroAttackTest, AnAttackWithNothingInReachStrikesNothingAndCountsNoCombo) {
  Building* b = SpawnBuilding(2.0f, {.floors = 2});  // lowest floor above the reach (1.4)
  Frames(1);
  hero->Attack();
  EXPECT_EQ(Lost(b->floorList[0].get()), 0);
  EXPECT_EQ(gm->combo(), 0);
  EXPECT_EQ(hero->myWeapon->skillGaugeNow, 0);
}

TEST_F(HeroAttackTest, PetCriticalChanceDoublesTheStrikeWithItsOwnSoundAndNumberStyle) {
  struct Case {
    float percent;
    bool doubled;
  };
  for (const Case c : {Case{0, false}, Case{100, true}}) {
    SCOPED_TRACE(c.percent);
    hero->petCriticalPercent = c.percent;
    Building* b = SpawnBuilding(-2.0f, {.floors = 1});
    Frames(1);
    sounds.clear();
    PlayEventLog log;
    constexpr int kStrikes = 30;
    BigInteger last = b->floorList[0]->nowHp();
    for (int i = 0; i < kStrikes; ++i) {
      hero->AttackFloorRayCast(1, 1);
      const int dealt = (last - b->floorList[0]->nowHp()).IntValue();
      last = b->floorList[0]->nowHp();
      EXPECT_GE(dealt, c.doubled ? 1600 : 800);
      EXPECT_LE(dealt, c.doubled ? 2380 : 1190);
    }
    EXPECT_EQ(SoundCount("player_critical"), c.doubled ? kStrikes : 0);
    EXPECT_EQ(log.criticalDamage, c.doubled ? kStrikes : 0);
    EXPECT_EQ(log.damage, c.doubled ? 0 : kStrikes);
    b->DestroyBuilding();
    Frames(1);
  }
}

TEST_F(HeroAttackTest, PetAttackBonusFollowsAStrikeThatLeavesTheFloorStanding) {
  hero->petAttackPowerPercent = 0.2;
  Building* b = SpawnBuilding(-2.0f, {.floors = 2});
  Frames(1);
  Floor* lowest = b->floorList[0].get();
  PlayEventLog log;
  hero->FloorAttack(lowest, BigInteger(1000));
  EXPECT_EQ(Lost(lowest), 1200) << "1000 and a bonus hit of 20 % of it";
  EXPECT_EQ(log.bonusDamage, 1);
  EXPECT_EQ(log.lastDamage, 200) << "the bonus number shows the bonus hit";
  EXPECT_EQ(gm->combo(), 1) << "the bonus hit is part of the same strike";

  // A strike that breaks the floor gets no bonus hit.
  lowest->SetHp(BigInteger(500));
  hero->FloorAttack(lowest, BigInteger(1000));
  EXPECT_TRUE(lowest->IsBroken());
  EXPECT_EQ(log.bonusDamage, 1);
}

TEST_F(HeroAttackTest, ABrokenFloorGivesTheHeroNormalGravityBack) {
  Building* b = SpawnBuilding(-2.0f, {.floors = 2});
  Frames(1);
  body->rigidbody2D->SetGravityScale(3);
  b->floorList[0]->SetHp(BigInteger(1));
  hero->FloorAttack(b->floorList[0].get(), BigInteger(10));
  EXPECT_EQ(body->rigidbody2D->gravityScale(), 1);
}

// An S weapon: gauge 30; a strike adds 1.5 below combo 20, 2 to 29, 2.5 to 49 and 3 from 50 on,
// counted with the combo from before the strike.
TEST_F(HeroAttackTest, TheSkillGaugeFillsByTheComboCountedBeforeEachStrike) {
  MyWeaponData s;
  s.baseData.weaponClass = EObjectClass::S;
  s.baseData.weaponDefaultDamage = 100;
  s.Level = 1;
  hero->myWeapon->SetWeaponBaseData(s);
  ASSERT_EQ(hero->myWeapon->skillGauge, 30);
  Building* b = SpawnBuilding(-2.0f, {.floors = 1});
  Frames(1);
  Floor* f = b->floorList[0].get();
  PlayEventLog log;

  int strikes = 0;
  while (hero->myWeapon->skillGaugeNow < 30 && strikes < 100) {
    hero->FloorAttack(f, BigInteger(1));
    ++strikes;
  }
  // Combos 0…19 add 1.5 each (30 in 20 strikes).
  EXPECT_EQ(strikes, 20);
  EXPECT_FLOAT_EQ(hero->myWeapon->SKILLGAUGERATIO(), 1);

  hero->myWeapon->skillGaugeNow = 0;
  gm->ResetCombo();
  for (int i = 0; i < 50; ++i) gm->AddCombo();
  strikes = 0;
  while (hero->myWeapon->skillGaugeNow < 30 && strikes < 100) {
    hero->FloorAttack(f, BigInteger(1));
    ++strikes;
  }
  EXPECT_EQ(strikes, 10);

  // At combo 19 a strike still adds 1.5; the next, at combo 20, adds 2.
  hero->myWeapon->skillGaugeNow = 0;
  gm->ResetCombo();
  for (int i = 0; i < 19; ++i) gm->AddCombo();
  hero->FloorAttack(f, BigInteger(1));
  EXPECT_FLOAT_EQ(hero->myWeapon->skillGaugeNow, 1.5f);
  hero->FloorAttack(f, BigInteger(1));
  EXPECT_FLOAT_EQ(hero->myWeapon->skillGaugeNow, 3.5f);
  EXPECT_GE(log.skillGaugeChanges, 32);

  // A stopped gauge does not fill.
  hero->myWeapon->skillGaugeStop = true;
  hero->FloorAttack(f, BigInteger(1));
  EXPECT_FLOAT_EQ(hero->myWeapon->skillGaugeNow, 3.5f);
}

TEST_F(HeroAttackTest, APinnedHeroBreaksTheFloorAtOnceAndHisAttackClearsThePin) {
  // Five floors from the ground: the three in reach break at once, the two above stand.
  Building* b = SpawnBuilding(kGround, {.floors = 5});
  Frames(1);
  body->isBuildingOnGround = true;
  hero->Attack();
  EXPECT_FALSE(body->isBuildingOnGround);
  EXPECT_EQ(b->floorList.size(), 2u);
  // The pin is gone: the next attack only wears the floor down.
  Frames(1);
  const std::size_t left = b->floorList.size();
  hero->AttackFloorRayCast(1, 1);
  EXPECT_EQ(b->floorList.size(), left);
}

TEST_F(HeroAttackTest, HitLockAndGameOverIgnoreAttackJumpAndShieldButNotMovesOrShieldOff) {
  Building* b = SpawnBuilding(-2.0f, {.floors = 1});
  Frames(1);
  struct Lock {
    const char* name;
    bool spastic, gameOver;
  };
  for (const Lock lock : {Lock{"hitSpastic", true, false}, Lock{"isGameOver", false, true}}) {
    SCOPED_TRACE(lock.name);
    hero->Shield();
    Frames(1);
    ASSERT_TRUE(body->isShield());
    RunState::Current().hitSpastic = lock.spastic;
    gm->isGameOver = lock.gameOver;
    const BigInteger hp = b->floorList[0]->nowHp();
    hero->Attack();
    hero->Jump();
    EXPECT_EQ(b->floorList[0]->nowHp(), hp);
    EXPECT_FALSE(body->isJump());
    hero->ShieldOff();
    EXPECT_FALSE(body->isShield()) << "lowering the shield is never locked";
    hero->isShieldBlock = false;
    hero->Shield();
    EXPECT_FALSE(body->isShield()) << "raising it is";
    const int lane = hero->positionIndex;
    hero->MoveLeft();
    EXPECT_EQ(hero->positionIndex, lane - 1);
    hero->SetLane(1);
    RunState::Current().hitSpastic = false;
    gm->isGameOver = false;
  }
}

TEST_F(HeroAttackTest, SkillWithoutAWeaponLogsAndDoesNothing) {
  std::vector<std::string> errors;
  auto token = eng::Log::OnLine().Subscribe([&](eng::ELogLevel level, const std::string& text) {
    if (level == eng::ELogLevel::Error) errors.push_back(text);
  });
  eng::Destroy(hero->myWeapon->gameObject()->GetComponent<WeaponBase>());
  Frames(1);
  hero->Skill();
  eng::Log::OnLine().Unsubscribe(token);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("weapon is null"), std::string::npos);
  EXPECT_EQ(SoundCount("player_weapon1") + SoundCount("player_weapon2"), 0);
}

}  // namespace
}  // namespace play_test
