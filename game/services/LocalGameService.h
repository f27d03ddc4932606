#pragma once
// The shipped game-service provider: the service kept on the device. Signing in succeeds unless the
// provider is offline (--services offline). Each leaderboard keeps the player's best runs (at most
// kMaxEntries, best first, each with the date it was first reported); achievements hold their
// progress and the date they were unlocked, and an unlocked one stays unlocked. Reports made while
// signed out are refused, never queued.
//
// Storage: everything lives in the preference store under kStoreKey, as JSON
//   {"leaderboards": {"<id>": [{"score": 1200, "date": <LocalDateTime binary>}, ...]},
//    "achievements": {"<id>": {"progress": 100, "unlocked": <LocalDateTime binary>}}}
// and is flushed with every change, so it survives restarts and kills. Entries of ids the catalogue
// no longer lists are kept as they are. A stored text that cannot be read is logged, kept under
// kUnreadableKey, and the service starts empty.
//
// Its screens (ShowLeaderboardUI, ShowAchievementsUI) are drawn by the game: LeaderboardScreen and
// AchievementsScreen, over the active scene.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/LocalDateTime.h"
#include "game/services/GameService.h"
#include "game/services/GameServiceCatalog.h"

class LocalGameService : public GameService {
 public:
  static constexpr std::string_view kStoreKey = "GameService.Local";
  static constexpr std::string_view kUnreadableKey = "GameService.Local.unreadable";
  static constexpr std::size_t kMaxEntries = 10;  // runs a leaderboard keeps

  struct Entry {
    std::int64_t score = 0;
    eng::LocalDateTime date;  // when this score was first reported
    bool operator==(const Entry&) const = default;
  };
  struct AchievementState {
    double progress = 0;                         // 0..100, never lowered
    std::optional<eng::LocalDateTime> unlocked;  // set once progress reaches 100
  };

  // Reads the stored state (the preference store must be open).
  LocalGameService(GameServiceCatalog catalog, bool online);

  const GameServiceCatalog& catalog() const { return catalog_; }
  bool online() const { return online_; }
  // Best first; empty for an unknown leaderboard.
  std::vector<Entry> Board(std::string_view leaderboardId) const;
  AchievementState Achievement(std::string_view achievementId) const;

  void SetDebugLog(bool on) override { debugLog_ = on; }
  void Authenticate(Done done) override;
  bool IsAuthenticated() const override { return authenticated_; }
  void ReportScore(std::int64_t score, std::string_view leaderboardId, Done done) override;
  void ReportProgress(std::string_view achievementId, double progress, Done done) override;
  void ShowLeaderboardUI(std::string_view leaderboardId) override;
  void ShowAchievementsUI() override;
  void LoadPlayerScore(std::string_view leaderboard, ScoreLoaded done) override;

 private:
  void Load();
  void Store();
  // A line of the adapter's debug log (written only while it is on).
  void Debug(const std::string& line) const;

  GameServiceCatalog catalog_;
  bool online_ = true;
  bool authenticated_ = false;
  bool debugLog_ = false;
  std::map<std::string, std::vector<Entry>, std::less<>> boards_;
  std::map<std::string, AchievementState, std::less<>> achievements_;
};
