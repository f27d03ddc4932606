#pragma once
// The game's front end to the online game service: it signs the player in shortly after start-up,
// reports the best score on every successful sign-in and each run's score at game over, unlocks
// the wave and legendary-weapon achievements, and opens the service's leaderboard and achievements
// screens. Everything is fire-and-forget: results only reach the debug log, nothing in the game
// waits for the service, and reports made while signed out are dropped (never queued); the best
// score alone is sent again at the next successful sign-in.
//
// Application-wide singleton: the first one created is Instance() and survives scene loads; a
// later one destroys its own object. The scene that creates it hands it its `adapter` (the
// platform's game-service provider), which becomes the active platform 3 s after start.
//
// Start-up (game time): wait 0.5 s, mark the object to survive scene loads; wait 2.5 s, turn the
// adapter's debug log on, activate it and take the configured leaderboard id; sign in unless
// already signed in.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "game/services/GPGSIds.h"

class GameService;

class GPGSDemoScript : public eng::Behaviour,
                       public eng::SceneSingleton<GPGSDemoScript, eng::ESingletonDuplicate::DestroyNew> {
 public:
  static constexpr std::string_view kHighScoreKey = "HighScore";  // the best score, default 1
  static constexpr int kHighScoreDefault = 1;
  static constexpr double kSurviveLoadsAfter = 0.5;  // game seconds
  static constexpr double kActivateAfter = 2.5;      // game seconds after that

  // The first GPGSDemoScript created, or null before one is (and once it is destroyed).

  // Configured ids (GPGSIds).
  std::string leaderboardBestScore{GPGSIds::leaderboard_best_score};  // the best-score leaderboard
  std::string achievementClearWave10{GPGSIds::achievement_wave_10_clear};
  std::string achievementClearWave20{GPGSIds::achievement_wave_20_clear};
  std::string achievementClearWave30{GPGSIds::achievement_wave_30_clear};
  std::string achievementClearWave40{GPGSIds::achievement_wave_40_clear};
  std::string achievementLEGENDARYWEAPON{GPGSIds::achievement_legendary_weapon};
  // The leaderboard in use: empty until activation, then leaderboardBestScore.
  std::string leaderboard;
  // The platform's game-service provider, activated by the start-up sequence.
  std::shared_ptr<GameService> adapter;

  // Whether the local user of the active platform is signed in (false before activation).
  bool Authenticated() const;
  void login();
  void postScore(std::int64_t score);
  void postAchievement(const std::string& achID, double progress);
  // `num` = boss wave / 10: 1..4 post the wave 10..40 achievement; anything else posts nothing.
  void WaveClearAchievementCheck(int num);
  void postLegendaryAch();
  void displayLeaderboard();
  void displayAchievement();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  eng::Sequence StartUp();
  bool isInstance_ = false;  // this one is Instance()
};
