/*
 * Replays JSON-lines input scripts on a real engine and checks which pointer, control and key
 * events come out, and at which frame. The tests hand a script to the Play helper, which applies
 * it before each Tick and files what Input then reports under that frame's number, so an event a
 * frame early or late fails. The last test leaves the engine out and checks how Parse and Load
 * turn down bad scripts.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/app/ScriptPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

using eng::EPointerPhase;
using eng::Input;
using eng::PointerEvent;
using eng::ScriptPlayer;

namespace {

// Runs `frames` frames the way the main loop does (script first, then the engine's frame) and
// records, per frame, the pointer events and which controls/keys were pressed or released.
struct Played {
  // A frame with nothing to report has no entry, so size() counts the frames with events, and at()
  // throws and fails the test when an expected frame is absent.
  std::map<long long, std::vector<PointerEvent>> pointers;
  std::map<long long, std::vector<std::string>> happened;
};

Played Play(const std::string& script, int frames) {
  eng::Screen::SetSizes(540, 960, 540, 960);
  eng::Engine engine;
  ScriptPlayer player;
  std::string error;
  // EXPECT, because ASSERT returns without a value and does not compile in a function that returns
  // Played; after a bad script the frames still run.
  EXPECT_TRUE(player.Parse(script, error)) << error;
  Played run;
  for (int i = 0; i < frames; ++i) {
    const long long f = eng::Time::FrameCount();
    player.Apply(f);
    engine.Tick(1.0 / 60.0);
    if (!Input::PointerEvents().empty()) run.pointers[f] = Input::PointerEvents();
    // The fixed polling order decides the order of entries within a frame, not the script: attack,
    // jump, then Left.
    for (const char* c : {"attack", "jump"}) {
      if (Input::GetControlDown(c)) run.happened[f].push_back(std::string(c) + " down");
      if (Input::GetControlUp(c)) run.happened[f].push_back(std::string(c) + " up");
    }
    if (Input::GetKeyDown("Left")) run.happened[f].push_back("Left down");
    if (Input::GetKeyUp("Left")) run.happened[f].push_back("Left up");
  }
  return run;
}

}  // namespace

// Script points are read off a screenshot (origin top-left, y down); the input path counts y up.
TEST(ScriptPlayer, TapIsDownAtItsFrameAndUpTheNext) {
  // Without "pointer" a tap belongs to pointer 0; two pointers going down in one frame are
  // reported in script order.
  const Played run = Play(R"({"frame":3,"tap":[621,1800]})"
                          "\n"
                          R"({"frame":3,"tap":[100,200],"pointer":2})",
                          8);
  ASSERT_EQ(run.pointers.size(), 2u);
  const auto& down = run.pointers.at(3);
  ASSERT_EQ(down.size(), 2u);
  EXPECT_EQ(down[0].id, 0);
  EXPECT_EQ(down[0].phase, EPointerPhase::Down);
  // The y axis flips against a height of 2208, not the 960 set in Play: 2208 - 1800 = 408.
  EXPECT_EQ(down[0].position, (eng::Vec2{621, 2208 - 1800}));
  EXPECT_EQ(down[0].frame, 3);
  EXPECT_EQ(down[1].id, 2);
  const auto& up = run.pointers.at(4);
  ASSERT_EQ(up.size(), 2u);
  EXPECT_EQ(up[0].phase, EPointerPhase::Up);
  EXPECT_EQ(up[0].position, (eng::Vec2{621, 2208 - 1800}));
  EXPECT_EQ(up[1].phase, EPointerPhase::Up);
  EXPECT_EQ(up[1].id, 2);
}

TEST(ScriptPlayer, DragMovesEvenlyOverItsFramesAndLiftsOnTheEndPoint) {
  const Played run = Play(R"({"frame":2,"drag":[[100,1000],[500,200]],"frames":4,"pointer":1})", 10);
  ASSERT_EQ(run.pointers.at(2).size(), 1u);
  EXPECT_EQ(run.pointers.at(2)[0].phase, EPointerPhase::Down);
  EXPECT_EQ(run.pointers.at(2)[0].position, (eng::Vec2{100, 2208 - 1000}));
  // Four frames cover 400 in x and 800 in y, so a step is 100 and 200: k = 4 gives x 500 and y
  // 2208 - 1000 + 800 = 2008, the end point.
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    const auto& events = run.pointers.at(2 + k);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].id, 1);
    EXPECT_EQ(events[0].phase, EPointerPhase::Move);
    EXPECT_NEAR(events[0].position.x, 100.f + 100.f * k, 1e-3f);
    EXPECT_NEAR(events[0].position.y, 2208.f - 1000.f + 200.f * k, 1e-3f);  // up the screenshot
    EXPECT_NEAR(events[0].delta.x, 100.f, 1e-3f);
  }
  // The last move and the lift share frame 2 + 4 = 6, move first.
  ASSERT_EQ(run.pointers.at(6).size(), 2u);
  EXPECT_EQ(run.pointers.at(6)[1].phase, EPointerPhase::Up);
  EXPECT_EQ(run.pointers.at(6)[1].position, (eng::Vec2{500, 2208 - 200}));
  EXPECT_EQ(run.pointers.size(), 5u);  // frames 2..6 and nothing after
}

TEST(ScriptPlayer, ControlsAndKeysChangeAtTheirFrames) {
  // The lines are out of frame order and one is blank; neither may matter.
  const Played run = Play(
      "{\"frame\":1,\"down\":\"attack\"}\n"
      "\n"
      "{\"frame\":4,\"up\":\"attack\"}\n"
      "{\"frame\":2,\"key\":\"Left\"}\n"
      "{\"frame\":5,\"keyup\":\"Left\"}\n"
      "{\"frame\":5,\"down\":\"jump\"}\n",
      8);
  // Comparing the whole map also proves that a held control reports nothing in between, such as
  // attack at frame 3.
  const std::map<long long, std::vector<std::string>> expected{
      {1, {"attack down"}}, {2, {"Left down"}}, {4, {"attack up"}}, {5, {"jump down", "Left up"}}};
  EXPECT_EQ(run.happened, expected);
}

TEST(ScriptPlayer, BadLinesAreRejectedWithTheirLineNumber) {
  struct Case {
    const char* text;
    const char* error;
    ScriptPlayer::Limits limits = {};
  };
  // A run of 100 frames has frames 0 to 99; the empty second member leaves control names
  // unchecked.
  const ScriptPlayer::Limits run100{100, {}};
  const ScriptPlayer::Limits playControls{std::nullopt, [](std::string_view n) { return n == "attack"; }};
  // Some of these values change meaning when converted carelessly: cut to 32 bits, 4294967297 is 1
  // and 4294967296 is 0, both of which look valid. 9223372036854775807 fits a signed 64-bit
  // integer, but adding the drag's 10 frames would overflow. The drag from 90 over 10 frames ends
  // at 100, one past the last frame of the run.
  const Case cases[] = {
      {"{\"frame\":1,\"down\":\"attack\"}\nnot json", "line 2: not a JSON object"},
      {"{\"down\":\"attack\"}", "line 1: needs \"frame\""},
      {"{\"frame\":-2,\"down\":\"attack\"}", "line 1: needs \"frame\""},
      {"{\"frame\":1.5,\"down\":\"attack\"}", "line 1: needs \"frame\""},
      {"{\"frame\":1}", "line 1: needs exactly one of"},
      {"{\"frame\":1,\"down\":\"a\",\"tap\":[1,2]}", "line 1: needs exactly one of"},
      {"{\"frame\":1,\"tap\":[1]}", "line 1: \"tap\" must be [x, y]"},
      {"{\"frame\":1,\"drag\":[[1,2]]}", "line 1: \"drag\" must be"},
      {"{\"frame\":1,\"drag\":[[1,2],[3,4]],\"frames\":0}", "line 1: \"frames\" must be"},
      {"{\"frame\":1,\"key\":\"NoSuchKey\"}", "line 1: unknown key"},
      {"{\"frame\":1,\"tap\":[1,2],\"pointer\":-1}", "line 1: \"pointer\" must be"},
      {"[1,2]", "line 1: not a JSON object"},
      // Numbers past their range are refused, never truncated or expanded.
      {"{\"frame\":1,\"drag\":[[1,2],[3,4]],\"frames\":1000000000}", "line 1: \"frames\" must be"},
      {"{\"frame\":1,\"drag\":[[1,2],[3,4]],\"frames\":4294967297}", "line 1: \"frames\" must be"},
      {"{\"frame\":9223372036854775807,\"drag\":[[1,2],[3,4]],\"frames\":10}", "line 1: needs \"frame\""},
      {"{\"frame\":18446744073709551615,\"down\":\"attack\"}", "line 1: needs \"frame\""},
      {"{\"frame\":1,\"tap\":[1,2],\"pointer\":4294967296}", "line 1: \"pointer\" must be"},
      {"{\"frame\":1,\"tap\":[1,2],\"pointer\":100}", "line 1: \"pointer\" must be"},
      // What the run never reaches.
      {"{\"frame\":99,\"down\":\"attack\"}\n{\"frame\":100,\"up\":\"attack\"}", "line 2: frame 100 is never reached",
       run100},
      {"{\"frame\":90,\"drag\":[[1,2],[3,4]],\"frames\":10}", "line 1: the drag ends at frame 100", run100},
      // Names the program does not declare.
      {"{\"frame\":1,\"down\":\"attack\"}\n{\"frame\":2,\"up\":\"atack\"}", "line 2: unknown control \"atack\"",
       playControls},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ScriptPlayer p;
    std::string error;
    EXPECT_FALSE(p.Parse(c.text, error, c.limits));
    // rfind from position 0 is a prefix test: the table holds the start of each message.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    // This holds even when an earlier line was valid: one bad line leaves the whole script out.
    EXPECT_TRUE(p.Empty());
  }
  ScriptPlayer p;
  std::string error;
  EXPECT_TRUE(p.Parse("{\"frame\":89,\"drag\":[[1,2],[3,4]],\"frames\":10}\n{\"frame\":99,\"down\":\"attack\"}", error,
                      ScriptPlayer::Limits{100, playControls.isControl}))
      << "the last frame of the run and a declared name are fine: " << error;
  EXPECT_FALSE(p.Load("/nonexistent/script.jsonl", error));
  EXPECT_NE(error.find("cannot read"), std::string::npos);
}
