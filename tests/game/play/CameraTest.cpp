// The camera rig: it rises with its target, never sinks below where it started, freezes while
// paused, follows every frame in its end-of-frame mode; the side camera and the growing spheres.
#include "engine/render/Camera.h"
#include "game/play/CameraController.h"
#include "game/play/NegativeCameraSphere.h"
#include "tests/game/play/PlayFixture.h"

namespace play_test {
namespace {

// Most tests use the probe, a second rig beside the one of the play fixture, so that no hero
// movement disturbs the numbers. The tests of the plain jump and the side camera use the fixture's
// own rig and hero.
class CameraTest : public PlayTest {
 protected:
  // A separate rig over a bare target, so the target can be put anywhere.
  void MakeRig(bool fixed) {
    target = eng::GameObject::Create("Target");
    target->transform()->SetPosition({0, kGround, 0});
    // The target and the mode are set inside the builder function, so the rig already has them
    // when it is enabled at its place.
    probe = eng::Instantiate(
                [this, fixed] {
                  eng::GameObject* g = eng::GameObject::Create("ProbeRig");
                  auto* f = g->AddComponent<CameraFollow>();
                  f->targetTrans = target->transform();
                  f->isFixedUpdate = fixed;
                  return g;
                },
                eng::Vec3{0, 3.4f, -10}, 0)
                ->GetComponent<CameraFollow>();
    // The offsets are measured one frame after enabling. Until then the rig does not follow, so
    // the tests start after that frame.
    Frames(2);
  }
  float RigY() const { return probe->transform()->position().y; }
  eng::GameObject* target = nullptr;
  CameraFollow* probe = nullptr;
};

TEST_F(CameraTest, TheRigRisesWithItsTargetAndNeverSinksBelowItsStart) {
  MakeRig(true);
  ASSERT_TRUE(probe->IsFollowing());
  // The offset is the rig's start minus the target's: 3.4 - 6.3 puts kGround at -2.9.
  EXPECT_NEAR(probe->offsetPos.y, 6.3f, 1e-4f);
  EXPECT_EQ(probe->maxOffsetPos, (eng::Vec3{0, 1, -10}));
  // The rig moves only when the target leaves the band. Target 2.5 needs at least 2.5 + 1 = 3.5,
  // and 8 needs 9. Back at 3 the rig may stand anywhere from 4 to 9.3, so it stays at 9; at 2 the
  // upper limit is 8.3 and it sinks to that. For -8 the limit would be -1.7, but the start height
  // 3.4 holds it.
  struct Step {
    float targetY;
    float rigY;
  };
  // Start 3.4, offset 6.3: the target stays between 1 and 6.3 below the rig.
  const Step steps[] = {{-5, 3.4f}, {1.1f, 3.4f}, {2.5f, 3.5f}, {8, 9}, {3, 9}, {2, 8.3f}, {kGround, 3.4f}, {-8, 3.4f}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.targetY);
    target->transform()->SetPosition({0, s.targetY, 0});
    Frames(3);
    EXPECT_NEAR(RigY(), s.rigY, 1e-4f);
    EXPECT_FLOAT_EQ(probe->transform()->position().x, 0) << "only y follows";
  }
  probe->isPause = true;
  target->transform()->SetPosition({0, 12, 0});
  Frames(3);
  EXPECT_NEAR(RigY(), 3.4f, 1e-4f) << "frozen while paused";
  probe->isPause = false;
  // The two flags stop the rig independently: with isPause off again, this one alone must hold it.
  // Once both are off it catches up to 12 + 1 = 13.
  probe->isCameraFollowPause = true;
  Frames(3);
  EXPECT_NEAR(RigY(), 3.4f, 1e-4f) << "and while zoomed for a jump";
  probe->isCameraFollowPause = false;
  Frames(3);
  EXPECT_NEAR(RigY(), 13, 1e-4f);
}

TEST_F(CameraTest, TheEndOfFrameFollowerKeepsTheWholeOffsetEvenWhenPaused) {
  MakeRig(false);
  probe->isPause = true;
  target->transform()->SetPosition({1.5f, -6, 0});
  Frames(1);
  // This mode copies x as well and adds the full offset without the band or the floor: y becomes
  // 0.3, well below the start at 3.4, and isPause has no effect.
  EXPECT_EQ(probe->transform()->position(), (eng::Vec3{1.5f, -6 + 6.3f, -10}));
}

TEST_F(CameraTest, TheOffsetsAreMeasuredOneFrameAfterTheRigIsEnabled) {
  target = eng::GameObject::Create("Target");
  target->transform()->SetPosition({0, kGround, 0});
  auto* f = eng::Instantiate(
                [this] {
                  eng::GameObject* g = eng::GameObject::Create("ProbeRig");
                  g->AddComponent<CameraFollow>()->targetTrans = target->transform();
                  return g;
                },
                eng::Vec3{0, 3.4f, -10}, 0)
                ->GetComponent<CameraFollow>();
  EXPECT_FALSE(f->IsFollowing());
  target->transform()->SetPosition({0, -1.9f, 0});  // moved before the measurement
  Frames(1);
  EXPECT_TRUE(f->IsFollowing());
  // Measured from the moved target: 3.4 + 1.9 = 5.3. The position at the moment of enabling would
  // have given 6.3.
  EXPECT_NEAR(f->offsetPos.y, 5.3f, 1e-4f);
  EXPECT_NEAR(f->startPos.y, 3.4f, 1e-4f);
}

TEST_F(CameraTest, ThePlayRigStaysStillThroughAPlainJump) {
  const float start = rig->transform()->position().y;
  hero->Jump();
  float lowest = start, highest = start;
  // The extremes are collected inside the condition, which runs again and again during the jump,
  // so a rig that moved and came back would be noticed too.
  RunUntil([&] {
    lowest = std::min(lowest, rig->transform()->position().y);
    highest = std::max(highest, rig->transform()->position().y);
    return !body->isJump();
  });
  EXPECT_NEAR(lowest, start, 0.02f);
  EXPECT_NEAR(highest, start, 0.02f);
  EXPECT_EQ(eng::Camera::Main(), CameraFollow::Instance()->myCamera.get());
}

TEST_F(CameraTest, TheSideCameraGlidesTowardsItsTarget) {
  eng::GameObject* side = eng::GameObject::Create("SideCamera");
  side->transform()->SetPosition({0, 0, -15});
  auto* c = side->AddComponent<CameraController>();
  Frames(1);
  ASSERT_EQ(c->target.get(), heroObj->transform()) << "the object named Character";
  // The camera approaches gradually, so it gets time to settle and x and y are compared with a
  // tolerance. Its own depth of -15 must not change.
  Seconds(3);
  const eng::Vec3 p = side->transform()->position();
  EXPECT_NEAR(p.x, 1, 1e-3f);
  EXPECT_NEAR(p.y, kGround, 1e-3f);
  EXPECT_FLOAT_EQ(p.z, -15);
}

TEST_F(CameraTest, TheSpheresGrowOneAfterTheOtherAndReset) {
  eng::GameObject* root = eng::GameObject::Create("Spheres");
  eng::GameObject* first = eng::GameObject::Create("First", root->transform());
  eng::GameObject* second = eng::GameObject::Create("Second", root->transform());
  auto* s = root->AddComponent<NegativeCameraSphere>();
  s->firstSphere = first;
  s->secondSphere = second;
  s->ResetSpheres();
  int completed = 0;
  // SetUpdate(true) makes the growth run on real time, which the time scale of 0 below puts to the
  // test. DoScale grows the first sphere to 3 within 0.5 s.
  s->SetUpdate(true).OnCompleted([&] { ++completed; }).DoScale(3, 0.5f);
  EXPECT_FALSE(first->activeSelf());
  Frames(1);
  EXPECT_TRUE(first->activeSelf()) << "shown one frame after DoScale";
  EXPECT_LT(first->transform()->localScale().x, 0.5f);
  eng::Time::SetTimeScale(0);  // real time: it grows on
  Seconds(0.6);
  EXPECT_FLOAT_EQ(first->transform()->localScale().x, 3);
  s->SetSecondDelay(0.2f).DoSecondScale(0.3f);
  // The second sphere waits 0.2 s and grows for 0.3 s, so it is done after 0.5 s. The checks fall
  // at 0.15 s, still hidden, at 0.35 s, growing, and at 0.65 s, finished.
  Seconds(0.15);
  EXPECT_FALSE(second->activeSelf()) << "waiting out its delay";
  Seconds(0.2);
  EXPECT_TRUE(second->activeSelf());
  Seconds(0.3);
  // By the end the callback has run once for the whole sequence, not once per sphere. Both spheres
  // are hidden again, and the second's scale and delay are back to 0 for the next use.
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_FALSE(second->activeSelf());
  EXPECT_EQ(second->transform()->localScale().x, 0);
  EXPECT_EQ(s->secondDelayTime, 0);
}

}  // namespace
}  // namespace play_test
