// The bot through the player's input path: a run played to its end screen with every heart loss
// named by what took it, and from a fresh lobby the tutorial run and the return that closes it.
#include <algorithm>

#include "engine/app/StateDump.h"
#include "engine/core/Engine.h"
#include "game/play/GameManager.h"
#include "game/scenes/AutoPlayRecord.h"
#include "tests/game/ui/LobbyFixture.h"

namespace lobby_test {
namespace {

class AutoPlay : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    eng::StateDump::Reset();
    eng::StateDump::StartInMemory();
  }
  void TearDown() override {
    eng::StateDump::Stop();
    eng::StateDump::Reset();
    LobbyTest::TearDown();
  }
  // Starts the program in `scene` with the bot on (the options are read when the scenes build).
  void LaunchBot(const std::string& scene, int runs) {
    Launch(scene);
    GameOptions::Current().autoplay = true;
    GameOptions::Current().autoplayRuns = runs;
  }
  // Runs frames until `done` or `limit` frames; collects the dump's events on the way.
  template <typename F>
  bool Until(F done, int limit) {
    for (int i = 0; i < limit; ++i) {
      Frames(1);
      const nlohmann::json line = eng::StateDump::Line();
      for (const auto& e : line["events"]) events.push_back(e);
      if (done()) return true;
    }
    return false;
  }
  std::vector<nlohmann::json> events;
};

TEST_F(AutoPlay, TheBotPlaysARunToItsEndScreenAndNamesWhatTookEachHeart) {
  LaunchBot("play", 0);
  ASSERT_TRUE(Until([] { return GameManager::Instance() && GameManager::Instance()->isGameOver; }, 30000));
  Frames(2);  // the bot sees the end screen
  const AutoPlayRecord::Run& run = AutoPlayRecord::GetOrCreate()->Current();
  EXPECT_GE(run.waveReached, 5) << "a level-1 sword played with the shield and lane changes gets past wave 4";
  EXPECT_TRUE(run.gameOver);
  EXPECT_GT(run.score, 0);
  EXPECT_EQ(run.weapon, "SWORD_01");
  EXPECT_FALSE(run.skills.empty()) << "a full gauge is fired";
  ASSERT_EQ(run.heartsLost.size(), 3u);
  std::vector<std::string> dumped;
  for (const auto& e : events)
    if (e["type"] == "heartLost") dumped.push_back(e["source"]);
  ASSERT_EQ(dumped.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NE(run.heartsLost[i].source.find('/'), std::string::npos)
        << "a building's template: " << run.heartsLost[i].source;
    EXPECT_EQ(run.heartsLost[i].source, dumped[i]) << "the dump names the same building";
  }
}

TEST_F(AutoPlay, FromAFreshLobbyTheBotPlaysTheTutorialAndItsReturnClosesTheRun) {
  LaunchBot("lobby", 1);
  AutoPlayRecord* record = AutoPlayRecord::GetOrCreate();
  ASSERT_TRUE(Until([this] { return SceneName() == "Play"; }, 900)) << "the tutorial guide is pressed";
  ASSERT_TRUE(Until([this] { return SceneName() == "MainUI"; }, 6000)) << "the panels answered, the reward taken";
  Frames(2);
  ASSERT_EQ(record->RunsFinished(), 1);
  const AutoPlayRecord::Run& run = record->Finished().front();
  EXPECT_EQ(run.startStage, -1);
  EXPECT_EQ(run.lobbySteps.back(), "tutorialStart");
  EXPECT_GE(run.coinsEarned, 2000) << "the tutorial's reward";
  EXPECT_EQ(run.coinsSpent, 0);
  EXPECT_TRUE(engine->QuitRequested()) << "one run asked for, one run played";
  const nlohmann::json line = AutoPlayRecord::ToJson(run);
  EXPECT_EQ(line["run"], 1);
  EXPECT_TRUE(line["complete"].get<bool>());
}

}  // namespace
}  // namespace lobby_test
