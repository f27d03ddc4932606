/*
 * Checks the JSON line that StateDump builds about a running engine: fixed fields, fields the game
 * adds as functions, and events. The dump is static state, so the fixture resets it around each
 * test. A test starts it in memory, ticks the engine or records events, and then calls Line, which
 * reads the fields and hands out the events collected since the last call.
 */
#include <gtest/gtest.h>

#include "engine/app/StateDump.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

using eng::StateDump;
using nlohmann::json;

namespace {

class StateDumpTest : public ::testing::Test {
 protected:
  void SetUp() override { StateDump::Reset(); }
  void TearDown() override {
    StateDump::Reset();
    eng::SceneManager::ClearScenes();
  }
  eng::Engine engine;
};

}  // namespace

TEST_F(StateDumpTest, LineHoldsTheFixedFieldsThenGameFieldsAndTheEventsSinceTheLastLine) {
  eng::SceneManager::AddScene(0, "Probe", [] {});
  eng::SceneManager::LoadSceneImmediate(0);
  EXPECT_FALSE(StateDump::AddField("frame", [] { return json(1); }));  // fixed fields cannot be replaced
  StateDump::StartInMemory();
  int wave = 3;
  // The function keeps a reference to wave and runs again for each Line, so wave must outlive the
  // last Line call.
  ASSERT_TRUE(StateDump::AddField("run", [&] {
    return json{{"wave", wave}, {"score", "123456789012345678901234567890"}};
  }));

  // Frames 0 to 29 run at full speed and frame 30 at half: time is 0.5 + 0.0083 s, real time 31/60
  // s.
  for (int i = 0; i < 30; ++i) engine.Tick(1.0 / 60.0);
  eng::Time::SetTimeScale(0.5f);
  engine.Tick(1.0 / 60.0);
  StateDump::Event("spawn", {{"wave", 3}, {"template", "Forest_01"}, {"frame", 999}});
  eng::Log::Error("floor missing under the hero");
  eng::Log::Warn("only a warning");

  const json line = StateDump::Line();
  EXPECT_EQ(line["frame"], 30);
  EXPECT_NEAR(line["time"].get<double>(), 30 / 60.0 + 0.5 / 60.0, 1e-5);
  EXPECT_NEAR(line["realtime"].get<double>(), 31 / 60.0, 1e-9);
  EXPECT_EQ(line["timeScale"], 0.5);
  EXPECT_EQ(line["scene"], "Probe");
  EXPECT_EQ(line["run"]["wave"], 3);
  EXPECT_EQ(line["run"]["score"], "123456789012345678901234567890");
  // The event's own "frame" of 999 loses to the real frame, and the warning is left out.
  const json expectedEvents = json::parse(R"([
      {"frame":30,"type":"spawn","wave":3,"template":"Forest_01"},
      {"frame":30,"type":"log","level":"error","text":"floor missing under the hero"}])");
  EXPECT_EQ(line["events"], expectedEvents);

  // Events are reported once; fields are read afresh.
  wave = 4;
  const json next = StateDump::Line();
  EXPECT_TRUE(next["events"].empty());
  EXPECT_EQ(next["run"]["wave"], 4);
  eng::Time::SetTimeScale(1.f);
}

TEST_F(StateDumpTest, NothingIsRecordedWhileStoppedAndAFailingFieldIsNull) {
  StateDump::Event("heartLost");
  StateDump::StartInMemory();
  EXPECT_TRUE(StateDump::Line()["events"].empty());
  StateDump::AddField("hero", []() -> json { throw std::runtime_error("no hero"); });
  // The throw is logged as an error while the fields are read, and that log event is already in
  // the same line.
  const json line = StateDump::Line();
  EXPECT_TRUE(line["hero"].is_null());
  ASSERT_EQ(line["events"].size(), 1u);
  EXPECT_EQ(line["events"][0]["type"], "log");
  StateDump::RemoveField("hero");
  EXPECT_FALSE(StateDump::HasField("hero"));
}
