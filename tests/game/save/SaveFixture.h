#pragma once
// A game process in miniature for save-state tests (ProcessTest) with the weapon and costume tables
// on a DataManager.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/content/DataManager.h"
#include "tests/game/save/ProcessFixture.h"

namespace save_test {

namespace fs = std::filesystem;
using eng::PlayerPrefs;

class SaveTest : public process_test::ProcessTest {
 protected:
  SaveTest() : ProcessTest("save") {}

  void SetUp() override {
    tables = Tables();
    ProcessTest::SetUp();
  }
  // The store and the engine, then the DataManager of `tables`.
  void Boot() override {
    ProcessTest::Boot();
    if (HasFatalFailure()) return;
    eng::GameObject::Create("DataManager")->AddComponent<DataManager>(tables);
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

  GameTables tables;  // what the next Boot hands to the DataManager
};

}  // namespace save_test
