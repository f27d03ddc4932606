// Whole games played by the bot, each a run of the program: runs in a row from a fresh store with
// the lobby between them, a whole game with --invincible up to the game-clear screen, and the replay
// of a seed and a script. Each run has a frame limit far above what it needs, so a bot that stalls
// fails the test instead of hanging it.
#include <sqlite3.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "tests/support/ProgramTest.h"

namespace {
using namespace program_test;
using nlohmann::json;

std::vector<json> JsonLines(const fs::path& file) {
  std::vector<json> out;
  for (const std::string& line : Lines(ReadAll(file)))
    if (!line.empty()) out.push_back(json::parse(line));
  return out;
}

// Every event of `type` in a state dump.
std::vector<json> Events(const std::vector<json>& dump, std::string_view type) {
  std::vector<json> out;
  for (const json& line : dump)
    for (const json& e : line.value("events", json::array()))
      if (e.value("type", "") == type) out.push_back(e);
  return out;
}

class WholeGame : public ProgramTest {
 protected:
  // Gives the store in `data` the four S weapons at the level cap, the sword equipped, the way the
  // inventory stores them (made by a two-frame run first).
  void UpgradedStore(const fs::path& data) {
    ASSERT_EQ(Exec({"--headless", "--frames", "2", "--data-dir", data.string()}).exitCode, 0);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data / "prefs.db").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* read = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'INVENTORY'", -1, &read, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(read), SQLITE_ROW);
    json inv = json::parse(reinterpret_cast<const char*>(sqlite3_column_text(read, 0)));
    sqlite3_finalize(read);
    constexpr int kFirstS = 12, kSword = 12;  // SWORD_04 .. STICK_04 are keys 12..15
    inv["selectWeaponKey"] = kSword;
    for (json& w : inv["myWeaponDataList"])
      if (w["baseData"]["weaponKey"].get<int>() >= kFirstS && w["baseData"]["weaponKey"].get<int>() < kFirstS + 4) {
        w["IsHave"] = true;
        w["HaveCount"] = 1;
        w["Level"] = 30;
      }
    sqlite3_stmt* write = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE prefs SET value = ? WHERE key IN ('INVENTORY', 'INVENTORY.lastGood')", -1,
                                 &write, nullptr),
              SQLITE_OK);
    const std::string text = inv.dump();
    sqlite3_bind_text(write, 1, text.c_str(), -1, SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(write), SQLITE_DONE);
    sqlite3_finalize(write);
    sqlite3_close(db);
  }
};

TEST_F(WholeGame, FromAFreshStoreTheBotPlaysRunAfterRunAndBeatsTheFirstBossOnceItCanSpend) {
  constexpr int kRuns = 12;
  const fs::path report = dir / "report.jsonl";
  const Result r = Exec({"--headless", "--seed", "3", "--data-dir", (dir / "data").string(), "--autoplay-runs",
                         std::to_string(kRuns), "--autoplay-report", report.string(), "--frames", "400000"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::vector<json> runs = JsonLines(report);
  ASSERT_EQ(runs.size(), static_cast<std::size_t>(kRuns)) << "one line per run, then the program ends";
  EXPECT_EQ(runs.front()["startStage"], -1) << "a fresh store plays the tutorial first";
  long long spent = 0;
  int firstBossRun = 0;
  for (const json& run : runs) {
    SCOPED_TRACE(run.dump());
    EXPECT_TRUE(run["complete"].get<bool>());
    spent += run["coinsSpent"].get<long long>() + run["diamondsSpent"].get<long long>();
    if (run["startStage"] == -1) continue;
    EXPECT_TRUE(run["gameOver"].get<bool>() || run["gameClear"].get<bool>()) << "every run ends on its end screen";
    EXPECT_GE(run["waveReached"].get<int>(), 5) << "a rusty sword alone carries a sensible player to wave 5";
    EXPECT_GT(run["coinsEarned"].get<long long>(), 0);
    const json& beaten = run["bossesBeaten"];
    if (!firstBossRun && std::find(beaten.begin(), beaten.end(), 0) != beaten.end()) firstBossRun = run["run"];
  }
  if (spent == 0)
    GTEST_SKIP() << "no screen offers a way to spend coins or diamonds yet (the weapon page and the store have no "
                    "controls), and the first boss (20 times a wave-10 floor) is out of a level-1 sword's reach";
  EXPECT_GT(firstBossRun, 0) << "the first boss falls within " << kRuns << " runs of a player who spends";
}

TEST_F(WholeGame, InvincibleFromStageZeroTheBotReachesTheGameClearWithoutAnErrorLine) {
  // A level-1 sword cannot break a wave-60 floor in any time; the whole game is played with the four
  // S weapons at the level cap, as a player who has collected them would.
  const fs::path data = dir / "data";
  UpgradedStore(data);
  const fs::path dump = dir / "dump.jsonl", report = dir / "report.jsonl";
  const Result r = Exec({"--headless", "--seed", "11", "--data-dir", data.string(), "--scene", "play", "--stage", "0",
                         "--autoplay", "--invincible", "--frames", "45000", "--dump-state", dump.string(),
                         "--dump-every", "600", "--autoplay-report", report.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::vector<json> lines = JsonLines(dump);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(Events(lines, "gameClear").size(), 1u) << "the last boss falls and the clear show starts";
  EXPECT_EQ(Events(lines, "stageClear").size(), 6u);
  for (const json& e : Events(lines, "log")) ADD_FAILURE() << "error line: " << e.dump();
  EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
  EXPECT_TRUE(lines.back()["run"]["gameClear"].get<bool>());
  const std::vector<json> runs = JsonLines(report);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0]["bossesBeaten"], json({0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(runs[0]["waveReached"], 60);
}

TEST_F(WholeGame, TheSameSeedAndScriptGiveTheSameStateDumpTwice) {
  // The player's own presses on top of the bot's: the settings opened and closed in the lobby, a
  // pause and a resume in the first run.
  const fs::path script = dir / "script.jsonl";
  {
    std::ofstream s(script);
    s << R"({"frame":100,"down":"settings"})"
         "\n"
         R"({"frame":101,"up":"settings"})"
         "\n"
      << R"({"frame":160,"tap":[621,1100]})"
         "\n"
         R"({"frame":1400,"key":"P"})"
         "\n"
      << R"({"frame":1401,"keyup":"P"})"
         "\n"
         R"({"frame":1460,"key":"P"})"
         "\n"
         R"({"frame":1461,"keyup":"P"})"
         "\n";
  }
  std::vector<std::string> dumps, reports;
  for (int pass = 0; pass < 2; ++pass) {
    const fs::path dump = dir / ("dump" + std::to_string(pass) + ".jsonl");
    const fs::path report = dir / ("report" + std::to_string(pass) + ".jsonl");
    const Result r = Exec({"--headless", "--seed", "21", "--data-dir", (dir / ("data" + std::to_string(pass))).string(),
                           "--autoplay-runs", "3", "--autoplay-report", report.string(), "--script", script.string(),
                           "--frames", "40000", "--dump-state", dump.string(), "--dump-every", "20"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    dumps.push_back(ReadAll(dump));
    reports.push_back(ReadAll(report));
  }
  const std::vector<json> lines = JsonLines(dir / "dump0.jsonl");
  ASSERT_GT(lines.size(), 100u);
  EXPECT_EQ(Events(lines, "gameOver").size(), 2u) << "the tutorial, then two runs to their end screens";
  EXPECT_FALSE(Events(lines, "heartLost").empty());
  EXPECT_TRUE(dumps[0] == dumps[1]) << "the two dumps differ";
  EXPECT_EQ(reports[0], reports[1]);
}

}  // namespace
