#include "engine/app/App.h"

#include <SDL.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/app/Screenshot.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/app/StateDump.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Browser.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/LocalDateTime.h"
#include "engine/platform/OS.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Renderer2D.h"

namespace eng {
namespace {

// Set by SIGINT / SIGTERM: the loop ends after the current frame and quits cleanly (the store
// is written), headless runs included.
volatile std::sig_atomic_t interrupted = 0;
extern "C" void OnInterrupt(int) { interrupted = 1; }

struct AppState {
  std::vector<std::function<void(CLI::App&)>> optionHooks;
  std::vector<std::string> controlNames;
  AppOptions options;
  std::optional<std::string> failure;
};

AppState& A() {
  static AppState a;
  return a;
}

// One line, whatever the message held.
std::string OneLine(std::string s) {
  std::replace(s.begin(), s.end(), '\n', ' ');
  std::replace(s.begin(), s.end(), '\r', ' ');
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

int Exit2(const std::string& message) {
  std::fprintf(stderr, "stormfang: %s\n", OneLine(message).c_str());
  std::fflush(stderr);
  return 2;
}

bool ParseInt(std::string_view s, long long& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

CLI::Validator WholeNumber(long long min, long long max = 1'000'000'000'000LL) {
  return CLI::Validator(
      [min, max](std::string& s) -> std::string {
        long long v = 0;
        if (ParseInt(s, v) && v >= min && v <= max) return {};
        return "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ", got '" + s +
               "'";
      },
      "INT");
}

CLI::Validator Seconds() {
  return CLI::Validator(
      [](std::string& s) -> std::string {
        char* end = nullptr;
        const double v = std::strtod(s.c_str(), &end);
        if (!s.empty() && end == s.c_str() + s.size() && v > 0 && v <= 1) return {};
        return "expected seconds above 0 and at most 1, got '" + s + "'";
      },
      "SECONDS");
}

// Parses the command line into A().options; an error message (one line) when it fails, or "" for
// --help (printed) and success, with `helpShown` set for --help.
std::optional<std::string> ParseCommandLine(int argc, char** argv, bool& helpShown) {
  AppOptions& o = A().options;
  o = AppOptions{};
  CLI::App cli{"Stormfang: buildings fall, the hero smashes them floor by floor.", "stormfang"};
  std::string size = "540x960", dataDir, script, dump;
  std::vector<std::string> shots;
  std::uint32_t seed = 0;
  cli.add_flag("--headless", o.headless, "no window and no display; real time advances by --fixed-dt");
  cli.add_option("--frames", o.frames, "stop after N frames")->check(WholeNumber(0));
  auto* dtOpt = cli.add_option("--fixed-dt", o.fixedDt, "seconds of real time per frame (default 1/60 headless)")
                    ->check(Seconds());
  auto* seedOpt = cli.add_option("--seed", seed, "seed of the random generator (default 0 headless)")
                      ->check(WholeNumber(0, 4294967295LL));
  cli.add_option("--data-dir", dataDir, "folder of the preference store");
  cli.add_option("--size", size, "window or screenshot size WxH (default 540x960)");
  cli.add_option("--screenshot", shots, "FRAME:FILE.png, the exact frame, also headless (repeatable)")
      ->expected(1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  cli.add_option("--script", script, "input script, JSON lines");
  cli.add_option("--dump-state", dump, "state dump file, one JSON object per line");
  cli.add_option("--dump-every", o.dumpEvery, "frames between state dump lines (default 60)")
      ->check(WholeNumber(1, 1'000'000'000));
  cli.add_flag("--verbose", o.verbose, "information lines of the debug log on stderr");
  for (auto& hook : A().optionHooks) hook(cli);

  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::printf("%s", cli.help().c_str());
    helpShown = true;
    return std::nullopt;
  } catch (const CLI::CallForAllHelp&) {
    std::printf("%s", cli.help("", CLI::AppFormatMode::All).c_str());
    helpShown = true;
    return std::nullopt;
  } catch (const CLI::ParseError& e) {
    return std::string(e.what());
  }

  if (!App::ParseSize(size, o.width, o.height))
    return "--size: expected WxH with each side 16..8192, got '" + size + "'";
  if (seedOpt->count() > 0) o.seed = seed;
  if (dtOpt->count() == 0) o.fixedDt = o.headless ? App::kDefaultFixedDt : 0.0;
  // A headless run (a test, a bot) never touches the player's own store: its fixed clock would
  // write its dates into a real save.
  o.dataDir = !dataDir.empty() ? std::filesystem::path(dataDir)
              : o.headless     ? std::filesystem::path()
                               : PlayerPrefs::DefaultDataDir();
  o.script = script;
  o.dumpState = dump;
  for (const std::string& s : shots) {
    ScreenshotRequest r;
    std::string error;
    if (!App::ParseScreenshot(s, r, error)) return "--screenshot: " + error;
    if (o.frames && r.frame >= *o.frames)
      return "--screenshot: frame " + std::to_string(r.frame) + " is never drawn (--frames " +
             std::to_string(*o.frames) + " runs frames 0.." + std::to_string(*o.frames - 1) + ")";
    o.screenshots.push_back(r);
  }
  std::stable_sort(o.screenshots.begin(), o.screenshots.end(),
                   [](const ScreenshotRequest& a, const ScreenshotRequest& b) { return a.frame < b.frame; });
  return std::nullopt;
}

}  // namespace

void App::AddOptions(std::function<void(CLI::App&)> add) { A().optionHooks.push_back(std::move(add)); }

void App::ClearOptions() {
  A().optionHooks.clear();
  A().controlNames.clear();
}

void App::AddControlNames(const std::vector<std::string>& names) {
  A().controlNames.insert(A().controlNames.end(), names.begin(), names.end());
}

void App::Fail(std::string message) {
  if (A().failure) return;
  A().failure = OneLine(std::move(message));
  if (Engine::Exists()) Engine::Get().RequestQuit();
}

bool App::Failed() { return A().failure.has_value(); }

void App::Quit() {
  if (Engine::Exists()) Engine::Get().RequestQuit();
}

const AppOptions& App::Options() { return A().options; }

bool App::ParseSize(const std::string& text, int& w, int& h) {
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  long long a = 0, b = 0;
  if (!ParseInt(std::string_view(text).substr(0, x), a) || !ParseInt(std::string_view(text).substr(x + 1), b))
    return false;
  if (a < 16 || a > 8192 || b < 16 || b > 8192) return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}

bool App::ParseScreenshot(const std::string& text, ScreenshotRequest& out, std::string& error) {
  const std::size_t colon = text.find(':');
  long long frame = -1;
  if (colon == std::string::npos || !ParseInt(std::string_view(text).substr(0, colon), frame) || frame < 0) {
    error = "expected FRAME:FILE.png with FRAME a whole number >= 0, got '" + text + "'";
    return false;
  }
  std::string file = text.substr(colon + 1);
  std::string ext = std::filesystem::path(file).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (file.empty() || ext != ".png" || std::filesystem::path(file).filename() == ".png") {
    error = "expected a .png file name after the frame, got '" + text + "'";
    return false;
  }
  out.frame = frame;
  out.file = file;
  return true;
}

namespace {

// Everything a run holds from its first frame to its last. It lives on the heap: the browser build
// returns to the page between frames, which drops Run's stack.
struct RunLoop {
  // Put back when the run ends (a test program keeps running after it).
  struct Restore {
    // Written out, not defaulted: clang 14 cannot default-construct a nested class with member
    // initialisers through std::optional::emplace.
    Restore() : sigint(std::signal(SIGINT, OnInterrupt)), sigterm(std::signal(SIGTERM, OnInterrupt)) {}
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;
    void (*sigint)(int);
    void (*sigterm)(int);
    bool quiet = false;
    ~Restore() {
      std::signal(SIGINT, sigint);
      std::signal(SIGTERM, sigterm);
      if (quiet) Log::SetConsoleLevel(ELogLevel::Info);
    }
  };

  const AppOptions& o = A().options;
  ScriptPlayer script;
  std::optional<Restore> restore;
  // Destroyed in reverse order: the engine (and every texture its scenes hold) goes before the
  // renderers it drew with.
  Window window;
  Screenshot shot;
  Renderer2D renderer;  // Current() for the whole run; a target only on frames that are drawn
  FramePacer pacer;
  std::unique_ptr<Engine> engine;
  std::size_t nextShot = 0;
  bool firstDrawn = false;
  bool presented = false;  // this frame reached the display (a repeated frame is not shown again)
  long long lastDumped = -1;
  double realDt = App::kDefaultFixedDt;

  // Creates the engine, the store, the window and the dump and runs `startup`; an exit code when
  // the run cannot start.
  std::optional<int> Start(const std::function<void()>& startup);
  // One frame; false once the run is over (nothing was run then).
  bool Frame();
  // After the last frame: writes what is left and returns the exit code.
  int Finish();
  // Chooses what this frame is drawn into (nullptr: nothing) and starts the frame there.
  void BeginDrawing(SDL_Renderer* target);
};

void RunLoop::BeginDrawing(SDL_Renderer* target) {
  if (renderer.target() != target) renderer.SetTarget(target);
  if (!target) return;
  renderer.BeginFrame(Color::Black());
  const PixelRect vp = Screen::viewport();
  renderer.SetViewport(
      Rect{static_cast<float>(vp.x), static_cast<float>(vp.y), static_cast<float>(vp.w), static_cast<float>(vp.h)});
}

std::optional<int> RunLoop::Start(const std::function<void()>& startup) {
  Renderer2D::SetCurrent(&renderer);
  engine = std::make_unique<Engine>();
  Random::InitState(
      o.seed ? *o.seed
             : (o.headless ? 0u
                           : static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())));
  if (o.headless)
    LocalDateTime::UseEngineClock(LocalDateTime::HeadlessStart());
  else
    LocalDateTime::UseSystemClock();
  if (o.dataDir.empty())
    PlayerPrefs::OpenTemporary();
  else
    PlayerPrefs::Open(o.dataDir);

  if (o.headless) {
    Screen::SetSizes(o.width, o.height, o.width, o.height);
  } else {
    WindowDef def;
    def.width = o.width;
    def.height = o.height;
    std::string error;
    if (!window.Open(def, error)) {
      PlayerPrefs::Close();
      return Exit2(error + "; run with --headless to play without a window");
    }
    // A window gets the real sound output (falling back to the silent one without a sound card); in
    // the browser it is SDL's web output, which the page resumes on the first touch or key.
    Audio::Init(false);
#ifdef __EMSCRIPTEN__
    Browser::TrapBackNavigation();
    Browser::OnPageHide([] { PlayerPrefs::Save(); });
#endif
  }
  if (!o.dumpState.empty() && !StateDump::Start(o.dumpState)) {
    PlayerPrefs::Close();
    return Exit2("cannot write the state dump '" + o.dumpState.string() + "'");
  }

  if (startup) {
    try {
      startup();
    } catch (const std::exception& e) {
      App::Fail(e.what());
    }
  }
  if (o.fixedDt > 0) realDt = o.fixedDt;
  return std::nullopt;
}

bool RunLoop::Frame() {
  if (App::Failed() || engine->QuitRequested() || interrupted) return false;
  const long long frame = Time::FrameCount();
  if (o.frames && frame >= *o.frames) return false;
  if (window.IsOpen() && !window.PumpEvents([this](bool background) { engine->NotifyPause(background); })) return false;
  script.Apply(frame);

  while (nextShot < o.screenshots.size() && o.screenshots[nextShot].frame < frame) ++nextShot;
  const bool shooting = nextShot < o.screenshots.size() && o.screenshots[nextShot].frame == frame;
  if (shooting) {
    std::string error;
    if (!shot.Begin(o.width, o.height, error)) {
      App::Fail(error);
      return false;
    }
    Screen::SetSizes(o.width, o.height, o.width, o.height);
    BeginDrawing(shot.renderer());
  } else {
    BeginDrawing(window.IsOpen() ? window.renderer() : nullptr);
  }

  try {
    engine->Tick(realDt);
  } catch (const std::exception& e) {
    Log::Error("frame {} stopped: {}", frame, e.what());
    App::Fail(std::string("frame ") + std::to_string(frame) + ": " + e.what());
  }
  if (renderer.HasTarget()) renderer.EndFrame();

  presented = false;
  if (shooting) {
    for (; nextShot < o.screenshots.size() && o.screenshots[nextShot].frame == frame; ++nextShot) {
      std::string error;
      if (!shot.Save(o.screenshots[nextShot].file, error))
        App::Fail(error);
      else
        Log::Info("screenshot of frame {} written to {}", frame, o.screenshots[nextShot].file.string());
    }
    if (window.IsOpen()) window.RefreshSize();
  } else if (window.IsOpen()) {
    presented = window.Present(renderer.FrameDiffersFromShown());
    if (presented) renderer.MarkFrameShown();
#ifdef __EMSCRIPTEN__
    if (frame == 0) Browser::NoteFirstFrame();
#endif
  }
  if (!firstDrawn && (shooting || window.IsOpen())) {
    // For start-up measurements (bench/figures.sh): an absolute time a launcher can subtract from.
    firstDrawn = true;
    Log::Info("first frame drawn at {} ns on the system clock",
              std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
                  .count());
  }
  OS::ReapChildren();

  if (StateDump::Active() && frame % o.dumpEvery == 0) {
    StateDump::WriteLine();
    lastDumped = frame;
  }
  if (window.IsOpen()) {
    const double measured = pacer.Wait(Time::TargetFrameRate(), window.vsync() && presented);
    realDt = o.fixedDt > 0 ? o.fixedDt : (measured > 0 ? measured : App::kDefaultFixedDt);
  }
  return true;
}

int RunLoop::Finish() {
  for (; nextShot < o.screenshots.size(); ++nextShot)
    Log::Error("screenshot of frame {} was not taken: the run ended at frame {}", o.screenshots[nextShot].frame,
               Time::FrameCount());
  if (StateDump::Active()) {
    if (lastDumped != Time::FrameCount() - 1 || Time::FrameCount() == 0) StateDump::WriteLine();
    StateDump::Stop();
  }
  engine->NotifyQuit();
  PlayerPrefs::Close();
  engine.reset();
  // GPU copies go before the renderers that hold them.
  renderer.SetTarget(nullptr);
  LocalDateTime::UseSystemClock();
  if (App::Failed()) return Exit2(*A().failure);
  return 0;
}

}  // namespace

int App::Run(int argc, char** argv, const std::function<void()>& startup) {
  A().failure.reset();
  bool helpShown = false;
  if (auto error = ParseCommandLine(argc, argv, helpShown)) return Exit2(*error);
  if (helpShown) return 0;
  const AppOptions& o = A().options;

  auto loop = std::make_unique<RunLoop>();
  if (!o.script.empty()) {
    std::string error;
    ScriptPlayer::Limits limits;
    limits.runFrames = o.frames;
    if (!A().controlNames.empty())
      limits.isControl = [](std::string_view name) {
        const auto& names = A().controlNames;
        return std::find(names.begin(), names.end(), name) != names.end();
      };
    if (!loop->script.Load(o.script, error, limits)) return Exit2(error);
  }
  if (!o.dumpState.empty()) {
    std::ofstream probe(o.dumpState, std::ios::out | std::ios::app);
    if (!probe) return Exit2("cannot write the state dump '" + o.dumpState.string() + "'");
  }

  interrupted = 0;
  loop->restore.emplace();
  if (o.headless) {
    // Nothing may reach for a display or a sound card.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    loop->restore->quiet = !o.verbose;
    if (loop->restore->quiet) Log::SetConsoleLevel(ELogLevel::Warn);
  }
  if (auto code = loop->Start(startup)) return *code;

#ifdef __EMSCRIPTEN__
  // In a page a frame is one animation-frame callback: the page must get control back between
  // frames. Headless runs (node) keep the plain loop.
  if (loop->window.IsOpen()) {
    RunLoop* running = loop.release();
    Browser::RunMainLoop([running] { return running->Frame(); },
                         [running] {
                           const int code = running->Finish();
                           delete running;
                           std::exit(code);
                         });
    return 0;  // not reached: the page's frames run the game from here on
  }
#endif
  while (loop->Frame()) {
  }
  return loop->Finish();
}

}  // namespace eng
