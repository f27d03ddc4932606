// The flow of a run on the play screen, in whole play scenes driven through its named controls:
// game over with the end screen, the continue offer of a boss wave, the coin bonus and its video,
// the best score, game clear and pause.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/buildings/Building.h"
#include "game/buildings/BuildingManager.h"
#include "game/buildings/Floor.h"
#include "game/buildings/StageInfo.h"
#include "game/fx/ParticleCollisionTest.h"
#include "game/play/PlayerController.h"
#include "game/services/LocalAdScreen.h"
#include "tests/game/ui/PlaySceneFixture.h"

namespace play_screen_test {
namespace {

using PlayFlow = PlaySceneTest;

// Clears the live buildings off the spawner's list without starting a sequence, and drops the
// stage's boss in their place: a boss wave, as the spawner's boss sequence leaves it.
Building* MakeBossWave() {
  // This works on the manager of the running scene, so call it once the run has started.
  BuildingManager* bm = BuildingManager::Instance();
  // The objects are destroyed while the list can still name them. Clearing it afterwards leaves it
  // empty for the boss, so no ordinary building can stand in front of it.
  for (auto& b : bm->spawnBuildingList)
    if (b) eng::Destroy(b->gameObject());
  bm->spawnBuildingList.clear();
  bm->SetBuildingLevel(10);
  bm->selectStageInfo()->SpawnBoss();
  // The list was emptied above, so its front can only be what SpawnBoss put there. An empty list
  // gives nullptr, which callers assert on before they use the boss.
  return bm->spawnBuildingList.empty() ? nullptr : bm->spawnBuildingList.front().get();
}

// An ad screen that does not exist counts as not showing, so waits can poll this at any point of a
// run.
bool AdShowing() { return LocalAdScreen::Instance() && LocalAdScreen::Instance()->IsShowing(); }

TEST_F(PlayFlow, TheLastHeartOnAnOrdinaryWaveGoesStraightToTheEndScreen) {
  Start(0);
  UntilRunStarts();
  LoseLastHeart();
  // No frame runs between the hit and this check: the heroHit handlers must end the run inside
  // Emit itself.
  EXPECT_TRUE(GameManager::Instance()->isGameOver);
  EXPECT_FALSE(Ui().IsOfferRunning());
  // 1.15 s is 69 frames at 1/60 s. The last 0.05 s is a margin of three frames over the two
  // stages.
  Seconds(0.4 + 0.7 + 0.05);  // the black cover, then the end screen
  EXPECT_TRUE(Shown(Ui().scoreObj));
  EXPECT_FALSE(Shown(Ui().mainObj));
  EXPECT_FALSE(Shown(Ui().onemorePopup));
}

TEST_F(PlayFlow, AnIgnoredContinueOfferRunsToTheEndScreenOnRealTime) {
  Start(0);
  UntilRunStarts();
  ASSERT_NE(MakeBossWave(), nullptr);
  LoseLastHeart();
  EXPECT_FALSE(GameManager::Instance()->isGameOver) << "a boss wave offers a continue first";
  EXPECT_EQ(eng::Time::TimeScale(), 0.f);
  // The offer has set the time scale to 0, so scaled time stands still here and only the unscaled
  // clock can measure the stages. The times below count from this point, while the limits given to
  // Until count from their own call.
  const double t0 = eng::Time::UnscaledTime();
  auto since = [t0] { return eng::Time::UnscaledTime() - t0; };
  ASSERT_TRUE(Until([&] { return Shown(Ui().onemorePopup); }, 2));
  EXPECT_NEAR(since(), 0.7, 0.03);
  ASSERT_TRUE(Until([&] { return Ui().noThanksGroup->gameObject()->activeSelf(); }, 4));
  // The sums are running totals: the popup at 0.7 s, the refusal at 2.6 s and game over at 5.2 s.
  // The tolerance of 0.05 s allows three frames either way, since Until can only notice a change
  // on a frame boundary.
  EXPECT_NEAR(since(), 0.7 + 0.4 + 1.5, 0.05);
  ASSERT_TRUE(Until([] { return GameManager::Instance()->isGameOver; }, 6));
  EXPECT_NEAR(since(), 0.7 + 0.4 + 4 + 0.1, 0.05);
  EXPECT_FALSE(Shown(Ui().onemorePopup));
  EXPECT_EQ(eng::Time::TimeScale(), 1.f);
}

TEST_F(PlayFlow, AContinueGivesOneHeartAndTheBossBackWithItsHitPointsThenNoSecondOffer) {
  Start(0);
  UntilRunStarts();
  Building* boss = MakeBossWave();
  ASSERT_NE(boss, nullptr);
  Frames(1);
  // An odd share of the hit points, 777 of 5000, tells a boss that got its old values back from
  // one that came in at full strength.
  boss->floorList.front()->SetHp(BigInteger(777), BigInteger(5000));
  LoseLastHeart();
  ASSERT_TRUE(Until([&] { return Shown(Ui().onemorePopup); }, 2));
  Seconds(0.5);
  Tap("continueYes");
  ASSERT_TRUE(AdShowing());
  ASSERT_TRUE(Until([] { return !AdShowing(); }, 8));  // watched to its end
  Frames(2);
  EXPECT_FALSE(Shown(Ui().onemorePopup));
  EXPECT_EQ(RunState::Current().characterHp, 1);
  // The offer froze play, so the wait is for the time scale to come back before the new boss is
  // looked at.
  ASSERT_TRUE(Until([] { return eng::Time::TimeScale() == 1.f; }, 2));
  BuildingManager* bm = BuildingManager::Instance();
  ASSERT_EQ(bm->spawnBuildingList.size(), 1u);
  Building* again = bm->spawnBuildingList.front().get();
  // The old boss may be destroyed by now. Its pointer is only compared here, never followed.
  EXPECT_NE(again, boss) << "a fresh boss falls in";
  EXPECT_EQ(again->floorList.front()->nowHp(), BigInteger(777));
  EXPECT_EQ(again->floorList.front()->maxHp, BigInteger(5000));
  EXPECT_EQ(bm->BUILDINGLEVEL(), 10) << "the wave is unchanged";
  EXPECT_FALSE(GameManager::Instance()->isGameOver);

  LoseLastHeart();  // the same run, a boss wave again: no second offer
  EXPECT_TRUE(GameManager::Instance()->isGameOver);
  EXPECT_FALSE(Ui().IsOfferRunning());
}

TEST_F(PlayFlow, TheReportedScoreIsTheScoreEarnedEvenWhileItIsStillCounting) {
  Start(0);
  UntilRunStarts();
  GameManager* gm = GameManager::Instance();
  gm->AddScore(24100);
  Frames(3);  // counting up: the HUD shows less than was earned
  // Guards the premise: if the count had already reached 24,100, the checks below would hold
  // without showing that game over uses the earned score.
  ASSERT_LT(gm->SCORE(), gm->score);
  LoseLastHeart();
  // The record is read straight after the hit with no frame between, so saving the score and
  // settling both texts belong to game over itself and do not wait for the count to finish.
  EXPECT_EQ(eng::PlayerPrefs::GetInt("HighScore", 1), 24100);
  EXPECT_EQ(Ui().endScoreText->text(), "24,100");
  EXPECT_EQ(Ui().scoreText->text(), "24,100") << "the HUD's final score";
  EXPECT_EQ(gm->SCORE(), 24100);
}

TEST_F(PlayFlow, TheBestScoreOnlyRises) {
  struct Case {
    int stored, scored, expected;
  };
  // The cases are a lower score, nothing scored, a tie and a higher one. Only 250 over 200 changes
  // the stored value.
  for (const Case c : {Case{5000, 300, 5000}, Case{1, 0, 1}, Case{1, 1, 1}, Case{200, 250, 250}}) {
    SCOPED_TRACE(std::to_string(c.stored) + " then " + std::to_string(c.scored));
    Start(0);
    // The stored best goes in after Start, because Start opens a new temporary store and a value
    // written earlier would not be in it.
    eng::PlayerPrefs::SetInt("HighScore", c.stored);
    UntilRunStarts();
    GameManager::Instance()->AddScore(c.scored);
    LoseLastHeart();
    EXPECT_EQ(eng::PlayerPrefs::GetInt("HighScore", 1), c.expected);
    // Ends this round's engine and store so that the next Start boots from nothing. The framework
    // calls TearDown once more after the body, so it has to bear being run twice.
    TearDown();
  }
}

TEST_F(PlayFlow, ARunWithoutCoinsShowsPlusNothing) {
  Start(0, "none");
  UntilRunStarts();
  LoseLastHeart();
  Seconds(2);
  EXPECT_EQ(Ui().getCoinTotalText->text(), "+0");
  EXPECT_EQ(Ui().getCoinADSValueText->text(), "+0");
  // The expected text is built from the screen's own ratio, so tuning that ratio does not break
  // the test.
  EXPECT_EQ(Ui().getCoinADSRatioText->text(), "x" + std::to_string(Ui().getCoinRatio));
}

TEST_F(PlayFlow, WithAdRemovalTheCoinBonusPaysWithoutAVideo) {
  // The flag is set before the boot scene loads, so the play scene is built with ad removal
  // already in force.
  Start(0, "ready", [](PlayerInfo& p) { p.myData.isRemoveADS = true; });
  UntilRunStarts();
  PlayEvents::Current().coinsDropped.Emit(100);
  LoseLastHeart();
  Seconds(2);
  EXPECT_FALSE(AdShowing()) << "no interstitial after ad removal";
  ASSERT_TRUE(Shown(Ui().getAdsCoinBtnObjNoAds));
  EXPECT_FALSE(Shown(Ui().getAdsCoinBtnObj));
  const int before = PlayerInfo::GetOrCreate()->myData.coin;
  Tap("bonusFree");
  EXPECT_FALSE(AdShowing());
  // The bonus pays the ratio less one: with a ratio of 3, 100 dropped coins would add 200. The
  // balance is read just before the tap, so only the bonus is counted.
  EXPECT_EQ(PlayerInfo::GetOrCreate()->myData.coin, before + 100 * (Ui().getCoinRatio - 1));
  EXPECT_TRUE(Shown(Ui().gotAdsCoinBtnObj));
  EXPECT_FALSE(Shown(Ui().getAdsCoinBtnObjNoAds));
}

TEST_F(PlayFlow, TheCoinBonusPaysOnlyForAVideoWatchedToItsEnd) {
  for (const bool watched : {false, true}) {
    SCOPED_TRACE(watched ? "watched" : "closed early");
    Start(0);
    UntilRunStarts();
    PlayEvents::Current().coinsDropped.Emit(40);
    LoseLastHeart();
    ASSERT_TRUE(Until([] { return AdShowing(); }, 3)) << "the interstitial";
    // The interstitial has to be gone before the bonus is tapped. Otherwise the next AdShowing
    // check could be met by the interstitial instead of the bonus video.
    ASSERT_TRUE(Until([] { return !AdShowing(); }, 6));
    const int before = PlayerInfo::GetOrCreate()->myData.coin;
    Tap("bonus");
    ASSERT_TRUE(AdShowing());
    if (watched) {
      ASSERT_TRUE(Until([] { return !AdShowing(); }, 8));
    } else {
      // One second in, the video is still running, so this close counts as leaving early.
      Seconds(1);
      Tap("adClose");
    }
    Frames(2);
    const int paid = PlayerInfo::GetOrCreate()->myData.coin - before;
    // With a ratio of 3, the 40 coins would pay 80 for a watched video and 0 for a closed one.
    EXPECT_EQ(paid, watched ? 40 * (Ui().getCoinRatio - 1) : 0);
    EXPECT_EQ(Shown(Ui().gotAdsCoinBtnObj), watched);
    EXPECT_EQ(Shown(Ui().getAdsCoinBtnObj), !watched) << "an unpaid bonus stays on offer";
    TearDown();
  }
}

TEST_F(PlayFlow, TheFirstClearShowsNoSkipAndIsSavedLaterClearsCanSkip) {
  Start(0);
  UntilRunStarts();
  PlayEvents::Current().gameClear.Emit();
  Frames(2);
  EXPECT_FALSE(Shown(Ui().skipBtn));
  EXPECT_TRUE(Shown(Ui().fireworksParticleObj->gameObject()));
  // Together with the two frames above, this brackets the end of the celebration: not over at
  // about 22.53 s, over by about 23.53 s.
  Seconds(22.5);
  EXPECT_FALSE(GameManager::Instance()->isGameOver);
  Seconds(1);
  EXPECT_TRUE(GameManager::Instance()->isGameOver);
  EXPECT_TRUE(PlayerInfo::GetOrCreate()->myData.gameClear);
  // The second half sets its own cleared save through Start, so it does not lean on what the first
  // half stored.
  TearDown();

  Start(0, "ready", [](PlayerInfo& p) { p.myData.gameClear = true; });
  UntilRunStarts();
  PlayEvents::Current().gameClear.Emit();
  Seconds(1);
  ASSERT_TRUE(Shown(Ui().skipBtn));
  Tap("skip");
  // Barely a second has passed since the clear, far short of the full celebration, so it is the
  // skip that ends the run.
  EXPECT_TRUE(GameManager::Instance()->isGameOver);
  EXPECT_FALSE(Shown(Ui().skipBtn));
}

TEST_F(PlayFlow, WhilePausedNoControlAndNoKeyChangesTheRun) {
  Start(0);
  UntilRunStarts();
  PlayerController* hero = PlayerController::Instance();
  GameManager* gm = GameManager::Instance();
  Tap("pause");
  ASSERT_TRUE(gm->IsPaused());
  EXPECT_TRUE(Shown(Ui().pausePopupObj));
  // The values are taken after the pause has set in, so whatever changed before it does not count.
  const int lane = hero->positionIndex;
  const int combo = gm->combo();
  const int score = gm->score;
  for (const char* control : {"attack", "left", "right", "jump", "shield"}) Tap(control);
  for (const char* key : {"X", "Left", "Right", "Up", "Down"}) Key(key);
  // A further second gives an input that was merely queued, or that acts with a delay, time to
  // show itself.
  Seconds(1);
  EXPECT_TRUE(gm->IsPaused());
  EXPECT_EQ(hero->positionIndex, lane);
  EXPECT_EQ(gm->combo(), combo);
  EXPECT_EQ(gm->score, score);
  EXPECT_FALSE(hero->isShielding);
  Tap("resume");
  EXPECT_FALSE(gm->IsPaused());
  EXPECT_FALSE(Shown(Ui().pausePopupObj));
  EXPECT_EQ(eng::Time::TimeScale(), 1.f);
}

TEST_F(PlayFlow, EscapeAndPPauseAndResumeAndEscapeClosesTheTopPopupFirst) {
  Start(0);
  UntilRunStarts();
  GameManager* gm = GameManager::Instance();
  Key("P");
  EXPECT_TRUE(gm->IsPaused());
  Key("P");
  EXPECT_FALSE(gm->IsPaused());
  Key("Escape");
  EXPECT_TRUE(gm->IsPaused());
  Tap("credits");
  // This must hold before Escape is pressed: with no credits open, the same key would resume the
  // run and the checks below would mean something else.
  ASSERT_TRUE(Shown(Ui().CreditObj));
  Key("Escape");
  EXPECT_FALSE(Shown(Ui().CreditObj));
  EXPECT_TRUE(gm->IsPaused()) << "the credits were the top popup";
  Key("Escape");
  EXPECT_FALSE(gm->IsPaused());
}

}  // namespace
}  // namespace play_screen_test
