// The bosses' hazards against the hero as the play scene builds him: the poison bomb and the shield,
// the fireball that no shield stops, the vine that hurts once per enabling, the layer that lets only
// his body start their contacts, and what a boss beaten mid-pattern leaves behind.
#include "engine/core/TemplateRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/buildings/BuildingBossDevil.h"
#include "game/buildings/BuildingBossSubmarine.h"
#include "game/buildings/BuildingRoseBoss.h"
#include "game/buildings/FloorFireBall.h"
#include "game/buildings/FloorPoison.h"
#include "game/buildings/Vine.h"
#include "game/play/CameraFollow.h"
#include "tests/game/buildings/BossFixture.h"

namespace boss_test {
namespace {

class HazardTest : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    StartStage(0);  // the templates are registered; the forest theme bursts the vine's leaves
  }
  template <typename T>
  static T* Make(std::string_view name, eng::Vec3 pos) {
    return eng::Instantiate<T>(eng::TemplateRegistry::Get(name), pos, 0);
  }
  // A falling poison bomb as the submarine releases it.
  static FloorPoison* DropBomb(eng::Vec3 pos) {
    auto* bomb = Make<FloorPoison>("hazard/poisonBuildSrc", pos);
    bomb->rigidbody2D->SetGravityScale(1.5f);
    return bomb;
  }
  void ShieldUp() {
    hero->Shield();
    Frames(2);
    ASSERT_TRUE(hero->isShielding);
  }
};

TEST_F(HazardTest, APoisonBombTouchingAShieldingHeroNeitherBurstsNorHurtsAndTheShieldRayDeflectsIt) {
  PlayEventLog log;
  ShieldUp();
  // Beside his middle, where his body touches it but the shield's ray (straight up) does not.
  eng::Ref<FloorPoison> beside = Make<FloorPoison>("hazard/poisonBuildSrc", {0.9f, -1.6f, 0});
  beside->rigidbody2D->SetIsKinematic(true);
  Frames(3);
  ASSERT_TRUE(beside);
  EXPECT_FALSE(beside->IsBurst());
  EXPECT_FALSE(beside->isDontExplosion) << "the ray never met it";
  EXPECT_EQ(log.heroHits, 0);
  eng::Destroy(beside->gameObject());
  Frames(1);

  // Falling onto him, it meets the ray first: knocked aside, harmless, and it bursts on the ground.
  ShieldUp();
  eng::Ref<FloorPoison> bomb = DropBomb({0, 1, 0});
  ASSERT_TRUE(RunUntil([&] { return !bomb || bomb->isDontExplosion; }, 120));
  ASSERT_TRUE(bomb);
  EXPECT_FALSE(bomb->collider2D->enabled());
  EXPECT_FALSE(body->isShield()) << "the bounce ends the shield";
  EXPECT_EQ(SoundCount("player_shield"), 1) << "one bounce: on the falling bomb, none beside him";
  ASSERT_TRUE(RunUntil([&] { return !bomb; }, 300)) << "it bursts on the ground";
  EXPECT_EQ(log.heroHits, 0);
  EXPECT_EQ(SoundCount("poison_explosion"), 1);
}

TEST_F(HazardTest, ADeflectedBombNeverHurtsEvenWhenItFallsOnTheHero) {
  PlayEventLog log;
  eng::Ref<FloorPoison> bomb = DropBomb({0, 2, 0});
  bomb->MoveSide();
  eng::Tweens::Kill(bomb->transform());  // it stays over him instead of flying aside
  ASSERT_TRUE(RunUntil([&] { return !bomb; }, 300));
  EXPECT_EQ(log.heroHits, 0);

  // The same fall undeflected costs a heart, and only one.
  eng::Ref<FloorPoison> live = DropBomb({0, 2, 0});
  ASSERT_TRUE(RunUntil([&] { return !live; }, 300));
  EXPECT_EQ(log.heroHits, 1);
  EXPECT_EQ(log.heroHitFlashes, 1);
}

TEST_F(HazardTest, AFireballHurtsAShieldingHeroAndOnlyHisBodySetsItOff) {
  PlayEventLog log;
  // Another trigger body in its way (a floor's collider, on "Floor") does not set it off.
  eng::GameObject* other = eng::GameObject::Create("OtherTrigger");
  other->SetLayer(BuildingTemplates::kFloorLayer);
  other->transform()->SetPosition({0, 6, 0});
  other->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::ERigidbodyType2D::Kinematic);
  other->AddComponent<eng::BoxCollider2D>(eng::Vec2{3, 3})->SetIsTrigger(true);
  ShieldUp();
  eng::Ref<FloorFireBall> ball = Make<FloorFireBall>("hazard/fireballSrc", {0, 8, 0});
  ball->rigidbody2D->SetVelocity({0, -20});
  Frames(8);
  ASSERT_TRUE(ball) << "passing through the other trigger";
  EXPECT_LT(ball->transform()->position().y, 6);
  ASSERT_TRUE(RunUntil([&] { return !ball; }, 120));
  EXPECT_EQ(log.heroHits, 1) << "the shield gives no protection";
  EXPECT_TRUE(body->isShield()) << "nor does the fireball end the shield";

  // One that misses him bursts on the ground without a heart.
  eng::Ref<FloorFireBall> wide = Make<FloorFireBall>("hazard/fireballSrc", {2.8f, 8, 0});
  wide->rigidbody2D->SetVelocity({0, -20});
  ASSERT_TRUE(RunUntil([&] { return !wide; }, 120));
  EXPECT_EQ(log.heroHits, 1);
}

TEST_F(HazardTest, AVineHurtsOncePerEnabling) {
  PlayEventLog log;
  eng::GameObject* root = eng::Instantiate(eng::TemplateRegistry::Get("hazard/vineSrc"), {0, -3, 0}, 0);
  Vine* vine = root->GetComponentInChildren<Vine>();
  ASSERT_NE(vine, nullptr);
  Seconds(0.1);
  EXPECT_FALSE(vine->col->enabled()) << "still growing";
  EXPECT_EQ(log.heroHits, 0);
  Seconds(0.2);
  EXPECT_EQ(log.heroHits, 1) << "out of the ground into him";
  EXPECT_FALSE(vine->col->enabled());
  // Stepping out and back in while the animation would still hold it enabled: no second heart.
  hero->SetLane(0);
  Frames(3);
  hero->SetLane(1);
  Frames(3);
  EXPECT_EQ(log.heroHits, 1);
  vine->EnableCollider();
  Frames(3);
  EXPECT_EQ(log.heroHits, 2) << "a new enabling hurts again";
  Seconds(2);
  EXPECT_EQ(Count<Vine>(), 0) << "the template removes the vine";
}

TEST_F(HazardTest, ABossBeatenDuringAPatternLeavesNoHazardTimeScaleOrCameraPauseBehind) {
  struct Case {
    int stage;
    bool hazardsOut;  // what the pattern has out when it is beaten
    int (*count)();
  };
  const Case cases[] = {
      {0, true, [] { return Count<Vine>(); }},
      {1, true, [] { return Count<FloorPoison>(); }},
  };
  for (const Case& c : cases) {
    auto* boss = SpawnBoss<BossBuilding>(c.stage);
    ASSERT_NE(boss, nullptr);
    Hold(boss, 0.2f);
    HitTo(boss, 70);
    ASSERT_NE(boss->PatternName(), "");
    ASSERT_TRUE(RunUntil([&] { return c.count() > 0; }, 300)) << c.stage;
    // Every floor broken by the hero's strikes while the pattern runs.
    while (Floor* f = boss->LowestFloor()) hero->FloorAttack(f, f->nowHp());
    Frames(1);
    EXPECT_EQ(c.count(), 0) << c.stage;
    ASSERT_TRUE(RunUntil([&] { return bm->BUILDINGLEVEL() == c.stage * 10 + 11; }, 900)) << "the next stage";
    Seconds(1);
    EXPECT_EQ(c.count(), 0) << c.stage;
    EXPECT_EQ(eng::Time::TimeScale(), 1) << c.stage;
    EXPECT_FALSE(CameraFollow::Instance()->isPause) << c.stage;
    EXPECT_FALSE(RunState::Current().isTouchBlock) << c.stage;
    for (const eng::Ref<Building>& b : bm->spawnBuildingList)
      if (b) eng::Destroy(b->gameObject());
    bm->spawnBuildingList.clear();
    eng::Destroy(bm->gameObject());
    Frames(1);
  }

  // The devil during its rain cannot be beaten (its lowest floor ignores hits); when its object goes
  // (the continue offer takes it away), the circle and every fireball go with it.
  auto* devil = SpawnBoss<BuildingBossDevil>(5);
  ASSERT_TRUE(RunUntil([&] { return devil->isStop; }, 300));
  StartRain(devil);
  ASSERT_TRUE(RunUntil([] { return Count<FloorFireBall>() > 0; }, 300));
  bm->spawnBuildingList.clear();
  eng::Destroy(devil->gameObject());
  Frames(1);
  EXPECT_EQ(Count<FloorFireBall>(), 0);
  EXPECT_EQ(eng::GameObject::Find("MagicCircle"), nullptr);
}

}  // namespace
}  // namespace boss_test
