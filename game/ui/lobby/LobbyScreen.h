#pragma once
// Builds the lobby "MainUI" from its layouts: the frame (content/ui/lobby.json) with the strip of
// five pages, each page's content from its own file (lobby_weapon, lobby_costume, lobby_home,
// lobby_pet, lobby_shop), the popups (stage, settings, rate-us, weapon level compensation) and the
// toast template; then UIMainManager and the small behaviours bound to their nodes, and every
// button bound to its operation. Control names (for scripts and bots) come from the layouts:
// "pageWeapon" .. "pageShop", "start", "settings", "stage0" .. "stage5", "stageTutorial",
// "stageClose", "soundOn", "soundOff", "musicOn", "musicOff", "settingClose", "hiddenReward", ...
#include <string_view>
#include <utility>
#include <vector>

#include "game/ui/ScreenLayout.h"

namespace eng {
class GameObject;
}

namespace LobbyScreen {
// Every layout file of the lobby with the nodes its code needs.
std::vector<std::pair<std::string_view, std::vector<LayoutNeed>>> Layouts();
}  // namespace LobbyScreen

// Builds the lobby in the scene being built; returns the canvas object carrying UIMainManager.
eng::GameObject* BuildLobbyScreen();
