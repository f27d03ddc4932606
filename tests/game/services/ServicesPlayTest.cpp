// The game service in whole play scenes, built as the program builds them: the bosses' wave
// achievements reach the service through the spawner's hook, and game over reports the run's score.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SpriteAtlas.h"
#include "game/buildings/BuildingManager.h"
#include "game/play/GameManager.h"
#include "game/scenes/GameOptions.h"
#include "game/scenes/GameScenes.h"
#include "game/services/GPGSDemoScript.h"
#include "game/services/GameService.h"
#include "game/services/LocalGameService.h"
#include "game/ui/play/UIGameManager.h"

namespace {

// Boots the whole program into a play scene with either an online or an offline game service, then
// drives the live managers and reads the outcome from the local service's records. Each run goes
// through Start, which resets the global service, preferences, options and seed before loading the
// boot scene, and ends in TearDown, which drops the engine before clearing the scenes. The tests
// advance time only through Frames at a fixed 1/60 s step, so 200 frames are about 3.3 s.
class ServicesInPlay : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60.0;

  void Start(const char* services) {
    GameService::Activate(nullptr);
    eng::PlayerPrefs::OpenTemporary();
    engine.emplace();
    eng::Random::InitState(7);
    eng::SpriteAtlas::Main().SetAssetDir(SF_ASSET_DIR);
    GameOptions::Current() = GameOptions{};
    GameOptions::Current().scene = "play";
    GameOptions::Current().services = services;
    GameScenes::RegisterAll();
    eng::SceneManager::LoadSceneImmediate(GameScenes::kBoot);
    Frames(200);  // the play scene, and the sign-in 3 s after boot
    ASSERT_NE(GPGSDemoScript::Instance(), nullptr);
  }
  void TearDown() override {
    engine.reset();
    eng::SceneManager::ClearScenes();
    eng::PlayerPrefs::Close();
    eng::Time::SetTimeScale(1);
    GameService::Activate(nullptr);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Tick(kDt);
  }
  // The cast gives null when the adapter is of another type; callers use the result directly, so
  // Start must have run first.
  LocalGameService* Service() const {
    return dynamic_cast<LocalGameService*>(GPGSDemoScript::Instance()->adapter.get());
  }

  std::optional<eng::Engine> engine;
};

TEST_F(ServicesInPlay, EachBeatenBossOfWaves10To40UnlocksItsAchievementAndLaterOnesNothing) {
  Start("online");
  ASSERT_TRUE(GPGSDemoScript::Instance()->Authenticated());
  const std::vector<std::string_view> ids = {GPGSIds::achievement_wave_10_clear, GPGSIds::achievement_wave_20_clear,
                                             GPGSIds::achievement_wave_30_clear, GPGSIds::achievement_wave_40_clear};
  // Stages 5 and 6 go past the last listed achievement, so the expected flags stay at four trues;
  // at stage 2 they are true, true, false, false.
  for (int stage = 1; stage <= 6; ++stage) {
    // The spawner's decision after the boss of wave 10 × stage fell.
    BuildingManager::Instance()->SetBuildingLevel(10 * stage);
    BuildingManager::Instance()->SpawnStart();
    Frames(2);
    std::vector<bool> unlocked;
    for (std::string_view id : ids) unlocked.push_back(Service()->Achievement(id).unlocked.has_value());
    const std::vector<bool> expected = {stage >= 1, stage >= 2, stage >= 3, stage >= 4};
    EXPECT_EQ(unlocked, expected) << "after the boss of wave " << 10 * stage;
  }
  EXPECT_FALSE(Service()->Achievement(GPGSIds::achievement_legendary_weapon).unlocked);
}

TEST_F(ServicesInPlay, GameOverReportsTheRunsScoreOnlyWhileSignedIn) {
  for (const char* services : {"online", "offline"}) {
    Start(services);
    GameManager::Instance()->AddScore(750);
    Frames(60);  // the score counts up
    ASSERT_EQ(GameManager::Instance()->SCORE(), 750);
    UIGameManager::Instance()->GameOverUI();
    std::vector<std::int64_t> scores;
    for (const auto& e : Service()->Board(GPGSIds::leaderboard_best_score)) scores.push_back(e.score);
    // Signed in, the board lists the higher score first; offline it stays empty, yet the local
    // high score below is 750 in both runs.
    if (std::string_view(services) == "online")
      EXPECT_EQ(scores, (std::vector<std::int64_t>{750, 1}));
    else
      EXPECT_TRUE(scores.empty());
    EXPECT_EQ(eng::PlayerPrefs::GetInt("HighScore", 1), 750) << services;
    // Called by hand so the second Start finds no engine or open preferences; the framework's own
    // call afterwards repeats the same resets on an already empty engine.
    TearDown();
  }
}

}  // namespace
