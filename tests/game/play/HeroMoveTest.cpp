// The hero's lane changes, jumps and landings, the jump gauge with its slide mode, lane blocking,
// riding down on a building he bumps into, and the keyboard path to all of them.
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Trail.h"
#include "game/buildings/BuildingManager.h"
#include "tests/game/play/PlayFixture.h"

namespace play_test {
namespace {

class HeroMoveTest : public PlayTest {
 protected:
  // Jumps and runs until he has landed; returns the highest y reached.
  float JumpAndLand() {
    hero->Jump();
    float top = heroObj->transform()->position().y;
    RunUntil([&] {
      top = std::max(top, heroObj->transform()->position().y);
      return !body->isJump();
    });
    return top;
  }
};

TEST_F(HeroMoveTest, LaneChangesStopAtTheEdgesSilently) {
  struct Case {
    int from;
    bool left;
    int to;
    int sounds;
  };
  const Case cases[] = {{1, true, 0, 1}, {0, true, 0, 0}, {1, false, 2, 1}, {2, false, 2, 0}, {0, false, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from << (c.left ? " left" : " right"));
    hero->SetLane(c.from);
    sounds.clear();
    c.left ? hero->MoveLeft() : hero->MoveRight();
    EXPECT_EQ(hero->positionIndex, c.to);
    EXPECT_EQ(static_cast<int>(hero->myPosAnchor()), c.to);
    EXPECT_EQ(SoundCount("player_move"), c.sounds);
    Seconds(0.2);
    EXPECT_NEAR(heroObj->transform()->position().x, c.to * 2.8f - 2.8f, 1e-4f);
  }
}

TEST_F(HeroMoveTest, AMoveLeavesAnAfterimageUntilItEnds) {
  hero->MoveLeft();
  ASSERT_FALSE(hero->ghostSpritesList.empty());
  for (auto& t : hero->ghostSpritesList) EXPECT_TRUE(t->isOn());
  Seconds(0.2);
  for (auto& t : hero->ghostSpritesList) EXPECT_FALSE(t->isOn());
}

TEST_F(HeroMoveTest, AJumpLiftsHimAboutFourUnitsAndHeLandsGroundedOnTheLine) {
  const float top = JumpAndLand();
  EXPECT_NEAR(top - kGround, 4.0f, 0.3f);
  EXPECT_FLOAT_EQ(heroObj->transform()->position().y, kGround);
  EXPECT_TRUE(body->rigidbody2D->isKinematic());
  EXPECT_TRUE(body->collider2D->isTrigger());
  EXPECT_EQ(SoundCount("player_jump"), 1);
  EXPECT_EQ(SoundCount("player_land"), 0) << "the scene's first landing is silent";
  EXPECT_TRUE(body->anim->GetCurrentStateInfo().IsName("Landing") || body->anim->IsInTransition());
  JumpAndLand();
  EXPECT_EQ(SoundCount("player_land"), 1);
}

// The physics may push a jumping body sideways out of a building it comes down inside; beside it he
// could neither strike it nor leave the lane it blocks. He is put back on his lane's line at the
// next step, while a lane change of his own still glides.
TEST_F(HeroMoveTest, APushOutOfHisLaneIsUndoneButALaneChangeStillGlides) {
  hero->SetLane(2);
  hero->Jump();
  Frames(2);
  eng::Vec3 p = heroObj->transform()->position();
  heroObj->transform()->SetPosition({4.95f, p.y, p.z});
  body->rigidbody2D->SetVelocity({3, body->rigidbody2D->velocity().y});
  Frames(1);
  EXPECT_FLOAT_EQ(heroObj->transform()->position().x, 2.8f);
  EXPECT_FLOAT_EQ(body->rigidbody2D->velocity().x, 0);
  EXPECT_TRUE(body->isJump());

  RunUntil([&] { return !body->isJump(); });
  hero->MoveLeft();
  Frames(3);
  const float x = heroObj->transform()->position().x;
  EXPECT_GT(x, 0.0f);
  EXPECT_LT(x, 2.8f) << "the glide to lane 1 is under way";
  Seconds(0.2);
  EXPECT_NEAR(heroObj->transform()->position().x, 0.0f, 1e-4f);
}

TEST_F(HeroMoveTest, InTheAirHeCollidesAndCannotJumpAgain) {
  hero->Jump();
  Frames(2);
  EXPECT_FALSE(body->collider2D->isTrigger());
  EXPECT_FALSE(body->rigidbody2D->isKinematic());
  hero->Jump();
  EXPECT_EQ(SoundCount("player_jump"), 1);
  EXPECT_EQ(hero->jumpGauge, 1);
}

TEST_F(HeroMoveTest, TheJumpGaugeOffersTheSlideAtExactlyThreeAndKeepsCounting) {
  const float fills[] = {1 / 3.f, 2 / 3.f, 1, 4 / 3.f};
  for (int i = 0; i < 4; ++i) {
    JumpAndLand();
    EXPECT_EQ(hero->jumpGauge, i + 1);
    EXPECT_FLOAT_EQ(hero->jumpButtonFill, fills[i]);
    EXPECT_EQ(hero->isJumpSlideMode, i >= 2);
  }
  hero->SlideJumpSkill();
  EXPECT_EQ(hero->jumpGauge, 0);
  EXPECT_EQ(hero->jumpButtonFill, 0);
  EXPECT_FALSE(hero->isJumpSlideMode);
  EXPECT_EQ(SoundCount("player_skill_left"), 1);
  Seconds(0.2);
  EXPECT_EQ(hero->spriteRenderers.front()->color().a, 0) << "hidden while the slash flies";
  hero->SlideJumpSkill();
  Seconds(0.2);
  EXPECT_EQ(SoundCount("player_skill_left"), 1) << "out of the slide mode there is no second slash";
  Seconds(0.6);
  EXPECT_EQ(hero->spriteRenderers.front()->color().a, 1) << "the slash is over: he is back";
}

TEST_F(HeroMoveTest, ABuildingHangingLowBlocksJumpsAndLaneChanges) {
  body->isCrossBuilding = true;
  hero->JumpReady();
  hero->Jump();
  Frames(5);
  EXPECT_FLOAT_EQ(heroObj->transform()->position().y, kGround);
  EXPECT_FALSE(body->isJump());
  EXPECT_EQ(hero->jumpGauge, 0);
  EXPECT_EQ(SoundCount("player_jump"), 0);
  EXPECT_TRUE(body->rigidbody2D->isKinematic());
  hero->MoveLeft();
  hero->MoveRight();
  EXPECT_EQ(hero->positionIndex, 1);
  EXPECT_EQ(SoundCount("player_move"), 0);
}

// The scene's lane blocking, end to end: a building of the hero's lane that hangs low blocks him,
// one of another lane does not, and the block lifts when the building goes.
TEST_F(HeroMoveTest, LaneBlockingFollowsTheNearestBuildingAndItsLane) {
  BuildingManager* bm = eng::Instantiate([] {
                          eng::GameObject* go = eng::GameObject::Create("BuildingManager");
                          go->AddComponent<BuildingManager>();
                          return go;
                        })->GetComponent<BuildingManager>();
  struct Case {
    EFloorAnchor anchor;
    float y;
    bool blocked;
  };
  const Case cases[] = {{EFloorAnchor::Mid, -1.0f, true},
                        {EFloorAnchor::ALL, -0.95f, true},
                        {EFloorAnchor::Left, -1.0f, false},
                        {EFloorAnchor::Mid, -0.5f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << ToString(c.anchor) << " at " << c.y);
    Building* b = SpawnBuilding(c.y, {.floors = 3, .anchor = c.anchor});
    bm->AddBuilding(b);
    Frames(1);
    EXPECT_EQ(body->isCrossBuilding, c.blocked);
    b->DestroyBuilding();
    Frames(1);
    EXPECT_FALSE(body->isCrossBuilding);
  }
}

TEST_F(HeroMoveTest, BumpingIntoAHeavyBuildingMakesHimRideItDownForAWhile) {
  // A building just above the top of his jump, falling with 2.5× gravity.
  Building* b = SpawnBuilding(0.3f, {.floors = 3});
  b->rigidbody2D->SetGravityScale(2.5f);
  Frames(1);
  hero->Jump();
  ASSERT_TRUE(RunUntil([&] { return body->rigidbody2D->gravityScale() > 2; }, 120));
  EXPECT_FLOAT_EQ(body->rigidbody2D->gravityScale(), 2.5f);
  Seconds(0.75);
  EXPECT_FLOAT_EQ(body->rigidbody2D->gravityScale(), 1) << "normal gravity 0.7 s after the bump";
}

TEST_F(HeroMoveTest, ZoomInOnJumpReadyAndSnapBackWhenHeJumps) {
  CameraFollow* cam = CameraFollow::Instance();
  ASSERT_NE(cam, nullptr);
  const float rigY = rig->transform()->position().y;
  hero->JumpReady();
  EXPECT_TRUE(body->anim->GetBool("JumpReady"));
  EXPECT_TRUE(cam->isCameraFollowPause);
  Seconds(0.35);
  EXPECT_NEAR(cam->myCamera->orthographicSize(), 7, 1e-3f);
  EXPECT_NEAR(rig->transform()->position().y, rigY - 1.5f, 1e-3f);
  hero->Jump();
  EXPECT_FALSE(body->anim->GetBool("JumpReady"));
  Seconds(0.2);
  EXPECT_NEAR(cam->myCamera->orthographicSize(), 8, 1e-3f);
  EXPECT_FALSE(cam->isCameraFollowPause);
  EXPECT_NEAR(rig->transform()->position().y, rigY, 0.05f) << "back at the hero's height plus the offset";
}

TEST_F(HeroMoveTest, TheKeyboardDrivesEveryAction) {
  Building* b = SpawnBuilding(-2.0f, {.floors = 2});
  Frames(1);
  // X held: an attack every frame (two floors in reach, so two combo a frame).
  eng::Input::InjectKey("X", true);
  Frames(5);
  eng::Input::InjectKey("X", false);
  Frames(1);
  EXPECT_EQ(gm->combo(), 10);
  b->DestroyBuilding();
  Frames(1);

  eng::Input::InjectKey("Left", true);
  Frames(1);
  eng::Input::InjectKey("Left", false);
  Frames(1);
  EXPECT_EQ(hero->positionIndex, 0);
  eng::Input::InjectKey("Right", true);
  Frames(1);
  eng::Input::InjectKey("Right", false);
  Frames(1);
  EXPECT_EQ(hero->positionIndex, 1);

  eng::Input::InjectKey("Down", true);
  Frames(1);
  EXPECT_TRUE(body->isShield());
  eng::Input::InjectKey("Down", false);
  Frames(1);
  EXPECT_FALSE(body->isShield());
  EXPECT_TRUE(hero->isShieldBlock);

  eng::Input::InjectKey("Up", true);
  Frames(1);
  EXPECT_TRUE(body->anim->GetBool("JumpReady"));
  EXPECT_FALSE(body->isJump());
  eng::Input::InjectKey("Up", false);
  Frames(1);
  EXPECT_TRUE(body->isJump());
  EXPECT_EQ(SoundCount("player_jump"), 1);
}

}  // namespace
}  // namespace play_test
