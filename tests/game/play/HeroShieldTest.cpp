// The shield: it throws a building back up only when a floor comes within 1.9 units above the
// hero's feet while it is held, then cools down for 1.3 s minus the pet bonus; releasing it early
// cools it down without a bounce.
#include "tests/game/play/PlayFixture.h"

namespace play_test {
namespace {

class HeroShieldTest : public PlayTest {};

TEST_F(HeroShieldTest, TheShieldBouncesOnlyAFloorWithinReach) {
  struct Case {
    float above;  // lowest floor's height above the hero's feet
    bool bounce;
  };
  // The hero's reach is 1.9, so 1.8 is caught and 2.0 is not. The case without a bounce runs last
  // because it keeps its combo of 4; each bounce before it puts the counter back to 0, so four
  // AddCombo() calls reach 4 again.
  for (const Case c : {Case{1.8f, true}, Case{0.f, true}, Case{2.0f, false}}) {
    SCOPED_TRACE(c.above);
    Building* b = SpawnBuilding(kGround + c.above, {.floors = 2});
    for (int i = 0; i < 4; ++i) gm->AddCombo();
    sounds.clear();
    PlayEventLog log;
    hero->Shield();
    Frames(5);
    EXPECT_EQ(SoundCount("player_shield"), c.bounce ? 1 : 0);
    EXPECT_EQ(body->isShield(), !c.bounce);
    if (c.bounce) {
      EXPECT_GT(b->rigidbody2D->velocity().y, 0) << "thrown up";
      // SpawnBuilding holds the building kinematic by default, so the bounce itself has to release
      // it.
      EXPECT_FALSE(b->rigidbody2D->isKinematic());
      EXPECT_TRUE(hero->isShieldBlock) << "the bounce lowers the shield and starts the cool-down";
      EXPECT_FALSE(hero->isShielding);
      EXPECT_EQ(gm->combo(), 0) << "a bounce on the ground resets the combo";
      EXPECT_TRUE(body->isShieldSuccess);
      EXPECT_EQ(log.shieldCoolDowns, 1);
    } else {
      EXPECT_TRUE(hero->isShielding);
      EXPECT_EQ(gm->combo(), 4);
      hero->ShieldOff();
    }
    b->DestroyBuilding();
    // Outlasts the 1.3 s cool-down, or the next case's Shield() would be refused.
    Seconds(1.5);
  }
}

TEST_F(HeroShieldTest, AFallingBuildingIsBouncedAsItArrives) {
  // Without the hold the building falls freely from 6 towards the hero at -2.9.
  Building* b = SpawnBuilding(6, {.floors = 3, .hold = false});
  hero->Shield();
  ASSERT_TRUE(RunUntil([&] { return SoundCount("player_shield") == 1; }, 300));
  EXPECT_GT(b->LowestFloorY(), kGround);
  EXPECT_LE(b->LowestFloorY(), kGround + 1.9f + 0.35f) << "caught within reach (one step of fall at most)";
  EXPECT_EQ(RunState::Current().characterHp, 3);
}

TEST_F(HeroShieldTest, CoolDownLastsTheShieldTimeMinusThePetBonus) {
  struct Case {
    float pet;
    double ready;
  };
  for (const Case c : {Case{0, 1.3}, Case{0.3f, 1.0}}) {
    SCOPED_TRACE(c.pet);
    hero->petShieldCoolTime = c.pet;
    hero->Shield();
    Frames(3);
    hero->ShieldOff();
    EXPECT_TRUE(hero->isShieldBlock);
    // The two waits bracket the end of the cool-down: for 1.3 s, 75 frames reach 1.25 s and six
    // more reach 1.35 s. The early Shield() in between must neither raise the shield nor restart
    // the wait.
    Seconds(c.ready - 0.05);
    hero->Shield();
    EXPECT_FALSE(body->isShield()) << "still cooling down";
    EXPECT_LT(hero->SHIELDCOOLTIMERATIO(), 1);
    Seconds(0.1);
    EXPECT_FALSE(hero->isShieldBlock);
    EXPECT_GE(hero->SHIELDCOOLTIMERATIO(), 1);
    hero->Shield();
    EXPECT_TRUE(body->isShield());
    hero->ShieldOff();
    Seconds(1.5);
  }
}

TEST_F(HeroShieldTest, TheCoolDownStandsStillWhileTimeIsFrozen) {
  hero->Shield();
  Frames(1);
  hero->ShieldOff();
  eng::Time::SetTimeScale(0);
  // The engine still ticks 120 frames here, longer than the cool-down, but with the time scale at
  // 0 none of them count.
  Seconds(2);
  EXPECT_TRUE(hero->isShieldBlock);
  eng::Time::SetTimeScale(1);
  Seconds(1.4);
  EXPECT_FALSE(hero->isShieldBlock);
}

TEST_F(HeroShieldTest, AnAttackLowersTheShield) {
  hero->Shield();
  Frames(1);
  hero->Attack();
  EXPECT_FALSE(body->isShield());
  EXPECT_TRUE(hero->isShieldBlock);
  EXPECT_FALSE(hero->isShielding);
}

}  // namespace
}  // namespace play_test
