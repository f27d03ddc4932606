#pragma once
// A second front end to the game service, through a mobile services kit's game-service layer. No
// operation of the game calls it and no scene creates it: GPGSDemoScript is the front end in use.
// It never signs the player in itself; it only listens to the kit's sign-in results, so the two
// never both sign in.
//
// Application-wide singleton: the first one created is Instance() and survives scene loads; a later
// one destroys its own object. `kit` is the game-service layer it reports through.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "game/services/GPGSIds.h"

class GameService;

class SocialPlatformManager : public eng::Behaviour,
                              public eng::SceneSingleton<SocialPlatformManager, eng::ESingletonDuplicate::DestroyNew> {
 public:
  static constexpr std::string_view BEST_SCORE_LEADER_BOARD = GPGSIds::leaderboard_best_score;
  static constexpr std::string_view ACHIEVEMENT_WAVE10_CLEAR = GPGSIds::achievement_wave_10_clear;
  static constexpr std::string_view ACHIEVEMENT_WAVE20_CLEAR = GPGSIds::achievement_wave_20_clear;
  static constexpr std::string_view ACHIEVEMENT_WAVE30_CLEAR = GPGSIds::achievement_wave_30_clear;
  static constexpr std::string_view ACHIEVEMENT_WAVE40_CLEAR = GPGSIds::achievement_wave_40_clear;
  static constexpr std::string_view ACHIEVEMENT_LEGENDARYWEAPON = GPGSIds::achievement_legendary_weapon;
  static constexpr std::string_view kBestScoreBoardName = "Best Score";  // the leaderboard's display name

  std::shared_ptr<GameService> kit;  // the kit's game-service layer

  void ScoreReport(int score);
  // value = score × 10^demical, the score carried with that many decimal places.
  void LeaderBoardReport(int score, int demical);
  void LeaderBoardReport(float score, int demical);
  void ReportLeaderBoardScore(std::string_view leaderboardID, std::int64_t score);
  void GetLegendaryWeapon();
  void WaveClearAchievementCheck(int num);
  void ReportAchievementProgress(std::string_view id, double progress);
  void ShowLeaderBoard();
  void ShowAchievements();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Listens to the kit's sign-in results while enabled (from Start on when `kit` is set late).
  void Listen();
  void OnSignIn(bool success);
  eng::Event<bool>::Token signInToken_ = 0;
  bool duplicate_ = false;
};
