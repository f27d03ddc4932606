// Floor: hit points with the ratio, one hit and what it shows and plays, the pinned-under-a-building
// rule, one-punch and invincible floors, several hits in one frame, coins and diamonds, the flash.
#include <algorithm>
#include <limits>

#include "engine/render/Material.h"
#include "tests/game/buildings/BuildingFixture.h"

namespace buildings_test {
namespace {

class FloorTest : public BuildingTest {
 protected:
  void SetUp() override {
    BuildingTest::SetUp();
    bm = MakeManager();
  }
  // One floor of `f` in a building at the spawn height, with `hp` hit points.
  Floor* OneFloor(TestFloor f = {}, const BigInteger& hp = 10) {
    BuildingSetup s;
    // The second floor keeps the building alive when the first one breaks, so myBuilding can still
    // be read afterwards. The hit points are set after the spawn, in place of those the wave gave.
    s.floors = {FloorTemplate(f), FloorTemplate()};
    Building* b = Spawn(s);
    Floor* floor = b->LowestFloor();
    floor->SetHp(hp);
    return floor;
  }
  BuildingManager* bm = nullptr;
};

TEST_F(FloorTest, SetHpAppliesTheRatioInWholePercent) {
  struct Case {
    float ratio;
    BigInteger hp, expected;
  };
  const BigInteger big = BigInteger::Parse("11529215046068469760");  // 20 × 2^59
  // The ratio is cut to whole percent first and the product is cut again: 150 percent of 7 gives
  // 10, 33 percent of 100 gives 33, and 99 percent of 1 gives 0. The last case needs a product
  // that stays exact beyond 64 bits.
  for (const Case& c :
       {Case{1, 512, 512}, Case{1.5f, 7, 10}, Case{0.333f, 100, 33}, Case{0.999f, 1, 0}, Case{2, big, big * 2}}) {
    TestFloor f;
    f.hpRatio = c.ratio;
    Floor* floor = OneFloor(f, c.hp);
    EXPECT_EQ(floor->maxHp, c.expected) << c.ratio;
    EXPECT_EQ(floor->nowHp(), c.expected) << c.ratio;
  }
}

TEST_F(FloorTest, AHitLowersHitPointsAndBreaksTheFloorAtZero) {
  struct Case {
    int damage;
    bool breaks;
    int left;
  };
  // Hit points stop at 0: 25 damage on 10 leaves 0, not −15. A break plays the broken sound in
  // place of the hit sound and takes the floor off the building's list.
  for (const Case& c : {Case{3, false, 7}, Case{10, true, 0}, Case{25, true, 0}}) {
    // Score and coins add up over the cases, so each case measures the difference.
    const int score = gm->score;
    const int coins = ui->getCoinTotal;
    Floor* floor = OneFloor();
    CountingEffect* fx = Effect(floor);
    EXPECT_EQ(floor->Hit(c.damage, false, 1, false, false), c.breaks) << c.damage;
    EXPECT_EQ(floor->nowHp(), c.left) << c.damage;
    EXPECT_EQ(fx->brokenSounds, c.breaks ? 1 : 0) << c.damage;
    EXPECT_EQ(fx->brokenEffects, c.breaks ? 1 : 0) << c.damage;
    EXPECT_EQ(fx->hitSounds, c.breaks ? 0 : 1) << c.damage;
    EXPECT_EQ(gm->score - score, c.breaks ? 50 : 0) << "wave 1 scores 50 per floor";
    EXPECT_EQ(ui->getCoinTotal > coins, c.breaks) << c.damage;
    EXPECT_EQ(floor->myBuilding->floorList.size(), c.breaks ? 1u : 2u) << c.damage;
  }
}

TEST_F(FloorTest, TheNumberStyleFollowsTheHitKind) {
  struct Case {
    bool critical, bonus;
    // Points at the counter that must go up. Together with the total of one number, it proves that
    // a hit both critical and bonus shows the bonus style alone.
    int PlayEventLog::*shown;
    const char* name;
  };
  for (const Case& c : {Case{false, false, &PlayEventLog::damage, "plain"},
                        Case{true, false, &PlayEventLog::criticalDamage, "critical"},
                        Case{false, true, &PlayEventLog::bonusDamage, "bonus"},
                        Case{true, true, &PlayEventLog::bonusDamage, "bonus over critical"}}) {
    PlayEventLog log;
    OneFloor(TestFloor{}, 100)->Hit(1, c.critical, 1, false, c.bonus);
    EXPECT_EQ(log.*c.shown, 1) << c.name;
    EXPECT_EQ(log.DamageNumbers(), 1) << c.name;
  }
}

TEST_F(FloorTest, NeverBreakFloorsTakeNoDamageUnlessTheHeroIsPinned) {
  TestFloor never;
  never.type = EFloorType::NEVERBREAK;
  Floor* floor = OneFloor(never, 5);
  CountingEffect* fx = Effect(floor);
  PlayEventLog log;
  EXPECT_FALSE(floor->Hit(1000, false, 1, false, false));
  EXPECT_EQ(floor->nowHp(), 5);
  EXPECT_EQ(log.DamageNumbers(), 0) << "no number for a floor that takes no damage";
  EXPECT_EQ(fx->hitSounds, 1);

  // The flag is set by hand instead of landing a building. It lifts the protection: 1 damage now
  // breaks a floor with 5 hit points that 1000 did not touch.
  body->isBuildingOnGround = true;
  EXPECT_TRUE(floor->Hit(1, false, 1, false, false)) << "pinned under an ordinary building, any hit breaks";
  EXPECT_EQ(fx->brokenSounds, 1);
}

TEST_F(FloorTest, PinnedUnderABossAHitThrowsTheBossUp) {
  BuildingSetup s;
  s.kind = EBuilding::BOSS;
  s.floors = {FloorTemplate(), FloorTemplate()};
  Building* boss = Spawn(s, -2.9f);
  Floor* floor = boss->LowestFloor();
  const BigInteger hp = floor->nowHp();
  EXPECT_EQ(hp, 20) << "boss floors get 20 × BUILDINGHP";
  // For a boss the same flag does not mean a break: the hit does its ordinary damage, 20 to 19,
  // and throws the building up.
  body->isBuildingOnGround = true;
  EXPECT_FALSE(floor->Hit(1, false, 1, false, false));
  EXPECT_EQ(floor->nowHp(), hp - 1);
  EXPECT_GT(boss->rigidbody2D->velocity().y, 0) << "bounced";
  EXPECT_FALSE(boss->rigidbody2D->isKinematic());
}

TEST_F(FloorTest, OnePunchFloorsBreakAtOnceWithoutScoreOrCoins) {
  TestFloor punch;
  punch.isOnePunch = true;
  // With this many hit points 1 damage could not break the floor by itself, so the break must come
  // from isOnePunch.
  Floor* floor = OneFloor(punch, BigInteger::Parse("1000000000000"));
  CountingEffect* fx = Effect(floor);
  PlayEventLog log;
  EXPECT_TRUE(floor->Hit(1, false, 1, false, false));
  EXPECT_EQ(gm->score, 0);
  EXPECT_EQ(log.coinDrops, 0);
  EXPECT_EQ(fx->brokenSounds, 1);
}

TEST_F(FloorTest, InvincibleFloorsAndFloorsWithoutABuildingIgnoreHits) {
  Floor* floor = OneFloor();
  floor->isInvincible = true;
  EXPECT_FALSE(floor->Hit(100, false, 1, false, false));
  EXPECT_EQ(floor->nowHp(), 10);

  // Instantiated alone, this floor belongs to no building. It still gets hit points, so that a
  // loss could be seen.
  eng::GameObject* loose = eng::Instantiate(FloorTemplate(), {0, 5, 0}, 0);
  Floor* hazard = loose->GetComponent<Floor>();
  hazard->SetHp(10);
  EXPECT_FALSE(hazard->Hit(100, false, 1, false, false));
  EXPECT_EQ(hazard->nowHp(), 10);
  EXPECT_EQ(Effect(floor)->hitSounds + Effect(hazard)->hitSounds, 0);
}

TEST_F(FloorTest, ABrokenFloorIgnoresFurtherHitsInTheSameFrame) {
  Floor* floor = OneFloor();
  CountingEffect* fx = Effect(floor);
  PlayEventLog log;
  EXPECT_TRUE(floor->Hit(10, false, 1, false, false));
  // The floor's object lives on to the end of the frame, so a second attack can still reach it.
  // Hit then returns false, and the break is scored and paid once.
  EXPECT_FALSE(floor->Hit(10, false, 1, false, false));
  EXPECT_FALSE(floor->Hit(10, true, 1, true, false));
  EXPECT_EQ(fx->brokenSounds, 1);
  EXPECT_EQ(gm->score, 50);
  EXPECT_EQ(log.coinDrops, 1);
}

TEST_F(FloorTest, CoinsPerFloorFollowTheWaveThePurchaseAndThePet) {
  struct Case {
    bool doubleCoin;
    float petGold;
    int lo, hi;
  };
  bm->SetBuildingLevel(7);
  // A floor pays 11 to 15 times the wave: 7 × 11 = 77 up to 7 × 15 = 105. The purchase doubles
  // that, the pet adds its share, and the fraction is dropped last: 77 × 1.5 = 115.5 pays 115,
  // while 77 × 2 × 1.5 pays 231, not 230.
  for (const Case& c :
       {Case{false, 0, 77, 105}, Case{true, 0, 154, 210}, Case{false, 0.5f, 115, 157}, Case{true, 0.5f, 231, 315}}) {
    PlayerInfo::GetOrCreate()->myData.isDoubleCoin = c.doubleCoin;
    hero->petGoldBonus = c.petGold;
    int lo = std::numeric_limits<int>::max(), hi = 0;
    // Both ends of the range are compared exactly, so both must turn up; 200 floors make a miss
    // very unlikely.
    for (int i = 0; i < 200; ++i) {
      const int before = PlayerInfo::GetOrCreate()->myData.coin;
      const int shown = ui->getCoinTotal;
      OneFloor()->Hit(10, false, 1, false, false);
      const int paid = PlayerInfo::GetOrCreate()->myData.coin - before;
      EXPECT_EQ(ui->getCoinTotal - shown, paid);
      lo = std::min(lo, paid);
      hi = std::max(hi, paid);
    }
    EXPECT_EQ(lo, c.lo) << c.doubleCoin << " " << c.petGold;
    EXPECT_EQ(hi, c.hi) << c.doubleCoin << " " << c.petGold;
  }
}

TEST_F(FloorTest, ItemFloorsAlsoPayEightToTwelveDiamonds) {
  bm->SetBuildingLevel(7);
  TestFloor item;
  item.type = EFloorType::ITEM;
  PlayEventLog log;
  int lo = 100, hi = 0;
  for (int i = 0; i < 150; ++i) {
    const int before = PlayerInfo::GetOrCreate()->myData.crystal;
    OneFloor(item)->Hit(10, false, 1, false, false);
    const int got = PlayerInfo::GetOrCreate()->myData.crystal - before;
    lo = std::min(lo, got);
    hi = std::max(hi, got);
  }
  EXPECT_EQ(lo, 8);
  EXPECT_EQ(hi, 12);
  // One drop for each floor, whatever number of diamonds it pays.
  EXPECT_EQ(log.diamondDrops, 150);
  const int before = PlayerInfo::GetOrCreate()->myData.crystal;
  OneFloor()->Hit(10, false, 1, false, false);
  EXPECT_EQ(PlayerInfo::GetOrCreate()->myData.crystal, before) << "an ordinary floor pays no diamonds";
}

TEST_F(FloorTest, TheHitFlashFadesOverAFifthOfASecondOfRealTimeEvenWhenFrozen) {
  Floor* floor = OneFloor(TestFloor{}, 100);
  // Stops game time before the hit, so that a fade driven by it would stay at 1.
  eng::Time::SetTimeScale(0);
  floor->Hit(1, false, 1, false, false);
  const eng::Material* m = floor->spriteRenderer.front()->sharedMaterial();
  EXPECT_FLOAT_EQ(m->GetFloat(eng::Material::kFlashAmount), 1);
  Frames(6);  // 0.1 s
  EXPECT_NEAR(m->GetFloat(eng::Material::kFlashAmount), 0.5f, 0.01f);
  // Makes 13 frames in all, one past the 12 that 0.2 s take, and the flash must rest at exactly 0.
  Frames(7);
  EXPECT_FLOAT_EQ(m->GetFloat(eng::Material::kFlashAmount), 0);
}

}  // namespace
}  // namespace buildings_test
