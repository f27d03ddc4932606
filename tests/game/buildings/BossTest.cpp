// The bosses' patterns driven through the hero's strikes and shield, with a fixed seed: thresholds
// and their lowering, hover stops, dives and their ends, the sphinx's ghost phase, the devil's
// fireball rain, the rewards, and what a boss leaves behind when it is beaten mid-pattern.
#include <algorithm>
#include <limits>

#include "engine/app/StateDump.h"
#include "engine/render/SpriteRenderer.h"
#include "game/buildings/BuildingBossDevil.h"
#include "game/buildings/BuildingBossEagle.h"
#include "game/buildings/BuildingBossSphinx.h"
#include "game/buildings/BuildingBossSubmarine.h"
#include "game/buildings/BuildingBossTrain.h"
#include "game/buildings/BuildingRoseBoss.h"
#include "game/buildings/FloorFireBall.h"
#include "game/buildings/FloorPoison.h"
#include "game/buildings/Vine.h"
#include "game/scenes/PlayStateDump.h"
#include "tests/game/buildings/BossFixture.h"

namespace boss_test {
namespace {

// Plays each boss through its attack cycle: a strike sets the lowest floor's hit points to a
// percent, the boss compares that ratio with its threshold, and a pattern runs over the following
// frames. Tests advance frames until a flag or pattern name changes, then check position,
// threshold or hazards. A boss has to be held within the hero's reach or be hovering as the test
// requires before it is struck. Rewards and the state dump are checked on the same shipped bosses.
TEST_F(BossTest, TheRosesThresholdStepsByAQuarterAfterEachAttackAndABigHitSkipsSteps) {
  struct Case {
    std::vector<int> hits;         // percents the strikes leave, in order
    std::vector<float> afterward;  // the threshold once each strike's pattern (if any) is over
    int patterns;                  // patterns started in all
  };
  // A strike at or below the threshold attacks, and the threshold then drops by 0.25 while it is
  // still above the ratio. For the hit to 30 %, 0.85 goes to 0.60, 0.35 and 0.10, and stops there
  // because 0.10 is below 0.30. The later hit to 10 % attacks but leaves 0.10 in place.
  const Case cases[] = {
      // 90 % is above the first threshold; 84, 59, 34 and 9 each start one attack, 70 none.
      {{90, 84, 70, 59, 34, 9}, {0.85f, 0.60f, 0.60f, 0.35f, 0.10f, -0.15f}, 4},
      // One hit from 90 % to 30 % is one attack; the threshold then steps down to 0.10 at once.
      {{90, 30, 20, 11, 10}, {0.85f, 0.10f, 0.10f, 0.10f, 0.10f}, 2},
      // Ending exactly on the threshold subtracts nothing: the next scratch attacks again.
      {{85, 84}, {0.85f, 0.60f}, 2},
  };
  for (const Case& c : cases) {
    auto* rose = SpawnBoss<BuildingRoseBoss>(0);
    ASSERT_NE(rose, nullptr);
    int patterns = 0;
    for (std::size_t i = 0; i < c.hits.size(); ++i) {
      // The attack ends with the rose falling again, so it is pinned back in reach before each
      // strike.
      Hold(rose);
      HitTo(rose, c.hits[i]);
      if (rose->isSkilling) {
        ++patterns;
        EXPECT_EQ(rose->PatternName(), "PartternCoroutine");
        ASSERT_TRUE(RunUntil([&] { return !rose->isSkilling; }, 600)) << c.hits[i];
      }
      EXPECT_NEAR(rose->targetRatio, c.afterward[i], 1e-4) << "after the strike to " << c.hits[i] << " %";
    }
    EXPECT_EQ(patterns, c.patterns) << c.hits.size() << " strikes";
    eng::Destroy(rose->gameObject());
    bm->spawnBuildingList.clear();
    Frames(1);
  }
}

TEST_F(BossTest, TheRoseRisesWarnsOverTheThreeLanesThenThreeVinesBurstFromTheGround) {
  auto* rose = SpawnBoss<BuildingRoseBoss>(0);
  // This is ground height, so the climb is measured from a rose that has landed.
  Hold(rose, -2.9f);
  const float start = rose->LowestFloorY();
  HitTo(rose, 80);
  Frames(3);
  EXPECT_GT(rose->LowestFloorY(), start) << "it rises";
  EXPECT_EQ(Count<Vine>(), 0);
  ASSERT_TRUE(RunUntil([] { return Count<Vine>() > 0; }, 200));
  // The wait stops at the first frame that has a vine, so a count of three means that they all
  // burst out together.
  EXPECT_EQ(Count<Vine>(), 3);
  EXPECT_GT(rose->LowestFloorY(), 2) << "out of the hero's reach while the vines are out";
  ASSERT_TRUE(RunUntil([&] { return !rose->isSkilling; }, 300));
  EXPECT_FALSE(rose->rigidbody2D->isKinematic()) << "it falls again";
}

TEST_F(BossTest, TheEagleIgnoresHitsUntilItStopsInTheAirThenDivesAndReturnsAfterABounce) {
  auto* eagle = SpawnBoss<BuildingBossEagle>(2);
  ASSERT_NE(eagle, nullptr);
  HitTo(eagle, 50);
  Frames(1);
  EXPECT_FALSE(eagle->isStop);
  EXPECT_FALSE(eagle->isSkilling) << "falling, it takes the damage but starts nothing";
  ASSERT_TRUE(RunUntil([&] { return eagle->isStop; }, 300));
  Seconds(0.5);
  EXPECT_NEAR(eagle->LowestFloorY(), 4, 0.01f) << "it hovers at targetY";

  // The floor is already at 50 %, so the damage works out to zero; the strike still runs the
  // threshold test, and now that the eagle hovers it starts the dive.
  HitTo(eagle, 50);
  EXPECT_TRUE(eagle->isSkilling);
  ASSERT_TRUE(RunUntil([&] { return eagle->isDropDown; }, 200));
  ASSERT_TRUE(RunUntil([&] { return eagle->IsOnGround(); }, 200)) << "the dive lands on the hero";
  EXPECT_TRUE(eagle->isDropDown) << "unbounced, it stays in its dive";
  eagle->BounceBuilding(1);
  EXPECT_FALSE(eagle->isDropDown);
  // The steps are 0.9 to 0.7 to 0.5; at 0.5 the threshold is no longer above the ratio and stops.
  EXPECT_NEAR(eagle->targetRatio, 0.5f, 1e-4) << "0.9 lowered by 0.2 steps to the ratio";
  Seconds(0.8);
  EXPECT_NEAR(eagle->LowestFloorY(), 4, 0.01f) << "back up at targetY";
  EXPECT_TRUE(eagle->rigidbody2D->isKinematic());
}

TEST_F(BossTest, ABounceOutsideADiveLeavesTheEagleAndTheDevilHovering) {
  // Stage 2 brings the eagle and stage 5 the devil, handled here through their common base class.
  for (int stage : {2, 5}) {
    auto* boss = SpawnBoss<BossBuilding>(stage);
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(RunUntil([&] { return boss->LowestFloorY() < 8; }, 300));
    Seconds(1.5);  // the glide to targetY is over
    // The height is measured instead of written in, as the two bosses need not hover at the same
    // one.
    const float y = boss->LowestFloorY();
    boss->BounceBuilding(1);
    Seconds(1);
    EXPECT_NEAR(boss->LowestFloorY(), y, 0.02f) << boss->ClassName();
    EXPECT_TRUE(boss->rigidbody2D->isKinematic()) << boss->ClassName();
    EXPECT_EQ(boss->PatternName(), "") << boss->ClassName();
    eng::Destroy(boss->gameObject());
    bm->spawnBuildingList.clear();
    Frames(1);
  }
}

TEST_F(BossTest, TheDevilsFireballRainKeepsItsLowestFloorInvincibleSoNoHitCounts) {
  auto* devil = SpawnBoss<BuildingBossDevil>(5);
  ASSERT_TRUE(RunUntil([&] { return devil->isStop; }, 300));
  Seconds(0.5);
  StartRain(devil);
  ASSERT_EQ(devil->PatternName(), "FireBallCoroutine");
  EXPECT_TRUE(devil->LowestInvincible());
  // Read once the rain has begun; the strikes during it and the one after it are both compared
  // with this value.
  const BigInteger hp = devil->LowestFloor()->nowHp();
  const float threshold = devil->targetRatio;
  bool sawFireball = false;
  // The name is tested again after each six frames and before the next strike, so no strike lands
  // once the rain has ended. A hit to 10 % is deep enough that one getting through would show in
  // the hit points.
  while (devil->PatternName() == "FireBallCoroutine") {
    HitTo(devil, 10);
    EXPECT_EQ(devil->LowestFloor()->nowHp(), hp) << "no hit counts";
    EXPECT_EQ(devil->targetRatio, threshold) << "no threshold test runs";
    EXPECT_TRUE(devil->LowestInvincible());
    sawFireball = sawFireball || Count<FloorFireBall>() > 0;
    Frames(6);
  }
  EXPECT_TRUE(sawFireball);
  EXPECT_FALSE(devil->LowestInvincible()) << "the rain is over";
  EXPECT_FALSE(devil->magicObj) << "the circle is gone";
  // The same kind of strike now takes hit points, which shows that the rain was what blocked the
  // others.
  HitTo(devil, 50);
  EXPECT_LT(devil->LowestFloor()->nowHp(), hp);
}

TEST_F(BossTest, ASphinxDiveThatIsNeverBouncedKeepsTheGhostPhaseWaiting) {
  auto* sphinx = SpawnBoss<BuildingBossSphinx>(3);
  ASSERT_GE(sphinx->LowestFloor()->spriteRenderer.size(), 3u);
  EXPECT_EQ(sphinx->LowestFloor()->spriteRenderer[1]->color().a, 0) << "the ghost layer is authored see-through";
  EXPECT_EQ(sphinx->LowestFloor()->spriteRenderer[2]->color().a, 0) << "so is the glow";
  // Layer 0 is the stone, 1 the ghost and 2 the glow; their alpha values tell which phase the
  // sphinx is in.
  Hold(sphinx);
  HitTo(sphinx, 88);
  EXPECT_TRUE(sphinx->isInvinsible);
  EXPECT_EQ(sphinx->PatternName(), "PatternInvinsibleCoroutine");
  Seconds(2.1);
  EXPECT_FALSE(sphinx->isSkilling) << "the ghost falls again after its 2 s hold";
  // The reference stays usable to the end of the test because the strikes leave 88 % and 87 %, so
  // this floor is never broken.
  const auto& layers = sphinx->LowestFloor()->spriteRenderer;
  ASSERT_GE(layers.size(), 3u);
  EXPECT_NEAR(layers[0]->color().a, 0, 0.01f) << "stone gone";
  EXPECT_NEAR(layers[1]->color().a, 0.5f, 0.01f) << "half a ghost";

  // The ghost is falling by now, so it has to be pinned again for the second strike.
  Hold(sphinx);
  HitTo(sphinx, 87);
  EXPECT_TRUE(sphinx->isDownSkill) << "in the ghost phase a threshold starts a dive";
  ASSERT_TRUE(RunUntil([&] { return sphinx->isDropDown; }, 200));
  EXPECT_NEAR(layers[2]->color().a, 1, 0.01f) << "it dives glowing white";
  Seconds(10);  // far past the ghost phase's 7 s of falling
  EXPECT_TRUE(sphinx->isDropDown);
  EXPECT_NEAR(layers[0]->color().a, 0, 0.01f) << "the ghost phase waits for the dive to end";

  sphinx->BounceBuilding(1);
  EXPECT_FALSE(sphinx->isDropDown);
  Seconds(3);
  EXPECT_NEAR(layers[0]->color().a, 1, 0.01f) << "stone again";
  EXPECT_NEAR(layers[1]->color().a, 0, 0.01f);
  EXPECT_NEAR(layers[2]->color().a, 0, 0.01f);
}

// Each range spans ten values and moves up by ten a stage: stage 3 pays from 25 + 30 = 55 to 34 +
// 30 = 64.
TEST_F(BossTest, ABeatenBossPaysDiamondsWithinItsRange) {
  struct Case {
    int stage;
    int lo, hi;
  };
  const Case cases[] = {{0, 25, 34}, {1, 35, 44}, {2, 45, 54}, {3, 55, 64}, {4, 65, 74}, {5, 75, 84}};
  for (const Case& c : cases) {
    StartStage(c.stage);
    // Taking the boss's template directly lets the loop make sixty of them without going through
    // the spawner's own spawn call.
    const eng::Template t = bm->selectStageInfo()->slots[static_cast<std::size_t>(ESpawnSlot::Boss)];
    // The starting values are reversed on purpose, so the first payment sets both ends.
    int lo = std::numeric_limits<int>::max(), hi = 0;
    for (int i = 0; i < 60; ++i) {
      auto* boss = eng::Instantiate<BossBuilding>(t, {0, 20, 0}, 0);
      ASSERT_NE(boss, nullptr) << c.stage;
      // The balance keeps growing over all the bosses, so each payment is the difference around
      // one defeat.
      const int before = PlayerInfo::GetOrCreate()->myData.crystal;
      boss->DestroyBuilding();
      const int paid = PlayerInfo::GetOrCreate()->myData.crystal - before;
      lo = std::min(lo, paid);
      hi = std::max(hi, paid);
    }
    EXPECT_GE(lo, c.lo) << c.stage;
    EXPECT_LE(hi, c.hi) << c.stage;
    EXPECT_GT(hi, lo) << c.stage << ": drawn, not fixed";
    Frames(1);
    // Every stage builds a spawner of its own, so this one is removed before the next is made.
    eng::Destroy(bm->gameObject());
    Frames(1);
  }
}

TEST_F(BossTest, TheDumpReportsEachPatternAndShowsTheLiveBoss) {
  eng::StateDump::StartInMemory();
  PlayStateDump::Register();
  auto* devil = SpawnBoss<BuildingBossDevil>(5);
  nlohmann::json line = eng::StateDump::Line();
  EXPECT_EQ(line["boss"]["class"], "BuildingBossDevil");
  EXPECT_EQ(line["boss"]["pattern"], "");
  EXPECT_EQ(line["boss"]["invincible"], false);
  EXPECT_EQ(line["boss"]["lowestHp"], devil->LowestFloor()->nowHp().ToString());
  StartRain(devil);
  Frames(2);
  line = eng::StateDump::Line();
  EXPECT_EQ(line["boss"]["pattern"], "FireBallCoroutine");
  EXPECT_EQ(line["boss"]["invincible"], true);
  int reports = 0;
  for (const nlohmann::json& e : line["events"])
    if (e["type"] == "bossPattern") {
      ++reports;
      EXPECT_EQ(e["boss"], "BuildingBossDevil");
      EXPECT_EQ(e["pattern"], "FireBallCoroutine");
    }
  // Two frames ran with the rain active, so a single event shows that a pattern is reported when
  // it starts, not on every frame.
  EXPECT_EQ(reports, 1);
  devil->DestroyBuilding();
  Frames(1);
  EXPECT_TRUE(eng::StateDump::Line()["boss"].is_null()) << "no boss lives";
  eng::StateDump::Stop();
}

}  // namespace
}  // namespace boss_test
