/*
 * Keeps boards and achievements in two maps that are loaded from one JSON text at construction and
 * written back whole after a change. Reports first pass the sign-in check and then the catalogue
 * lookup, and only then touch the maps. Completion callbacks run inside the call itself, before it
 * returns, so a caller must have its own state ready beforehand. The screens are given copies of
 * the data.
 */
#include "game/services/LocalGameService.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/services/AchievementsScreen.h"
#include "game/services/LeaderboardScreen.h"

using eng::LocalDateTime;
using eng::PlayerPrefs;

namespace {

// Callers may pass no callback; invoking an empty std::function would throw.
void Call(const GameService::Done& done, bool result) {
  if (done) done(result);
}

// Gives nullopt for anything but an integer, which Load treats as an unreadable record.
std::optional<LocalDateTime> DateOf(const nlohmann::json& v) {
  if (!v.is_number_integer()) return std::nullopt;
  return LocalDateTime::FromBinary(v.get<std::int64_t>());
}

}  // namespace

void LocalGameService::Debug(const std::string& line) const {
  if (debugLog_) eng::Log::Info("LocalGameService: {}", line);
}

LocalGameService::LocalGameService(GameServiceCatalog catalog, bool online)
    : catalog_(std::move(catalog)), online_(online) {
  Load();
}

// ---- Storage ----

void LocalGameService::Load() {
  boards_.clear();
  achievements_.clear();
  const std::string text = PlayerPrefs::GetString(kStoreKey);
  // Nothing stored yet is a normal first run, not an error.
  if (text.empty()) return;
  try {
    const nlohmann::json j = nlohmann::json::parse(text);
    for (const auto& [id, list] : j.at("leaderboards").items()) {
      // Creates the board even when its list is empty, so the id is written back by the next
      // Store().
      std::vector<Entry>& board = boards_[id];
      for (const auto& e : list) {
        const std::optional<LocalDateTime> date = DateOf(e.at("date"));
        if (!date) throw std::runtime_error("a leaderboard date is not a date");
        board.push_back({e.at("score").get<std::int64_t>(), *date});
      }
    }
    for (const auto& [id, a] : j.at("achievements").items()) {
      AchievementState s;
      s.progress = a.at("progress").get<double>();
      // A missing key means still locked, while a present but invalid date rejects the whole
      // record.
      if (a.contains("unlocked")) {
        s.unlocked = DateOf(a.at("unlocked"));
        if (!s.unlocked) throw std::runtime_error("an unlock date is not a date");
      }
      achievements_[id] = s;
    }
  } catch (const std::exception& e) {
    eng::Log::Error("the local game service's record could not be read ({}); the text is kept under \"{}\"", e.what(),
                    kUnreadableKey);
    // Copied aside because the next Store() overwrites the text under kStoreKey.
    PlayerPrefs::SetString(kUnreadableKey, text);
    // The exception can come halfway through, with some entries already loaded; both maps are
    // cleared so that no partial record remains.
    boards_.clear();
    achievements_.clear();
  }
}

void LocalGameService::Store() {
  // Both keys start as empty objects because Load() reads them with at(), which throws when a key
  // is missing.
  nlohmann::json j = {{"leaderboards", nlohmann::json::object()}, {"achievements", nlohmann::json::object()}};
  for (const auto& [id, board] : boards_) {
    nlohmann::json list = nlohmann::json::array();
    for (const Entry& e : board) list.push_back({{"score", e.score}, {"date", e.date.ToBinary()}});
    j["leaderboards"][id] = std::move(list);
  }
  for (const auto& [id, s] : achievements_) {
    nlohmann::json a = {{"progress", s.progress}};
    if (s.unlocked) a["unlocked"] = s.unlocked->ToBinary();
    j["achievements"][id] = std::move(a);
  }
  PlayerPrefs::SetString(kStoreKey, j.dump());
  PlayerPrefs::Save();
}

// ---- Reads ----

std::vector<LocalGameService::Entry> LocalGameService::Board(std::string_view leaderboardId) const {
  // The map's std::less<> comparator lets find() take the string_view without building a string.
  const auto it = boards_.find(leaderboardId);
  return it == boards_.end() ? std::vector<Entry>{} : it->second;
}

LocalGameService::AchievementState LocalGameService::Achievement(std::string_view achievementId) const {
  const auto it = achievements_.find(achievementId);
  return it == achievements_.end() ? AchievementState{} : it->second;
}

// ---- The service ----

void LocalGameService::Authenticate(Done done) {
  // Set before the callback runs, since the callback may report a score at once and would be
  // refused otherwise. The callback also runs before signedIn's listeners.
  authenticated_ = online_;
  Debug(fmt::format("sign-in {}", authenticated_ ? "succeeded" : "failed: the service is offline"));
  Call(done, authenticated_);
  signedIn.Raise(authenticated_);
}

void LocalGameService::ReportScore(std::int64_t score, std::string_view leaderboardId, Done done) {
  if (!authenticated_) {
    Debug(fmt::format("score {} refused: not signed in", score));
    return Call(done, false);
  }
  const GameServiceCatalog::Leaderboard* l = catalog_.FindLeaderboard(leaderboardId);
  // FindLeaderboard also accepts a display name; reports must use the id, so a match by name alone
  // is refused.
  if (!l || l->id != leaderboardId) {
    Debug(fmt::format("score {} refused: no leaderboard \"{}\"", score, leaderboardId));
    return Call(done, false);
  }
  std::vector<Entry>& board = boards_[l->id];
  // The same score reported again (the best score at every sign-in) keeps its first date.
  const bool known = std::any_of(board.begin(), board.end(), [&](const Entry& e) { return e.score == score; });
  if (!known) {
    // Finds the first lower score, which keeps the board in descending order. With 900, 700, 500
    // stored, 800 goes in before 700, and 400 goes at the end.
    const auto at = std::find_if(board.begin(), board.end(), [&](const Entry& e) { return e.score < score; });
    // On a full board a score below all ten gives position 10 and is not stored, though the report
    // still succeeds. A better one makes eleven entries, and the resize drops the lowest.
    if (static_cast<std::size_t>(at - board.begin()) < kMaxEntries) {
      board.insert(at, Entry{score, LocalDateTime::Now()});
      if (board.size() > kMaxEntries) board.resize(kMaxEntries);
      Store();
    }
  }
  Debug(fmt::format("score {} reported to {} (best {})", score, l->name, board.empty() ? score : board.front().score));
  Call(done, true);
}

void LocalGameService::ReportProgress(std::string_view achievementId, double progress, Done done) {
  if (!authenticated_) {
    Debug(fmt::format("achievement {} refused: not signed in", achievementId));
    return Call(done, false);
  }
  const GameServiceCatalog::Achievement* a = catalog_.FindAchievement(achievementId);
  if (!a) {
    Debug(fmt::format("achievement \"{}\" refused: unknown", achievementId));
    return Call(done, false);
  }
  // Creates the state on the first report, with progress 0 and no unlock date.
  AchievementState& s = achievements_[a->id];
  // NaN counts as 0 and the rest is limited to the range: 150 becomes 100 and -5 becomes 0.
  const double p = std::isnan(progress) ? 0.0 : std::clamp(progress, 0.0, 100.0);
  // Kept for the comparison below, so that a report which changes nothing causes no write; 40
  // after 60, or a second 100, leaves the store alone.
  const AchievementState before = s;
  s.progress = std::max(s.progress, p);
  // The date is set only once, so repeating the report keeps the first unlock date.
  if (s.progress >= 100 && !s.unlocked) {
    s.unlocked = LocalDateTime::Now();
    Debug(fmt::format("achievement {} unlocked", a->name));
  }
  if (s.progress != before.progress || s.unlocked != before.unlocked) Store();
  Call(done, true);
}

void LocalGameService::ShowLeaderboardUI(std::string_view leaderboardId) {
  const GameServiceCatalog::Leaderboard* l = catalog_.FindLeaderboard(leaderboardId);
  if (!authenticated_ || !l) {
    Debug(fmt::format("leaderboard screen not shown: {}", !authenticated_ ? "not signed in" : "unknown leaderboard"));
    return;
  }
  // Board() returns a copy, so scores reported while the screen is open do not appear on it.
  LeaderboardScreen::Open(l->name, Board(l->id));
}

void LocalGameService::ShowAchievementsUI() {
  if (!authenticated_) {
    Debug("achievements screen not shown: not signed in");
    return;
  }
  std::vector<AchievementsScreen::Row> rows;
  // Follows the catalogue's order; an achievement never reported gets a default state and is
  // listed without an unlock date.
  for (const auto& a : catalog_.achievements) rows.push_back({a.name, a.description, Achievement(a.id).unlocked});
  AchievementsScreen::Open(std::move(rows));
}

// Accepts an id or a display name, unlike ReportScore. The first entry is the best because the
// board is kept in descending order; being signed out, an unknown board and an empty one all give
// nullopt.
void LocalGameService::LoadPlayerScore(std::string_view leaderboard, ScoreLoaded done) {
  const GameServiceCatalog::Leaderboard* l = catalog_.FindLeaderboard(leaderboard);
  std::optional<std::int64_t> best;
  if (authenticated_ && l)
    if (const auto it = boards_.find(l->id); it != boards_.end() && !it->second.empty())
      best = it->second.front().score;
  if (done) done(best);
}
