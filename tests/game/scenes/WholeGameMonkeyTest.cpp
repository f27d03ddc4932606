// The whole-game monkey: from boot, ten minutes of game frames of random input through the
// player's path (a named control of whatever screen shows, a tap or a drag anywhere) through the
// lobby, its popups and runs, with no error line in the debug log. Built into the test program, it
// also runs under the sanitizers (ctest label "long").
#include <random>
#include <set>

#include "engine/app/StateDump.h"
#include "engine/platform/OS.h"
#include "tests/game/ui/LobbyFixture.h"

namespace lobby_test {
namespace {

constexpr int kFrames = 10 * 60 * 60;  // ten minutes at the fixed 60 frames a second
constexpr int kDumpEvery = 600;        // frames between two reads of the logged errors

class LongWholeGameMonkey : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    // Outside links are "opened" here: the monkey presses them too.
    eng::OS::SetSpawnerForTests([this](const std::vector<std::string>&) {
      ++linksOpened;
      return true;
    });
    eng::StateDump::Reset();
    eng::StateDump::StartInMemory();
  }
  void TearDown() override {
    eng::StateDump::Stop();
    eng::StateDump::Reset();
    eng::OS::SetSpawnerForTests(nullptr);
    LobbyTest::TearDown();
  }
  // Fails the test for every error line logged since the last look.
  void ExpectNoErrorLines() {
    const nlohmann::json line = eng::StateDump::Line();
    for (const auto& e : line["events"])
      if (e.value("type", "") == "log") ADD_FAILURE() << "frame " << frame << ": " << e.dump();
  }
  void Step(int n) {
    for (int i = 0; i < n; ++i, ++frame) {
      Frames(1);
      scenes.insert(SceneName());
      if (frame % kDumpEvery == 0) ExpectNoErrorLines();
    }
  }

  int frame = 0;
  int linksOpened = 0;
  std::set<std::string> scenes;
};

TEST_F(LongWholeGameMonkey, TenMinutesOfRandomControlsTapsAndDragsThroughLobbyAndPlayLogNoError) {
  Launch("boot");
  std::mt19937 rng(20);
  std::uniform_real_distribution<float> x(0, 1242), y(0, 2208);
  std::uniform_int_distribution<int> pick(0, 99), wait(1, 12), dragFrames(2, 15);
  int presses = 0, taps = 0, drags = 0;
  while (frame < kFrames) {
    const int roll = pick(rng);
    if (roll < 55) {
      // A control of what shows now (the registered ones are the ones a finger can reach).
      const std::vector<std::string> names = eng::Input::ControlNames();
      if (!names.empty()) {
        const std::string& name = names[std::uniform_int_distribution<std::size_t>(0, names.size() - 1)(rng)];
        eng::Input::SetControl(name, true);
        Step(wait(rng) % 3 + 1);
        eng::Input::SetControl(name, false);
        ++presses;
      }
    } else if (roll < 85) {
      const eng::Vec2 at{x(rng), y(rng)};
      eng::Input::InjectPointer(0, eng::EPointerPhase::Down, at);
      Step(1);
      eng::Input::InjectPointer(0, eng::EPointerPhase::Up, at);
      ++taps;
    } else {
      const eng::Vec2 from{x(rng), y(rng)}, to{x(rng), y(rng)};
      const int n = dragFrames(rng);
      eng::Input::InjectPointer(0, eng::EPointerPhase::Down, from);
      for (int k = 1; k <= n; ++k) {
        Step(1);
        eng::Input::InjectPointer(0, eng::EPointerPhase::Move,
                                  eng::Vec2::Lerp(from, to, static_cast<float>(k) / static_cast<float>(n)));
      }
      Step(1);
      eng::Input::InjectPointer(0, eng::EPointerPhase::Up, to);
      ++drags;
    }
    Step(wait(rng));
  }
  ExpectNoErrorLines();
  EXPECT_TRUE(scenes.contains("MainUI")) << "the monkey reached the lobby";
  EXPECT_TRUE(scenes.contains("Play")) << "the monkey started a run";
  std::printf("monkey: %d frames, %d presses, %d taps, %d drags, %d links, scenes:", frame, presses, taps, drags,
              linksOpened);
  for (const std::string& s : scenes) std::printf(" %s", s.c_str());
  std::printf("\n");
}

}  // namespace
}  // namespace lobby_test
