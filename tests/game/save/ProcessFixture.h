#pragma once
// A game process in miniature: a preference store in a scratch folder that outlives "restarts", an
// Engine, a fixed local clock, and the debug log's lines collected for assertions. A fixture adds
// what its process holds by extending Boot (after the store and the engine) and Shutdown (before
// them).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/LocalDateTime.h"
#include "engine/prefs/PlayerPrefs.h"

namespace process_test {

namespace fs = std::filesystem;

class ProcessTest : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60.0;
  static inline const eng::LocalDateTime kNow = eng::LocalDateTime::FromUtc(2024, 5, 1, 12, 0, 0);

  // The scratch folder is "stormfang-<folder>-XXXXXX" in the temporary directory.
  explicit ProcessTest(std::string folder) : folder_(std::move(folder)) {}

  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / ("stormfang-" + folder_ + "-XXXXXX")).string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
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

  // Starts the process: opens the store and creates the engine.
  virtual void Boot() {
    ASSERT_TRUE(eng::PlayerPrefs::Open(dir));
    engine.emplace();
  }
  // Quits cleanly: the engine goes (with every singleton) and the store is written and closed.
  virtual void Shutdown() {
    engine.reset();
    eng::SceneManager::ClearScenes();
    eng::PlayerPrefs::Close();
  }
  void Restart() {
    Shutdown();
    Boot();
  }
  void Frames(int n, double dt = kDt) {
    for (int i = 0; i < n; ++i) engine->Tick(dt);
  }

  struct LogLine {
    eng::ELogLevel level;
    std::string text;
  };

  fs::path dir;
  std::optional<eng::Engine> engine;
  std::vector<LogLine> log;

 private:
  std::string folder_;
  eng::Event<eng::ELogLevel, const std::string&>::Token logToken_ = 0;
};

}  // namespace process_test
