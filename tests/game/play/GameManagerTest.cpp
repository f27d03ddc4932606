// The game manager: the score count-up, pause, combo, the skill backdrop's timing, the camera
// shakes on real time and the one-shot effects.
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/game/play/PlayFixture.h"

namespace play_test {
namespace {

// Calls the manager `gm` directly, steps the game with Frames, Seconds or RunUntil, and reads the
// outcome from the manager's fields, the play screen `ui`, the recorded sounds and objects found
// by name. The time scale is the state that ties these tests together: pausing and skills set it
// to 0, the score count-up obeys it, and the skill backdrop and camera shakes run on despite it.
// For that reason the skill timings are measured with UnscaledTime, since scaled time stands still
// during a skill.
class GameManagerTest : public PlayTest {};

TEST_F(GameManagerTest, TheShownScoreCountsUpOverAQuarterSecondAndNeverDrops) {
  gm->AddScore(100);
  // 0.1 s of the 0.25 s count-up is 40 % of the way, so 40 of 100 shows; the tolerance of 2 allows
  // for frame steps.
  Seconds(0.1);
  const int shownAtSecond = gm->SCORE();
  EXPECT_NEAR(shownAtSecond, 40, 2);
  // Added while the first count is still running: `score` jumps to 150 at once, while the shown
  // value goes on from where it stands instead of starting again at 0.
  gm->AddScore(50);
  EXPECT_EQ(gm->score, 150);
  int last = gm->SCORE();
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    EXPECT_GE(gm->SCORE(), last);
    last = gm->SCORE();
  }
  EXPECT_EQ(gm->SCORE(), 150);
  EXPECT_EQ(ui->shownScore, 150);
  EXPECT_FALSE(gm->IsCountingScore());
}

TEST_F(GameManagerTest, TheCountUpStandsStillWhileTimeIsFrozen) {
  gm->AddScore(200);
  eng::Time::SetTimeScale(0);
  Seconds(1);
  EXPECT_EQ(gm->SCORE(), 0);
  eng::Time::SetTimeScale(1);
  // 0.3 s outlasts the quarter-second count, so the full 200 must show once time runs again.
  Seconds(0.3);
  EXPECT_EQ(gm->SCORE(), 200);
}

TEST_F(GameManagerTest, PauseTogglesTheTimeScale) {
  // The return value is the new state: true for paused, false for running again.
  EXPECT_TRUE(gm->GamePause());
  EXPECT_EQ(eng::Time::TimeScale(), 0);
  EXPECT_FALSE(gm->GamePause());
  EXPECT_EQ(eng::Time::TimeScale(), 1);
}

TEST_F(GameManagerTest, ComboCountsAndResetsOnThePlayScreen) {
  gm->AddCombo();
  gm->AddCombo();
  EXPECT_EQ(ui->shownCombo, 2);
  gm->ResetCombo();
  EXPECT_EQ(gm->combo(), 0);
  EXPECT_EQ(ui->shownCombo, 0);
}

TEST_F(GameManagerTest, TheSkillBodyRunsAfterTheFlashOrAfterTheDimmerByKind) {
  struct Case {
    bool isSameTime;
    double bodyAt;
  };
  for (const Case c : {Case{true, 0.1}, Case{false, 0.6}}) {
    SCOPED_TRACE(c.isSameTime);
    sounds.clear();
    double ranAt = -1;
    const double start = eng::Time::UnscaledTime();
    // The wait is counted from 0.6 s whichever kind runs, so both cases close at 0.6 + 0.5 = 1.1 s
    // although their bodies run at 0.1 s and 0.6 s.
    gm->SkillOverWaitTime = 0.5f;
    gm->SkillAction([&] { ranAt = eng::Time::UnscaledTime() - start; }, c.isSameTime);
    EXPECT_EQ(eng::Time::TimeScale(), 0);
    EXPECT_TRUE(ui->isTouchBlock());
    EXPECT_EQ(SoundCount("player_skill_active3"), 1);
    EXPECT_TRUE(gm->whiteBGObj->activeSelf());
    // ranAt stays at -1 until the body has run, so any value from 0 up means it was called.
    RunUntil([&] { return ranAt >= 0; }, 120);
    EXPECT_NEAR(ranAt, c.bodyAt, 1.5 * kDt);
    EXPECT_FALSE(gm->whiteBGObj->activeSelf());
    EXPECT_TRUE(gm->blackBGObj->activeSelf());
    // The closing step restores time and input 0.6 s + SkillOverWaitTime after the start.
    RunUntil([&] { return eng::Time::TimeScale() == 1; }, 120);
    EXPECT_NEAR(eng::Time::UnscaledTime() - start, 1.1, 1.5 * kDt);
    EXPECT_FALSE(ui->isTouchBlock());
    EXPECT_NEAR(gm->blackBGObj->GetComponent<eng::SpriteRenderer>()->color().a, 0.8f, 1e-4f);
    // Restoring time does not take the dimmer down: it stays at alpha 0.8 until BlackBGOff, and is
    // inactive 0.25 s after that call.
    gm->BlackBGOff();
    Seconds(0.25);
    EXPECT_FALSE(gm->blackBGObj->activeSelf());
  }
}

TEST_F(GameManagerTest, ACancelledBackdropSkipsItsClosingStep) {
  gm->SkillCancel();  // nothing running: nothing happens
  EXPECT_EQ(eng::Time::TimeScale(), 1);
  int ran = 0;
  gm->SkillOverWaitTime = 0.3f;
  gm->SkillAction([&] { ++ran; }, true);
  // 0.2 s falls between the body at 0.1 s and the closing step due at 0.6 + 0.3 = 0.9 s, so the
  // cancel hits a backdrop whose body has already run.
  Seconds(0.2);
  ASSERT_EQ(ran, 1);
  gm->SkillCancel();
  // Waits well past 0.9 s; time still frozen and touch still blocked show that the closing step
  // never came.
  Seconds(1.5);
  EXPECT_EQ(eng::Time::TimeScale(), 0) << "the skill that cancelled restores time itself";
  EXPECT_TRUE(ui->isTouchBlock());
  EXPECT_EQ(ran, 1);
}

TEST_F(GameManagerTest, CameraShakesPlayOnRealTimeAndComeToRest) {
  eng::Transform* rigT = rig->transform();
  eng::Transform* model = rigT->Find("Model");
  eng::Time::SetTimeScale(0);
  gm->ShakeRotateCamera(2.5f, 0.4f);
  gm->ShakePositionCamera(0.6f, 0.2f);
  // The rotation goes to the rig and the offset to its child "Model", so the two shakes can
  // overlap without overwriting each other.
  Frames(3);
  EXPECT_NE(rigT->rotation(), 0);
  EXPECT_NE(model->localPosition(), (eng::Vec3{0, 0, 0}));
  Seconds(0.5);
  // Compared exactly: a shake has to end on the rest pose, as any remainder would leave the camera
  // tilted or shifted.
  EXPECT_EQ(rigT->rotation(), 0);
  EXPECT_EQ(model->localPosition(), (eng::Vec3{0, 0, 0}));
}

TEST_F(GameManagerTest, HitSparksTurnToFireWhileThePetAttackBonusIsActive) {
  struct Case {
    double pet;
    const char* spark;
    int fireSounds;
  };
  for (const Case c : {Case{0, "HitSpark", 0}, Case{0.25, "FireHitSpark", 1}}) {
    SCOPED_TRACE(c.spark);
    sounds.clear();
    hero->petAttackPowerPercent = c.pet;
    gm->HitParticle({1, 2, 0}, 0);
    eng::GameObject* spark = eng::GameObject::Find(c.spark);
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->transform()->position(), (eng::Vec3{1, 2, 0}));
    EXPECT_EQ(SoundCount("fire"), c.fireSounds);
    Seconds(1);
    EXPECT_EQ(eng::GameObject::Find(c.spark), nullptr) << "a spark removes itself";
  }
  gm->HitCriticalParticle({0, 0, 0}, 0);
  ASSERT_NE(eng::GameObject::Find("CriticalHitSpark"), nullptr);
  EXPECT_EQ(eng::GameObject::Find("CriticalHitSpark")->transform()->localScale().x, 2);
}

TEST_F(GameManagerTest, BurstsMoveTheirEmitterAndEmitTheirCount) {
  gm->CoinEffect({1, 1, 0});
  EXPECT_EQ(gm->coinEffect->particleCount(), 7);
  EXPECT_EQ(gm->coinEffect->transform()->position(), (eng::Vec3{1, 1, 0}));
  gm->DiamondEffect({0, 2, 0});
  EXPECT_EQ(gm->diamondEffect->particleCount(), 14);
  gm->PlayTempParticle({0, 3, 0});
  EXPECT_EQ(gm->tempRedGlowParticle->particleCount(), 30);
  // Five more join the seven coins of the first burst, which are still alive because no frame has
  // run: 7 + 5 = 12.
  gm->BrokenEffect(gm->coinEffect.get(), {2, 2, 0}, 5);
  EXPECT_EQ(gm->coinEffect->particleCount(), 12);
  gm->BrokenEffect(nullptr, {2, 2, 0}, 5);  // a theme without that emitter: nothing
  eng::Destroy(gm->diamondEffect->gameObject());
  Frames(1);
  gm->DiamondEffect({0, 0, 0});  // gone: nothing
}

TEST_F(GameManagerTest, TheShieldFlashStandsAtTheHerosXAndTheFloorsY) {
  hero->SetLane(2);
  gm->ShieldEffect({0, 1.5f, 0});
  eng::GameObject* flash = eng::GameObject::Find("ShieldFlash");
  ASSERT_NE(flash, nullptr);
  // Lane 2 lies at x 2.8; the x of 0 passed to ShieldEffect is not used, while its y of 1.5 is.
  EXPECT_EQ(flash->transform()->position(), (eng::Vec3{2.8f, 1.5f, 0}));
}

TEST_F(GameManagerTest, GameStartMarksTheRunStarted) {
  EXPECT_FALSE(gm->IsGameStart());
  gm->GameStart();
  EXPECT_TRUE(gm->IsGameStart());
}

}  // namespace
}  // namespace play_test
