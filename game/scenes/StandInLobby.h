#pragma once
// A plain lobby scene under the name "MainUI", for builds without the real lobby: the logo and a
// start button (control "start") that begins a run from the saved stage (stage 0 after the
// tutorial), through the loading cover like every scene change. It lifts the cover when it starts.
// It knows nothing of the pages, popups or tutorials of the real lobby, which replaces it.
#include <string_view>
#include <vector>

#include "game/ui/ScreenLayout.h"

namespace StandInLobby {
inline constexpr int kBuildIndex = 3;
inline constexpr std::string_view kSceneName = "MainUI";
inline constexpr std::string_view kLayout = "ui/lobby_standin.json";
std::vector<LayoutNeed> Needs();
void Build();
}  // namespace StandInLobby
