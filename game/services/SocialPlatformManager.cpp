/*
 * Forwards scores and achievements to the kit and logs each step. A successful sign-in event leads
 * through OnSignIn, ScoreReport and LeaderBoardReport to ReportLeaderBoardScore, which sends the
 * stored high score. The kit may be null, and then reports are only logged. The subscription
 * follows the enabled state, with signInToken_ showing whether it exists.
 */
#include "game/services/SocialPlatformManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/services/GPGSDemoScript.h"
#include "game/services/GameService.h"

void SocialPlatformManager::Awake() {
  if (!RegisterInstance()) {  // a later copy destroys its own object
    // The flag keeps Start and OnEnable from initializing the kit or subscribing on behalf of a
    // copy that is on its way out.
    duplicate_ = true;
    return;
  }
  eng::DontDestroyOnLoad(gameObject());
}

void SocialPlatformManager::Start() {
  if (!kit || duplicate_) return;
  kit->Initialize();
  // OnEnable may already have subscribed. This call catches a kit assigned after it, and does
  // nothing otherwise.
  Listen();
}

void SocialPlatformManager::OnEnable() { Listen(); }

void SocialPlatformManager::Listen() {
  // A nonzero token blocks a second subscription, which would report the score twice for each
  // sign-in.
  if (kit && !duplicate_ && !signInToken_) signInToken_ = kit->signedIn.Subscribe([this](bool ok) { OnSignIn(ok); });
}

void SocialPlatformManager::OnDisable() {
  if (kit && signInToken_) kit->signedIn.Unsubscribe(signInToken_);
  // Zeroed so that the next OnEnable can subscribe again.
  signInToken_ = 0;
}

void SocialPlatformManager::OnDestroy() {}

void SocialPlatformManager::OnSignIn(bool success) {
  if (!success) {
    eng::Log::Info("User login failed.");
    return;
  }
  eng::Log::Info("User logged in successfully.");
  ScoreReport(eng::PlayerPrefs::GetInt(GPGSDemoScript::kHighScoreKey, GPGSDemoScript::kHighScoreDefault));
}

void SocialPlatformManager::ScoreReport(int score) {
  eng::Log::Info("ScoreReport : {}", score);
  // Zero decimal places multiply by 10^0 = 1, so the score goes out unchanged.
  LeaderBoardReport(score, 0);
}

void SocialPlatformManager::LeaderBoardReport(int score, int demical) {
  eng::Log::Info("LeaderBoard Report Score: {}", score);
  // A score of 1234 with demical 2 is sent as 123400.
  ReportLeaderBoardScore(BEST_SCORE_LEADER_BOARD,
                         static_cast<std::int64_t>(std::llround(static_cast<double>(score) * std::pow(10.0, demical))));
}

void SocialPlatformManager::LeaderBoardReport(float score, int demical) {
  eng::Log::Info("LeaderBoard Report Score: {}", score);
  // Rounding matters for floats: 0.29f is stored slightly below 0.29, so with demical 2 the
  // product is just under 29. llround gives 29, where a plain cast would give 28.
  ReportLeaderBoardScore(BEST_SCORE_LEADER_BOARD,
                         static_cast<std::int64_t>(std::llround(static_cast<double>(score) * std::pow(10.0, demical))));
}

void SocialPlatformManager::ReportLeaderBoardScore(std::string_view leaderboardID, std::int64_t score) {
  eng::Log::Info("ReportLeaderBoardScore");
  if (!kit) return;
  kit->ReportScore(score, leaderboardID, nullptr);  // not waited for
  // The lookup starts without waiting for the report above, so the logged value may still be the
  // earlier best. It goes by the board's display name, while the report uses the ID.
  kit->LoadPlayerScore(kBestScoreBoardName, [](std::optional<std::int64_t> best) {
    if (best)
      eng::Log::Info("Your score is:{}", *best);
    else
      eng::Log::Info("You don't have any score reported to leaderboard {}", kBestScoreBoardName);
  });
}

void SocialPlatformManager::GetLegendaryWeapon() { ReportAchievementProgress(ACHIEVEMENT_LEGENDARYWEAPON, 100); }

void SocialPlatformManager::WaveClearAchievementCheck(int num) {
  // The argument counts steps of ten waves, not waves: 3 unlocks the wave 30 achievement, while 30
  // matches no case and does nothing.
  switch (num) {
    case 1:
      return ReportAchievementProgress(ACHIEVEMENT_WAVE10_CLEAR, 100);
    case 2:
      return ReportAchievementProgress(ACHIEVEMENT_WAVE20_CLEAR, 100);
    case 3:
      return ReportAchievementProgress(ACHIEVEMENT_WAVE30_CLEAR, 100);
    case 4:
      return ReportAchievementProgress(ACHIEVEMENT_WAVE40_CLEAR, 100);
    default:
      return;
  }
}

void SocialPlatformManager::ReportAchievementProgress(std::string_view id, double progress) {
  eng::Log::Info("**** ReportAchievementProgresss : {}", progress);
  // The kit unlocks; it takes no progress value.
  if (kit) kit->ReportProgress(id, 100.0, nullptr);
}

void SocialPlatformManager::ShowLeaderBoard() {
  const bool ready = kit && kit->IsInitialized();
  eng::Log::Info("Initialised : {}", ready ? "True" : "False");
  if (!kit) return;
  // When the kit is not ready, this call only starts initialization. The board does not open by
  // itself afterwards, so it has to be asked for again.
  if (ready)
    kit->ShowLeaderboardUI(BEST_SCORE_LEADER_BOARD);
  else
    kit->Initialize();
}

void SocialPlatformManager::ShowAchievements() {
  if (!kit) return;
  // Follows the same rule as ShowLeaderBoard: either the list opens now or only initialization
  // starts.
  if (kit->IsInitialized())
    kit->ShowAchievementsUI();
  else
    kit->Initialize();
}
