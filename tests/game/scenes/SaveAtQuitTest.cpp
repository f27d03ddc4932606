// The real program keeps what the player saw: an autoplay run that ends at --frames or on SIGTERM
// leaves in the store the balances of its last state-dump line.
#include <signal.h>

#include <nlohmann/json.hpp>

#include "engine/prefs/PlayerPrefs.h"
#include "game/save/MyData.h"
#include "tests/support/ProgramTest.h"

namespace {
using namespace program_test;
using nlohmann::json;

class SaveAtQuit : public ProgramTest {
 protected:
  std::vector<std::string> Args() {
    return {"--headless",   "--scene",    "play",         "--autoplay", "--data-dir", (dir / "data").string(),
            "--dump-state", "dump.jsonl", "--dump-every", "30"};
  }
  json LastDump() {
    const auto lines = Lines(ReadAll(dir / "dump.jsonl"));
    return lines.empty() ? json() : json::parse(lines.back(), nullptr, false);
  }
  MyData Stored() {
    EXPECT_TRUE(eng::PlayerPrefs::Open(dir / "data"));
    auto d = MyData::FromBase64(eng::PlayerPrefs::GetString("MyData"));
    eng::PlayerPrefs::Close();
    EXPECT_TRUE(d) << "no readable record in the store";
    return d.value_or(MyData{});
  }
  void ExpectStoreMatchesDump() {
    const json last = LastDump();
    ASSERT_TRUE(last.is_object());
    const MyData d = Stored();
    EXPECT_GT(d.coin, 0) << "the run earned coins";
    EXPECT_EQ(d.coin, last["balances"]["coin"].get<int>());
    EXPECT_EQ(d.crystal, last["balances"]["diamond"].get<int>());
  }
};

TEST_F(SaveAtQuit, TheEndOfFramesKeepsTheCoinsOfTheRun) {
  auto args = Args();
  args.insert(args.end(), {"--frames", "700"});
  const Result r = Exec(args);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ExpectStoreMatchesDump();
}

TEST_F(SaveAtQuit, TerminationKeepsTheCoinsOfTheRun) {
  const pid_t pid = Start(Args());
  ASSERT_GT(pid, 0);
  // Stop it mid-run, once floors have paid.
  for (int i = 0; i < 2000; ++i) {
    const json last = LastDump();
    if (last.is_object() && last["balances"]["coin"].get<int>() > 0) break;
    ::usleep(5'000);
  }
  ::kill(pid, SIGTERM);
  const Result r = Wait(pid);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ExpectStoreMatchesDump();
}

}  // namespace
