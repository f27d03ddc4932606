// Building: how floors are built and stacked, the fall by wave, landing inside and outside the hero's
// lane, lane blocking, the shield bounce, losing floors, the spell's hit on every floor, the bar.
#include <algorithm>
#include <cmath>
#include <set>

#include "engine/physics/BoxCollider2D.h"
#include "tests/game/buildings/BuildingFixture.h"

namespace buildings_test {
namespace {

class BuildingFallTest : public BuildingTest {
 protected:
  void SetUp() override {
    BuildingTest::SetUp();
    bm = MakeManager();
  }
  BuildingManager* bm = nullptr;
};

// Floors 0 to i − 1 stand when the draw for floor i is made, so stopping there gives exactly i
// floors. Eight floors need two successes and a stop: 5/6 × 4/6 × 3/6 = 0.278. At 11 no draw can
// be higher, which sets the upper limit.
TEST_F(BuildingFallTest, RandomBuildingsHaveSixToElevenFloorsByAFreshDrawBeforeEachFloor) {
  // Floor i (from 6 on) is built when a fresh draw from 6..11 exceeds i: P(go on) = (11 − i) ÷ 6.
  const std::map<int, double> expected = {{6, 1 / 6.0},
                                          {7, 5 / 6.0 * 2 / 6},
                                          {8, 5 / 6.0 * 4 / 6 * 3 / 6},
                                          {9, 5 / 6.0 * 4 / 6 * 3 / 6 * 4 / 6},
                                          {10, 5 / 6.0 * 4 / 6 * 3 / 6 * 2 / 6 * 5 / 6},
                                          {11, 5 / 6.0 * 4 / 6 * 3 / 6 * 2 / 6 * 1 / 6}};
  // With 1500 runs the widest standard deviation is about 0.012, so the 0.04 below allows some
  // three and a half of them. Even eleven floors, with a chance of 0.015, are expected about 23
  // times, so both ends of the range should turn up.
  constexpr int kRuns = 1500;
  std::map<int, int> counts;
  for (int i = 0; i < kRuns; ++i) {
    BuildingSetup s;
    s.kind = EBuilding::RANDOM;
    s.floors = {FloorTemplate()};
    Building* b = Spawn(s);
    ++counts[static_cast<int>(b->floorList.size())];
    eng::Destroy(b->gameObject());
  }
  EXPECT_EQ(counts.begin()->first, 6);
  EXPECT_EQ(counts.rbegin()->first, 11);
  for (const auto& [n, p] : expected) EXPECT_NEAR(counts[n] / double(kRuns), p, 0.04) << n << " floors";
}

TEST_F(BuildingFallTest, RandomFloorsAboveTheFirstComeFromTheOtherTemplatesByPercent) {
  TestFloor item;
  item.type = EFloorType::ITEM;
  // At 0 and 100 percent the choice is no longer random, so one building for each is enough.
  for (float percent : {0.f, 100.f}) {
    BuildingSetup s;
    s.kind = EBuilding::RANDOM;
    s.floors = {FloorTemplate(), FloorTemplate(item)};
    // The percent is set on the template's object before Instantiate hands the building back,
    // because the floors are already chosen by then.
    Building* b = eng::Instantiate<Building>(
        [&] {
          eng::GameObject* go = BuildingTemplate(s)();
          go->GetComponent<Building>()->randomAnothorPercent = percent;
          return go;
        },
        {0, 13.1f, 0}, 0);
    EXPECT_EQ(b->floorList.front()->myType, EFloorType::NONE) << "floor 0 is always the base floor";
    for (std::size_t i = 1; i < b->floorList.size(); ++i)
      EXPECT_EQ(b->floorList[i]->myType, percent > 0 ? EFloorType::ITEM : EFloorType::NONE) << percent;
  }
}

TEST_F(BuildingFallTest, FloorsStackByTheMeasuredHeightLessTheOffset) {
  struct Case {
    EBuilding kind;
    float offset;
    float pitch;
    int order0;
    BigInteger hp;
  };
  // The pitch is the first floor's height less the offset, 1.8 − 0.2 = 1.6; a boss ignores the
  // offset and keeps 1.8. The first floor alone is given this height, which shows that it sets the
  // pitch for the others too.
  for (const Case& c : {Case{EBuilding::NONE, 0.2f, 1.6f, 5, 1}, Case{EBuilding::BOSS, 0.2f, 1.8f, 0, 20}}) {
    BuildingSetup s;
    s.kind = c.kind;
    s.offset = c.offset;
    TestFloor tall;
    tall.height = 1.8f;
    s.floors = {FloorTemplate(tall), FloorTemplate(), FloorTemplate()};
    Building* b = Spawn(s);
    ASSERT_EQ(b->floorList.size(), 3u);
    EXPECT_FLOAT_EQ(b->buildingHeight, 1.8f) << "measured from the first floor's picture";
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(b->floorList[static_cast<std::size_t>(i)]->transform()->localPosition().y, c.pitch * i, 1e-4f);
      // Ordinary floors take the orders 5, 6 and 7 from the bottom up, while a boss has 0 for
      // each.
      EXPECT_EQ(b->floorList[static_cast<std::size_t>(i)]->spriteRenderer.front()->sortingOrder(),
                c.kind == EBuilding::BOSS ? 0 : i + c.order0);
      EXPECT_EQ(b->floorList[static_cast<std::size_t>(i)]->nowHp(), c.hp);
    }
    EXPECT_NEAR(b->boxCollider2D->size().y, 3 * c.pitch, 1e-4f) << "the body's box covers the floors";
    EXPECT_FLOAT_EQ(b->rigidbody2D->mass(), Building::kMass);
  }
}

TEST_F(BuildingFallTest, GravityAndSpeedLimitGrowWithTheWaveAndDoubleForBosses) {
  struct Case {
    int wave;
    EBuilding kind;
    float ratio, limit;
  };
  // Both values rise in a straight line from wave 1 to wave 50 and then stay. A boss is doubled
  // first and capped afterwards: at wave 25 the ratio 2.96 becomes 5.92 and is cut to 5, the limit
  // 20.8 becomes 41.6 and is cut to 30.
  for (const Case& c :
       {Case{1, EBuilding::NONE, 1, 12}, Case{25, EBuilding::NONE, 1 + 4 * 24.f / 49, 12 + 18 * 24.f / 49},
        Case{25, EBuilding::BOSS, 5, 30}, Case{50, EBuilding::NONE, 5, 30}, Case{60, EBuilding::NONE, 5, 30}}) {
    bm->SetBuildingLevel(c.wave);
    BuildingSetup s;
    s.kind = c.kind;
    s.floors = {FloorTemplate()};
    Building* b = Spawn(s);
    EXPECT_NEAR(b->gravityRatio, c.ratio, 1e-4f) << c.wave;
    EXPECT_NEAR(b->limitVelocity, c.limit, 1e-4f) << c.wave;
    EXPECT_NEAR(b->rigidbody2D->gravityScale(), c.ratio, 1e-4f) << c.wave;
    eng::Destroy(b->gameObject());
  }
  EXPECT_NEAR(1 + 4 * 24.f / 49, 2.96f, 0.01f);
  EXPECT_NEAR(12 + 18 * 24.f / 49, 20.8f, 0.02f);
}

TEST_F(BuildingFallTest, TheFallNeverExceedsTheSpeedLimit) {
  // From height 40 the speed reaches 12 after about 1.2 s. In the 2.5 s sampled the building falls
  // some 23 units, so it is still in the air and no landing cuts the measurement short.
  Building* b = SpawnPlain(3, 40);
  float fastest = 0;
  for (int i = 0; i < 150; ++i) {
    Frames(1);
    fastest = std::max(fastest, -b->rigidbody2D->velocity().y);
  }
  EXPECT_NEAR(fastest, 12, 0.5f) << "wave 1 falls at most 12 units/s";
}

// Where a building lands and where the hero stands decide whether it hurts him.
TEST_F(BuildingFallTest, LandingHurtsOnlyInTheHerosLaneUnlessInverse) {
  // A landing hurts when the building covers the hero's lane and he is not above it. Inverse swaps
  // the covered lanes: Left inverse hits him in lane 1, Mid inverse does not.
  struct Case {
    EFloorAnchor anchor;
    bool inverse;
    int heroLane;
    bool heroAbove;
    bool hurts;
  };
  const Case cases[] = {
      {EFloorAnchor::ALL, false, 0, false, true}, {EFloorAnchor::Mid, false, 1, false, true},
      {EFloorAnchor::Mid, false, 1, true, false}, {EFloorAnchor::Left, false, 1, false, false},
      {EFloorAnchor::Mid, true, 1, false, false}, {EFloorAnchor::Left, true, 1, false, true},
      {EFloorAnchor::Left, true, 1, true, false}, {EFloorAnchor::Right, false, 2, false, true},
  };
  for (const Case& c : cases) {
    PlayEventLog log;
    hero->SetLane(c.heroLane);
    eng::Vec3 p = hero->transform()->position();
    p.y = c.heroAbove ? 1.f : -2.9f;
    hero->transform()->SetPosition(p);
    // Starts 0.4 above the ground and lands after about 17 frames, well inside the 30 that follow.
    // The Ref turns null when a harmless landing removes the building, and the checks below rely
    // on that.
    eng::Ref<Building> b = SpawnPlain(2, -2.5f, c.anchor, c.inverse);
    Frames(30);
    const std::string what = std::string(ToString(c.anchor)) + (c.inverse ? " inverse" : "") + " lane " +
                             std::to_string(c.heroLane) + (c.heroAbove ? " above" : "");
    EXPECT_EQ(log.heroHits, c.hurts ? 1 : 0) << what;
    EXPECT_EQ(log.heroHitFlashes, log.heroHits) << what;
    EXPECT_EQ(static_cast<bool>(b), c.hurts) << what << ": a harmless landing removes the building";
    if (b) {
      EXPECT_TRUE(b->IsOnGround());
      EXPECT_NEAR(b->LowestFloorY(), -2.9f, 1e-3f);
      EXPECT_TRUE(b->rigidbody2D->isKinematic());
      EXPECT_EQ(Effect(b->LowestFloor())->groundSounds, 1);
      EXPECT_TRUE(body->isBuildingOnGround);
      // A building that hurts stays on the ground, so it is taken away here, and the list emptied
      // by hand, before the next case.
      eng::Destroy(b->gameObject());
      bm->spawnBuildingList.clear();
    }
    // Left set, the flag would make the hero count as pinned in the next case.
    body->isBuildingOnGround = false;
    Frames(1);
  }
}

TEST_F(BuildingFallTest, ABonusBoxLandingOnTheHeroResetsTheComboButCostsNoHeart) {
  gm->AddCombo();
  BuildingSetup s;
  s.kind = EBuilding::ITEM;
  s.floors = {FloorTemplate()};
  eng::Ref<Building> box = Spawn(s, -2.5f);
  Frames(30);
  EXPECT_FALSE(box);
  EXPECT_EQ(gm->combo(), 0);
  EXPECT_EQ(RunState::Current().characterHp, 3);
}

TEST_F(BuildingFallTest, ALowBuildingOverTheHerosLaneBlocksHisMovesUntilItRises) {
  Building* other = SpawnPlain(3, -0.5f, EFloorAnchor::Left);
  other->rigidbody2D->SetBodyType(eng::ERigidbodyType2D::Kinematic);
  Frames(2);
  EXPECT_FALSE(body->isCrossBuilding) << "hanging over another lane";
  Frames(1);
  // The limit is the ground plus 2, which is −0.9. The start at −0.5 was above it, but −1.2 is
  // below, so here the lane alone keeps the hero free.
  other->transform()->SetPosition({0, -1.2f, 0});
  Frames(1);
  EXPECT_FALSE(body->isCrossBuilding) << "still another lane";
  hero->SetLane(0);
  Frames(1);
  EXPECT_TRUE(body->isCrossBuilding) << "low over his lane";
  hero->MoveRight();
  EXPECT_EQ(hero->positionIndex, 0) << "no lane change under it";
  other->transform()->SetPosition({0, 0, 0});
  Frames(1);
  EXPECT_FALSE(body->isCrossBuilding) << "cleared once it is higher than the ground plus 2";
}

TEST_F(BuildingFallTest, AWaveOneShieldBounceLiftsTheBuildingAboutHalfAUnit) {
  Building* b = SpawnPlain(3, -2.5f);
  Frames(30);
  ASSERT_TRUE(b->IsOnGround());
  b->BounceBuilding(1);
  EXPECT_FALSE(b->IsOnGround());
  EXPECT_FALSE(b->rigidbody2D->isKinematic());
  Frames(1);
  float top = b->LowestFloorY();
  // The rise takes 3.24 ÷ 9.81 = 0.33 s and the fall as long, so 60 frames take in the whole
  // flight and its highest point.
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    top = std::max(top, b->LowestFloorY());
  }
  // 4500 × 0.72 ÷ mass 1000 = 3.24 units/s up; h = v² ÷ 2g ≈ 0.535.
  EXPECT_NEAR(top - (-2.9f), 0.535f, 0.07f);
  EXPECT_TRUE(RunUntil([&] { return b->IsOnGround(); }, 120)) << "it falls back";
}

TEST_F(BuildingFallTest, LosingTheLowestFloorDropsTheBuildingOntoTheNextAndItLandsAgain) {
  eng::Ref<Building> b = SpawnPlain(3, -2.5f);
  Frames(30);
  ASSERT_EQ(RunState::Current().characterHp, 2);
  Floor* second = b->floorList[1].get();
  // While the flag is set, a hit breaks an ordinary building's floor whatever its hit points. Once
  // it is cleared, the break below comes from the damage: 1 against the 1 hit point of wave 1.
  body->isBuildingOnGround = false;
  EXPECT_TRUE(b->LowestFloor()->Hit(1, false, 1, false, false));
  EXPECT_FALSE(b->IsOnGround());
  EXPECT_FALSE(b->rigidbody2D->isKinematic());
  EXPECT_EQ(b->LowestFloor(), second);
  // The floors left keep their local places: two of 1.5 make 3.0, and the centre lies above the
  // lost floor, 1.5, by half the new box, 1.5. A box that still covered the gap would stop the
  // building one floor too high.
  EXPECT_NEAR(b->boxCollider2D->size().y, 3.0f, 1e-3f) << "the box shrinks to the two floors left";
  EXPECT_NEAR(b->boxCollider2D->offset().y, 1.5f + 1.5f, 1e-3f);
  EXPECT_TRUE(RunUntil([&] { return b->IsOnGround(); }, 120));
  EXPECT_NEAR(second->transform()->position().y, -2.9f, 1e-3f);
  EXPECT_EQ(RunState::Current().characterHp, 1) << "each landing on him costs a heart";
}

TEST_F(BuildingFallTest, DestroyingABuildingBurstsItsLowestFloorOnce) {
  eng::Ref<Building> b = SpawnPlain(3);
  CountingEffect* lowest = Effect(b->LowestFloor());
  CountingEffect* upper = Effect(b->floorList[1].get());
  Building* raw = b.get();
  raw->DestroyBuilding();
  raw->DestroyBuilding();  // its memory lives to the end of the frame; a second call does nothing
  EXPECT_FALSE(b);
  EXPECT_EQ(lowest->brokenEffects, 1);
  EXPECT_EQ(lowest->brokenSounds, 1);
  EXPECT_EQ(upper->brokenSounds, 0);
}

TEST_F(BuildingFallTest, AllHitStrikesEveryFloorOnceWithThePetBonusOnSurvivors) {
  struct Case {
    double pet;
    int damage;
    std::size_t left;
    int leftHp;
  };
  // The pet adds a second hit of damage × pet to floors that survive the first: 60 + 30 leaves 10
  // of 100, and 70 + 35 breaks them. Once the last floor is gone, so is the building.
  for (const Case& c : {Case{0, 60, 3, 40}, Case{0.5, 60, 3, 10}, Case{0.5, 70, 0, 0}, Case{0, 100, 0, 0}}) {
    hero->petAttackPowerPercent = c.pet;
    eng::Ref<Building> b = SpawnPlain(3);
    b->AllSetHp(100);
    PlayEventLog log;
    b->AllHit(c.damage);
    EXPECT_EQ(log.criticalDamage, 3) << "every floor once, with critical numbers";
    EXPECT_EQ(log.bonusDamage, c.pet > 0 ? 3 : 0);
    EXPECT_EQ(log.damage, 0);
    if (c.left == 0) {
      EXPECT_FALSE(b) << c.damage;
    } else {
      ASSERT_TRUE(b);
      ASSERT_EQ(b->floorList.size(), c.left);
      for (auto& f : b->floorList) EXPECT_EQ(f->nowHp(), c.leftHp);
      eng::Destroy(b->gameObject());
    }
    bm->spawnBuildingList.clear();
  }
}

TEST_F(BuildingFallTest, TheHitPointBarOpensWithinEightUnitsAndFollowsTheLowestFloor) {
  Building* b = SpawnPlain(2, 10);
  b->rigidbody2D->SetBodyType(eng::ERigidbodyType2D::Kinematic);
  Frames(2);
  EXPECT_FALSE(ui->floorBarActive);
  // With the hero at −2.9 this is 7.8 units away and inside the limit; the first position, 10, was
  // 12.9 away.
  b->transform()->SetPosition({0, 4.9f, 0});
  Frames(2);
  EXPECT_TRUE(ui->floorBarActive);
  EXPECT_TRUE(b->isHpBarOpen);
  b->LowestFloor()->SetHp(7, 9);
  Frames(1);
  EXPECT_EQ(ui->floorBarHp, 7);
  EXPECT_EQ(ui->floorBarMaxHp, 9);
}

}  // namespace
}  // namespace buildings_test
