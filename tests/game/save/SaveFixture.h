#pragma once
// A game process in miniature for save-state tests: a preference store in a scratch folder that
// outlives "restarts", an Engine, the weapon and costume tables on a DataManager, a fixed local
// clock, and the debug log's lines collected for assertions.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/LocalDateTime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/content/DataManager.h"

namespace save_test {

namespace fs = std::filesystem;
using eng::PlayerPrefs;

class SaveTest : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60.0;

  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "stormfang-save-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    tables = Tables();
    logToken_ = eng::Log::OnLine().Subscribe([this](eng::ELogLevel level, const std::string& text) {
      log.push_back({level, text});
    });
    eng::LocalDateTime::SetNowForTests(kNow);
    Boot();
  }
  void TearDown() override {
    Shutdown();
    eng::LocalDateTime::SetNowForTests(std::nullopt);
    eng::Log::OnLine().Unsubscribe(logToken_);
    eng::Time::SetTimeScale(1);
    fs::remove_all(dir);
  }

  // Starts the process: opens the store, creates the engine and the DataManager of `tables`.
  void Boot() {
    ASSERT_TRUE(PlayerPrefs::Open(dir));
    engine.emplace();
    eng::GameObject::Create("DataManager")->AddComponent<DataManager>(tables);
  }
  // Quits cleanly: the engine goes (with every singleton) and the store is written and closed.
  void Shutdown() {
    engine.reset();
    eng::SceneManager::ClearScenes();
    PlayerPrefs::Close();
  }
  void Restart() {
    Shutdown();
    Boot();
  }
  void Frames(int n, double dt = kDt) {
    for (int i = 0; i < n; ++i) engine->Tick(dt);
  }

  // The text committed under `key` in the store file, read through a second connection: what a
  // process killed now would find at its next start. nullopt when the key is not on the disk.
  std::optional<std::string> OnDisk(const std::string& key) const {
    sqlite3* db = nullptr;
    std::optional<std::string> out;
    if (sqlite3_open_v2((dir / "prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* s = nullptr;
      if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &s, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(s) == SQLITE_ROW && sqlite3_column_text(s, 0))
          out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
      }
      sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return out;
  }

  // Runs `sql` on the store file while no process holds it (between Shutdown and Boot): values the
  // store's own API cannot write, such as a NULL.
  void PlantInFile(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "prefs.db").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }

  bool Logged(eng::ELogLevel level, const std::string& text) const {
    for (const auto& l : log)
      if (l.level == level && l.text.find(text) != std::string::npos) return true;
    return false;
  }

  // The shipped content, loaded once.
  static const GameTables& Tables() {
    static const GameTables t = GameTables::Load();
    return t;
  }

  static inline const eng::LocalDateTime kNow = eng::LocalDateTime::FromUtc(2024, 5, 1, 12, 0, 0);

  struct LogLine {
    eng::ELogLevel level;
    std::string text;
  };

  fs::path dir;
  GameTables tables;  // what the next Boot hands to the DataManager
  std::optional<eng::Engine> engine;
  std::vector<LogLine> log;

 private:
  eng::Event<eng::ELogLevel, const std::string&>::Token logToken_ = 0;
};

}  // namespace save_test
