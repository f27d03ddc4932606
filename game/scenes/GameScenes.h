#pragma once
// The game's scenes in build order, and the start-up that loads content and opens the first one.
//   0 "Boot"      long-lived singletons (the content catalogue, the game service), then the start scene
//   2 "Play"      a run
//   7 "Services"  the game service's screens behind two buttons (until the lobby carries them)
//   8 "Demo"      the engine's own demo (sprites, physics, canvas, particles), for engine checks
//   9 "FxPreview" the effect preview tool (development only)
//  10 "Dressing"  the dressing room on its own (until the lobby carries it)
//  11 "Pets"      the pet page on its own (until the lobby carries it)
#include <string>
#include <vector>

namespace GameScenes {

inline constexpr int kBoot = 0;
inline constexpr int kPlay = 2;
inline constexpr int kServices = 7;
inline constexpr int kDemo = 8;
inline constexpr int kFxPreview = 9;
inline constexpr int kDressing = 10;
inline constexpr int kPets = 11;

void RegisterAll();
// The named controls of every scene's screens, for the input-script check.
std::vector<std::string> ControlNames();
// Runs inside the application shell once options are parsed: validates content (a broken file
// ends the program with exit code 2 and one line), registers the scenes and loads "Boot".
void Startup();

}  // namespace GameScenes
