/*
 * Calls App::Run inside the test process, so the tests can read the engine's state after a run
 * ends. The fixture puts the program name, headless mode and a private data folder in front of
 * each test's arguments and passes on a startup callback. Options and scenes are registered before
 * Run and outlive it, so they are cleared after each test. The tests cover option parsing and how
 * App::Fail ends a run.
 */
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "engine/app/App.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

using eng::App;

namespace {

class AppRun : public ::testing::Test {
 protected:
  // The process id keeps test programs running side by side out of each other's folder; the
  // removal clears what an earlier process with the same id may have left.
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("stormfang-apprun-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
  }
  // A registered option callback may hold references to a test's local variables, so it must not
  // survive into the next test.
  void TearDown() override {
    App::ClearOptions();
    eng::SceneManager::ClearScenes();
    std::filesystem::remove_all(dir);
  }
  int Run(std::vector<std::string> args, const std::function<void()>& startup) {
    args.insert(args.begin(), {"stormfang", "--headless", "--data-dir", dir.string()});
    // The pointers lead into the strings of args, so they are collected only after the insert,
    // which moves those strings.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return App::Run(static_cast<int>(argv.size()), argv.data(), startup);
  }
  std::filesystem::path dir;
};

// Counts its frames and reports a content error on frame `failAt`.
class FailsLater : public eng::Behaviour {
 public:
  int failAt = 3;
  static inline int updates = 0;
  void Update() override {
    ++updates;
    if (eng::Time::FrameCount() == failAt)
      App::Fail("content/weapons.json: weapons[3] (STICK_01): unknown ESkill member \"SPELL\"");
  }
};

}  // namespace

TEST_F(AppRun, GameOptionsAreParsedWithTheEngineOnes) {
  int stage = -7;
  App::AddOptions([&](CLI::App& cli) { cli.add_option("--stage", stage, "start point"); });
  int seen = -100;
  // The callback copies stage when it runs, so seeing 3 proves that options are parsed before
  // startup.
  EXPECT_EQ(Run({"--frames", "2", "--stage", "3"}, [&] { seen = stage; }), 0);
  EXPECT_EQ(seen, 3);
  EXPECT_EQ(App::Options().frames, 2);
  EXPECT_DOUBLE_EQ(App::Options().fixedDt, 1.0 / 60.0);
  EXPECT_EQ(eng::Time::FrameCount(), 2);

  testing::internal::CaptureStderr();
  EXPECT_EQ(Run({"--frames", "2", "--stage", "three"}, [] { ADD_FAILURE() << "started despite a bad option"; }), 2);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("--stage"), std::string::npos) << err;
}

// Covers a failure during startup, where no frame runs, and one during a frame. The line break in
// the first message must come out as a space to keep the report on one line.
TEST_F(AppRun, FailEndsTheRunAfterTheCurrentFrameWithExitTwoAndOneLine) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(Run({"--frames", "100"}, [] { App::Fail("content/pets.json: broken\nsecond part"); }), 2);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "stormfang: content/pets.json: broken second part\n");
  EXPECT_EQ(eng::Time::FrameCount(), 0);  // failed at start-up: no frame ran

  // The counter is static and outlives the objects, so it is reset before the run that is
  // measured.
  FailsLater::updates = 0;
  eng::SceneManager::AddScene(0, "Probe", [] { eng::GameObject::Create("probe")->AddComponent<FailsLater>(); });
  testing::internal::CaptureStderr();
  EXPECT_EQ(Run({"--frames", "100"}, [] { eng::SceneManager::LoadSceneImmediate(0); }), 2);
  err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(FailsLater::updates, 4);  // frames 0..3
  EXPECT_EQ(err, "stormfang: content/weapons.json: weapons[3] (STICK_01): unknown ESkill member \"SPELL\"\n");
}
