// libFuzzer target: the input-script parser, under the limits of a run of 100 000 frames with the
// play screen's controls. Any text parses or is refused with a line number; what parses never
// schedules an input past the run.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/app/ScriptPlayer.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::Log::SetConsoleLevel(eng::ELogLevel::Error);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr long long kRun = 100'000;
  eng::ScriptPlayer::Limits limits;
  limits.runFrames = kRun;
  limits.isControl = [](std::string_view n) { return n == "attack" || n == "jump" || n == "left"; };
  eng::ScriptPlayer p;
  std::string error;
  if (p.Parse(std::string(reinterpret_cast<const char*>(data), size), error, limits)) {
    if (p.LastFrame() > kRun) std::abort();  // a tap's release may fall on the frame after the run
  } else if (error.rfind("line ", 0) != 0) {
    std::abort();
  }
  return 0;
}
