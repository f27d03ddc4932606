#pragma once
// A small scene around the lobby's store and weapon pages (--scene store | inventory) until the
// lobby carries them: layout content/ui/pages_host.json with the coin and diamond counters, the
// two pages (BuildStorePage, BuildInventoryPage) switched by the page buttons "pageWeapons" and
// "pageStore", the centred message (GameMessages, translated), and the lobby tutorial's two steps around the box: the
// box step's completion (TutorialGaChaComplete) on LobbyHooks::boxOpened, and the inventory guidance on
// LobbyHooks::goInventoryStart.
#include <string_view>
#include <vector>

#include "game/ui/ScreenLayout.h"

namespace PagesScene {
inline constexpr std::string_view kLayout = "ui/pages_host.json";
std::vector<LayoutNeed> Needs();
// Builds the scene with the store page (`store`) or the weapon page in front.
void Build(bool store);
// The lobby tutorial's box step, done: the inventory step is next (saved at once).
void TutorialGaChaComplete();
}  // namespace PagesScene
