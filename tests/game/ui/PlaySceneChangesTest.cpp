// Whole runs that leave the play scene: the tutorial run played through its panels by their named
// controls to the lobby, and restart and return to the lobby, again and again in one process.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "game/buildings/BuildingManager.h"
#include "game/ui/lobby/FrontUI.h"
#include "tests/game/ui/PlaySceneFixture.h"

namespace play_screen_test {
namespace {

using PlaySceneChanges = PlaySceneTest;

std::string SceneName() {
  const eng::Scene* s = eng::SceneManager::GetActiveScene();
  return s ? s->name() : "";
}

bool PanelShown(const eng::Ref<eng::GameObject>& panel) { return panel && panel->activeSelf(); }

TEST_F(PlaySceneChanges, TheTutorialRunPlaysThroughItsPanelsToItsRewardAndTheLobby) {
  Start(-1);
  BuildingManager* bm = BuildingManager::Instance();
  ASSERT_NE(bm, nullptr);
  ASSERT_TRUE(Until([bm] { return PanelShown(bm->tutorial01); }, 10));
  EXPECT_EQ(eng::Time::TimeScale(), 0.f) << "a panel freezes play";
  Tap("tutorialAttack");
  ASSERT_TRUE(Until([bm] { return PanelShown(bm->tutorial02); }, 2));
  Tap("tutorialLeft");
  EXPECT_EQ(eng::Time::TimeScale(), 1.f);
  EXPECT_FALSE(RunState::Current().isTouchBlock) << "the controls are the player's after the first lessons";
  // The first building: smash it with the real attack button.
  ASSERT_TRUE(Until(
      [&] {
        if (bm->tutorialBuildingSpawnNum >= 2) return true;
        Tap("attack");
        return false;
      },
      30));
  ASSERT_TRUE(Until([bm] { return PanelShown(bm->tutorial03); }, 10));
  Tap("tutorialShield");
  ASSERT_TRUE(Until([bm] { return PanelShown(bm->tutorial04); }, 3));
  // The skill lesson: slide the attack button's copy up.
  const eng::Vec2 at{1090, 160};
  eng::Input::InjectPointer(7, eng::EPointerPhase::Down, at);
  Frames(2);
  eng::Input::InjectPointer(7, eng::EPointerPhase::Move, {at.x, at.y + 300});
  Frames(2);
  eng::Input::InjectPointer(7, eng::EPointerPhase::Up, {at.x, at.y + 300});
  Frames(1);
  EXPECT_TRUE(bm->tutorial04Progress);
  // The skill the lesson fires breaks floors that pay too: the payout is what the popup's frame adds.
  int coins = PlayerInfo::GetOrCreate()->myData.coin;
  ASSERT_TRUE(Until(
      [bm, &coins] {
        if (PanelShown(bm->tutorialCompletePopup)) return true;
        coins = PlayerInfo::GetOrCreate()->myData.coin;
        return false;
      },
      5));
  EXPECT_EQ(PlayerInfo::GetOrCreate()->myData.coin, coins + BuildingManager::kTutorialCoins);
  EXPECT_TRUE(PlayerInfo::GetOrCreate()->myData.isShowTutorials);
  EXPECT_TRUE(PlayerInfo::GetOrCreate()->myData.isShowSecondTutorialsGoShop);
  Seconds(2.5);  // the coins fly to the counter
  Tap("tutorialOk");
  ASSERT_TRUE(Until([] { return SceneName() == "MainUI"; }, 3));
}

TEST_F(PlaySceneChanges, RestartAndReturnWorkAgainAndAgainInOneProcess) {
  Start(0, "none");
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    UntilRunStarts();
    LoseLastHeart();
    ASSERT_TRUE(Until([] { return Shown(Ui().scoreObj); }, 3));
    Seconds(1);
    Tap("retry");
    ASSERT_TRUE(Until([] { return GameManager::Instance() && !GameManager::Instance()->isGameOver; }, 3))
        << "a fresh run";
    EXPECT_EQ(SceneName(), "Play");
    UntilRunStarts();
    EXPECT_EQ(RunState::Current().characterHp, 3);
    EXPECT_EQ(GameManager::Instance()->score, 0);
    LoseLastHeart();
    ASSERT_TRUE(Until([] { return Shown(Ui().scoreObj); }, 3));
    Seconds(1);
    Tap("lobby");
    ASSERT_TRUE(Until([] { return SceneName() == "MainUI"; }, 3));
    EXPECT_TRUE(Until([] { return !FrontUI::Instance()->IsLoadingShown(); }, 2)) << "the lobby lifts the cover";
    Seconds(0.5);
    // After the fifth run the lobby asks once for a rating: put it off.
    if (eng::Input::HasControl("rateUsLater")) Tap("rateUsLater");
    Tap("start");
    Tap("stage0");
    ASSERT_TRUE(Until([] { return SceneName() == "Play" && UIGameManager::Instance(); }, 3));
  }
}

}  // namespace
}  // namespace play_screen_test
