// The store survives being killed: autoplay runs against one data folder, each ended by SIGKILL
// (fifty) or SIGTERM (ten) at a random moment: during start-up, or at a random frame of play and
// the game-over screen, followed through the run's state dump so that the moments fall alike on a
// fast or a slow machine (or under the sanitizers). After every run the store passes SQLite's
// integrity check, the save record and the inventory read without falling back or repairs, coins
// and the best wave never go backwards, and after a SIGTERM the store holds exactly the balances
// of the run's last state-dump line. The figures are printed at the end.
#include <signal.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "game/save/MyData.h"
#include "game/save/MyInventoryData.h"
#include "tests/support/ProgramTest.h"

namespace {
using namespace program_test;
using nlohmann::json;

constexpr int kKills = 50;
constexpr int kTerms = 10;
// An autoplay run is over near frame 4700 and then stays on the game-over screen: the moments
// spread over its frames up to here, and one run in kStartUpShare ends during start-up instead.
constexpr int kLastFrame = 5600;
constexpr int kStartUpShare = 6;
constexpr auto kRunDeadline = std::chrono::seconds(120);  // a run that never gets there has hung

// The last frame a growing state dump has reached (-1 before its first full line).
class DumpFollower {
 public:
  explicit DumpFollower(fs::path path) : path_(std::move(path)) {}
  int LastFrame() {
    std::ifstream in(path_, std::ios::binary);
    if (!in) return last_;
    in.seekg(static_cast<std::streamoff>(read_));
    std::string more((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    read_ += more.size();
    pending_ += more;
    for (std::size_t nl; (nl = pending_.find('\n')) != std::string::npos; pending_.erase(0, nl + 1)) {
      const json line = json::parse(pending_.substr(0, nl), nullptr, false);
      if (line.is_object() && line["frame"].is_number_integer()) last_ = line["frame"].get<int>();
    }
    return last_;
  }

 private:
  fs::path path_;
  std::size_t read_ = 0;
  std::string pending_;
  int last_ = -1;
};

struct Store {
  bool intact = false;  // integrity check passed
  std::optional<std::string> myData, inventory;
};

Store ReadStore(const fs::path& file) {
  Store st;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return st;
  }
  auto text = [&](const char* sql) -> std::optional<std::string> {
    sqlite3_stmt* s = nullptr;
    std::optional<std::string> out;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW &&
        sqlite3_column_text(s, 0))
      out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
    return out;
  };
  st.intact = text("PRAGMA integrity_check") == "ok";
  st.myData = text("SELECT value FROM prefs WHERE key = 'MyData'");
  st.inventory = text("SELECT value FROM prefs WHERE key = 'INVENTORY'");
  sqlite3_close(db);
  return st;
}

class KillLoop : public ProgramTest {};

TEST_F(KillLoop, KilledAndTerminatedRunsNeverLoseTheStoreOrGoBackwards) {
  std::mt19937 rng(20240501);
  std::vector<int> signals(kKills, SIGKILL);
  signals.insert(signals.end(), kTerms, SIGTERM);
  std::shuffle(signals.begin(), signals.end(), rng);
  std::uniform_int_distribution<int> startUpUs(0, 20'000), frame(0, kLastFrame), share(1, kStartUpShare);

  int corrupt = 0, fallBacks = 0, kills = 0, terms = 0, killsLosingCoins = 0;
  long long coinsLost = 0, coinsEarned = 0;
  int lastCoin = 0, lastBestWave = 0;
  const fs::path data = dir / "data";
  for (std::size_t i = 0; i < signals.size(); ++i) {
    SCOPED_TRACE("run " + std::to_string(i));
    const fs::path dump = dir / ("dump" + std::to_string(i) + ".jsonl");
    const pid_t pid = Start({"--headless", "--scene", "play", "--autoplay", "--seed", std::to_string(i), "--data-dir",
                             data.string(), "--dump-state", dump.string(), "--dump-every", "5"});
    ASSERT_GT(pid, 0);
    if (share(rng) == 1) {
      ::usleep(static_cast<useconds_t>(startUpUs(rng)));
    } else {
      const int at = frame(rng);
      DumpFollower follow(dump);
      const auto deadline = std::chrono::steady_clock::now() + kRunDeadline;
      while (follow.LastFrame() < at && std::chrono::steady_clock::now() < deadline) ::usleep(1'000);
      EXPECT_GE(follow.LastFrame(), at) << "the run reached its frame";
    }
    ::kill(pid, signals[i]);
    const Result r = Wait(pid);
    (signals[i] == SIGKILL ? kills : terms) += 1;
    for (const std::string& line : Lines(r.err))
      if (line.find("last good") != std::string::npos || line.find("first-run") != std::string::npos ||
          line.find("could not be read") != std::string::npos || line.find("broken") != std::string::npos ||
          line.find("kept under") != std::string::npos)
        ++fallBacks;

    if (!fs::exists(data / "prefs.db")) continue;  // killed before the store was made
    const Store st = ReadStore(data / "prefs.db");
    if (!st.intact) ++corrupt;
    EXPECT_TRUE(st.intact);
    if (!st.myData) continue;  // killed before the first save
    std::vector<std::string> repairs;
    const auto saved = MyData::FromBase64(*st.myData, nullptr, &repairs);
    ASSERT_TRUE(saved.has_value()) << "the record decodes";
    EXPECT_TRUE(repairs.empty()) << repairs.front();
    if (st.inventory) {
      std::vector<std::string> invRepairs;
      EXPECT_TRUE(MyInventoryData::FromJson(*st.inventory, nullptr, &invRepairs).has_value());
      EXPECT_TRUE(invRepairs.empty());
    }
    EXPECT_GE(saved->coin, lastCoin) << "coins never go backwards";
    EXPECT_GE(saved->myBestWave, lastBestWave) << "the best wave never goes backwards";
    coinsEarned += saved->coin - lastCoin;

    const auto lines = Lines(ReadAll(dump));
    const json last = lines.empty() ? json() : json::parse(lines.back(), nullptr, false);
    if (last.is_object() && last["balances"].is_object()) {
      const int shown = last["balances"]["coin"].get<int>();
      if (signals[i] == SIGTERM) {
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(saved->coin, shown) << "after SIGTERM the store holds the last dump";
        EXPECT_EQ(saved->crystal, last["balances"]["diamond"].get<int>());
      } else if (shown > saved->coin) {
        ++killsLosingCoins;
        coinsLost += shown - saved->coin;
      }
    }
    lastCoin = saved->coin;
    lastBestWave = saved->myBestWave;
  }
  EXPECT_EQ(corrupt, 0);
  EXPECT_EQ(fallBacks, 0);
  EXPECT_GT(coinsEarned, 0) << "the runs played";
  std::printf(
      "kill loop: %d SIGKILL, %d SIGTERM, %d corrupt stores, %d fall-backs, %lld coins earned, %lld coins "
      "lost (shown in the last dump line before a SIGKILL but not stored) in %d kills\n",
      kills, terms, corrupt, fallBacks, coinsEarned, coinsLost, killsLosingCoins);
}

}  // namespace
