// Every test, run by ctest or by hand, uses SDL's dummy audio and video drivers unless the caller
// chose others: no sound card and no display needed. Set before main(), so before any SDL_Init, and
// inherited by the game processes the program tests start.
#include <cstdlib>

namespace {

[[maybe_unused]] const bool kDummyDrivers = [] {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  return true;
}();

}  // namespace
