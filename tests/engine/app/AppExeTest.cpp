// Runs the built program the way tests, bots and CI do: headless, in a temporary folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ProgramTest.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
using namespace program_test;
class AppExe : public ProgramTest {};
}  // namespace

// Each case spoils the command line in one way and must end with code 2 and a single prefixed line
// on the error stream.
TEST_F(AppExe, BadArgumentsAndUnreadableFilesExitTwoWithOneLine) {
  fs::create_directories(dir / "a-folder");
  std::ofstream(dir / "bad.jsonl") << "{\"frame\":1,\"down\":\"attack\"}\n{\"frame\":2,\"tap\":[1]}\n";
  std::ofstream(dir / "unknown.jsonl") << "{\"frame\":1,\"down\":\"attack\"}\n{\"frame\":2,\"down\":\"fire\"}\n";
  // This drag is well formed, but its 20 frames do not fit in the 10-frame run it is paired with
  // below.
  std::ofstream(dir / "long-drag.jsonl") << "{\"frame\":1,\"drag\":[[0,0],[9,9]],\"frames\":20}\n";
  // Runs of 10 frames have frames 0 to 9, so a screenshot at frame 10 comes too late. The bare
  // file names are found because the program runs inside dir.
  const std::vector<std::vector<std::string>> cases = {
      {"--no-such-option"},
      {"--frames", "ten"},
      {"--frames", "-5"},
      {"--fixed-dt", "0"},
      {"--size", "540"},
      {"--size", "0x960"},
      {"--seed", "x"},
      {"--dump-every", "0"},
      {"--screenshot", "60"},
      {"--screenshot", "60:out.jpg"},
      {"--frames", "10", "--screenshot", "10:late.png"},
      {"--script", "missing.jsonl"},
      {"--script", "a-folder"},
      {"--script", "bad.jsonl"},
      {"--script", "unknown.jsonl"},
      {"--frames", "10", "--script", "long-drag.jsonl"},
      {"--dump-state", "no-such-folder/dump.jsonl"},
  };
  // Taken by value because the common options are put in front later; the trace is built before
  // that and shows just the case's own arguments.
  for (auto args : cases) {
    std::string shown;
    for (auto& a : args) shown += a + " ";
    SCOPED_TRACE(shown);
    args.insert(args.begin(), {"--headless", "--data-dir", (dir / "data").string()});
    const Result r = Exec(args);
    EXPECT_EQ(r.exitCode, 2);
    const auto lines = Lines(r.err);
    ASSERT_EQ(lines.size(), 1u) << r.err;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(lines[0].rfind("stormfang: ", 0), 0u) << lines[0];
  }
  // The bad script names its line.
  const Result r = Exec({"--headless", "--data-dir", (dir / "data").string(), "--script", "bad.jsonl"});
  EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
}

TEST_F(AppExe, HeadlessRunDumpsLinesOfTheDocumentedShapeAndEndsCleanly) {
  const Result r = Exec({"--headless", "--frames", "130", "--data-dir", (dir / "data").string(), "--dump-state",
                         "dump.jsonl", "--dump-every", "60", "--seed", "7"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto lines = Lines(ReadAll(dir / "dump.jsonl"));
  ASSERT_EQ(lines.size(), 4u);  // frames 0, 60, 120 and the last frame at exit
  const long long frames[] = {0, 60, 120, 129};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    const json j = json::parse(lines[i]);
    EXPECT_EQ(j["frame"], frames[i]);
    // The clock has already advanced when a frame is dumped: frame 0 reads 1/60 and frame 129
    // reads 130/60. Headless time moves in fixed steps, so the tolerance can be this tight.
    EXPECT_NEAR(j["realtime"].get<double>(), (frames[i] + 1) / 60.0, 1e-9);
    EXPECT_TRUE(j["time"].is_number());
    EXPECT_EQ(j["timeScale"], 1.0);
    EXPECT_TRUE(j["scene"].is_string());
    EXPECT_FALSE(j["scene"].get<std::string>().empty());
    EXPECT_TRUE(j["events"].is_array());
  }
  // The clean quit wrote the preference store.
  EXPECT_TRUE(fs::exists(dir / "data" / "prefs.db"));
}

// Both runs share seed and script but get their own data folders, so nothing the first one saves
// can reach the second. The dumps must then match byte for byte.
TEST_F(AppExe, AHeadlessRunIsAFunctionOfSeedAndScript) {
  std::ofstream(dir / "taps.jsonl")
      << "{\"frame\":20,\"tap\":[621,250]}\n{\"frame\":50,\"drag\":[[200,900],[900,1500]],\"frames\":8}\n";
  auto run = [&](const std::string& name) {
    const Result r = Exec({"--headless", "--frames", "150", "--seed", "5", "--data-dir", (dir / name).string(),
                           "--script", "taps.jsonl", "--dump-state", name + ".jsonl", "--dump-every", "10"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return ReadAll(dir / (name + ".jsonl"));
  };
  const std::string first = run("first"), second = run("second");
  // Every tenth frame up to 140 gives 15 lines, and the line at exit makes 16.
  EXPECT_EQ(Lines(first).size(), 16u);  // frames 0, 10, ..., 140 and 149
  EXPECT_EQ(first, second);
}

// The huge dump interval leaves just two lines to expect. Seeing the first one on disk proves that
// the program is up and running frames before the signal is sent.
TEST_F(AppExe, TerminationEndsARunCleanly) {
  // No --frames: the run goes on until it is told to stop.
  const pid_t pid = Start(
      {"--headless", "--data-dir", (dir / "data").string(), "--dump-state", "dump.jsonl", "--dump-every", "1000000"});
  ASSERT_GT(pid, 0);
  // Wait for the first line (frame 0), then ask it to stop.
  for (int i = 0; i < 1000 && Lines(ReadAll(dir / "dump.jsonl")).empty(); ++i) ::usleep(10'000);
  ::kill(pid, SIGTERM);
  // Exit code 0 shows that the program handled the signal and quit by itself, rather than being
  // killed by it.
  const Result r = Wait(pid);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  const auto lines = Lines(ReadAll(dir / "dump.jsonl"));
  ASSERT_EQ(lines.size(), 2u);  // frame 0 and the line at exit
  EXPECT_GT(json::parse(lines[1])["frame"].get<long long>(), 0);
  EXPECT_TRUE(fs::exists(dir / "data" / "prefs.db"));
}

TEST_F(AppExe, HeadlessScreenshotIsAPngOfTheRequestedSize) {
  const Result r = Exec({"--headless", "--frames", "3", "--data-dir", (dir / "data").string(), "--size", "270x480",
                         "--screenshot", "2:shot.png"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string png = ReadAll(dir / "shot.png");
  // 24 bytes reach to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk type,
  // then 4 each for width and height.
  ASSERT_GE(png.size(), 24u);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  // PNG stores its integers with the high byte first. The casts matter where char is signed: 480
  // is 01 E0, and E0 would otherwise turn negative and spoil the sum.
  auto be32 = [&](std::size_t at) {
    return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
           (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
  };
  EXPECT_EQ(be32(16), 270);  // IHDR width
  EXPECT_EQ(be32(20), 480);  // IHDR height
}
