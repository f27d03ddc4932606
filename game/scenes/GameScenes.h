#pragma once
// The game's scenes in build order, and the start-up that loads content and opens the first one.
//   0 "Boot"      long-lived singletons (the content catalogue, the game service), then the start scene
//   1 "Opening"   the logo, while the lobby loads behind it
//   2 "Play"      a run
//   3 "MainUI"    the lobby (loaded by name)
//   7 "Services"  the game service's screens behind two buttons (a development entry)
//   8 "Demo"      the engine's own demo (sprites, physics, canvas, particles), for engine checks
//   9 "FxPreview" the effect preview tool (development only)
//  10 "Store", 11 "Inventory"  the store and weapon pages in a small scene (until the lobby carries them)
//  12 "Dressing", 13 "Pets"  the dressing room and the pet page in a small scene (development entries)
#include <string>
#include <vector>

namespace GameScenes {

inline constexpr int kBoot = 0;
inline constexpr int kOpening = 1;
inline constexpr int kPlay = 2;
inline constexpr int kLobby = 3;
inline constexpr const char* kLobbyName = "MainUI";
inline constexpr int kServices = 7;
inline constexpr int kDemo = 8;
inline constexpr int kFxPreview = 9;
inline constexpr int kStore = 10;
inline constexpr int kInventory = 11;
inline constexpr int kDressing = 12;
inline constexpr int kPets = 13;

void RegisterAll();
// The named controls of every scene's screens, for the input-script check.
std::vector<std::string> ControlNames();
// Runs inside the application shell once options are parsed: validates content (a broken file
// ends the program with exit code 2 and one line), registers the scenes and loads "Boot".
void Startup();

}  // namespace GameScenes
