#pragma once
// The online game service as the game reaches it (the platform's social interface): sign-in, score
// and achievement reports, and the service's own leaderboard and achievement screens. Every call
// is fire-and-forget; results arrive through the completion callbacks, on the main thread, and
// the game only logs them. A provider implements this: the local one (LocalGameService) ships;
// a platform SDK plugs in the same way.
//
// The active platform: front ends report through Active(), which a front end sets with Activate.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Event.h"

class GameService {
 public:
  using Done = std::function<void(bool success)>;
  using ScoreLoaded = std::function<void(std::optional<std::int64_t> score)>;

  virtual ~GameService() = default;

  // The adapter's own debug log (its progress lines), off by default.
  virtual void SetDebugLog(bool on) = 0;
  // Signs the local user in. `done` gets the result; signedIn is raised with it too.
  virtual void Authenticate(Done done) = 0;
  virtual bool IsAuthenticated() const = 0;
  // Reports a score to a leaderboard. Fails while signed out and for an unknown leaderboard.
  virtual void ReportScore(std::int64_t score, std::string_view leaderboardId, Done done) = 0;
  // Reports an achievement's progress, 0..100 (100 unlocks it; an unlocked one stays unlocked).
  // Fails while signed out and for an unknown achievement.
  virtual void ReportProgress(std::string_view achievementId, double progress, Done done) = 0;
  // The service's screens, over whatever the game shows.
  virtual void ShowLeaderboardUI(std::string_view leaderboardId) = 0;
  virtual void ShowAchievementsUI() = 0;
  // The signed-in player's best entry on the leaderboard with that id or display name (nullopt:
  // none, or signed out).
  virtual void LoadPlayerScore(std::string_view leaderboard, ScoreLoaded done) = 0;
  // Services that must be set up before use (a kit's game-service layer) say so here.
  virtual bool IsInitialized() const { return true; }
  virtual void Initialize() {}

  // Raised with every sign-in result.
  eng::Event<bool> signedIn;

  // The active social platform, or null before a front end activated one.
  static GameService* Active() { return active_.get(); }
  static void Activate(std::shared_ptr<GameService> service) { active_ = std::move(service); }

 private:
  static inline std::shared_ptr<GameService> active_;
};
