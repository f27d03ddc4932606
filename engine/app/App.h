#pragma once
// The program's shell: the command line, the main loop, the headless driver, screenshots, input
// scripts and the state dump.
//
// Options (the game adds its own through AddOptions before Run):
//   --headless               no window and no display; real time advances by --fixed-dt a frame
//   --frames N               stop after N frames (frames 0..N-1 run)
//   --fixed-dt S             real seconds per frame (headless default 1/60; a windowed run
//                            measures real time unless given)
//   --seed N                 Random::InitState(N); default 0 headless, time-based otherwise
//   --data-dir DIR           folder of the preference store (default PlayerPrefs::DefaultDataDir(); a
//                            headless run without it uses a throw-away folder, removed at exit)
//   --size WxH               window or off-screen size in pixels (default 540x960)
//   --screenshot F:FILE.png  draws frame F (Time::FrameCount() of that frame) into FILE.png,
//                            headless too; repeatable
//   --script FILE            input script (ScriptPlayer.h)
//   --dump-state FILE        state dump (StateDump.h), a line every --dump-every frames (default
//                            60; frames 0, N, 2N, ...) and one at exit
//   --verbose                information lines of the debug log on stderr in headless runs too
//
// Exit codes: 0 after a normal end (frames done, window closed, a quit requested by the game);
// 2 with one line on stderr ("stormfang: ...") for bad arguments, an unreadable script, an
// unwritable dump or screenshot file, no display to open a window on (without --headless), or an
// error the game reports through Fail(). Headless runs print only warnings and errors of the debug log (unless
// --verbose), so an exit-2 run prints its one line alone.
//
// Headless runs are a pure function of the seed and the inputs: fixed real dt, LocalDateTime on
// the engine clock from LocalDateTime::HeadlessStart(), no window, no audio device.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace eng {

struct ScreenshotRequest {
  long long frame = 0;
  std::filesystem::path file;
};

struct AppOptions {
  bool headless = false;
  std::optional<long long> frames;  // none: run until quit
  double fixedDt = 0;               // 0: measured real time
  std::optional<std::uint32_t> seed;
  std::filesystem::path dataDir;  // empty: a throw-away store (headless runs without --data-dir)
  int width = 540;
  int height = 960;
  std::vector<ScreenshotRequest> screenshots;  // sorted by frame
  std::filesystem::path script;
  std::filesystem::path dumpState;
  int dumpEvery = 60;
  bool verbose = false;
};

class App {
 public:
  static constexpr double kDefaultFixedDt = 1.0 / 60.0;

  // Adds game options to the parser (called before parsing, in the order added).
  static void AddOptions(std::function<void(CLI::App&)> add);
  // Forgets the added options and control names (tests that run Run more than once).
  static void ClearOptions();
  // Declares named controls a script may press (ScriptPlayer); once any are declared, a script
  // naming another is refused.
  static void AddControlNames(const std::vector<std::string>& names);
  // Runs the program. `startup` runs once the options are parsed and the engine, the preference
  // store, the clock and the window exist: it registers the scenes, loads content and loads the
  // first scene (it may call Fail). Returns the exit code.
  static int Run(int argc, char** argv, const std::function<void()>& startup);

  // Ends the run with exit code 2 and `message` as the one line on stderr (the first call wins).
  // The current frame finishes; no further frame runs.
  static void Fail(std::string message);
  static bool Failed();
  // Ends the run normally after the current frame (Escape at the lobby, a quit button).
  static void Quit();
  // The parsed options (defaults before Run).
  static const AppOptions& Options();

  // Parses "WxH" (each 16..8192). False when malformed.
  static bool ParseSize(const std::string& text, int& w, int& h);
  // Parses "FRAME:FILE.png" (frame >= 0, a .png name). False with `error` when malformed.
  static bool ParseScreenshot(const std::string& text, ScreenshotRequest& out, std::string& error);
};

}  // namespace eng
