#pragma once
// Builds the play screen from its layout (content/ui/play.json): the canvas with its event system,
// UIGameManager bound to the labels and pictures of the heads-up display (score, wave, combo,
// hearts, the floor's hit-point bar, the banners), and the thumb controls along the bottom (side
// moves, shield, jump, attack, pause), each also a named control ("left", "right", "shield",
// "jump", "attack", "pause") for scripts and bots.
#include <array>
#include <string_view>
#include <vector>

#include "game/ui/ScreenLayout.h"

// The named controls the play screen registers.
inline constexpr std::array<std::string_view, 6> kPlayScreenControls{"left", "right",  "shield",
                                                                     "jump", "attack", "pause"};

namespace eng {
class GameObject;
}

namespace PlayScreen {
inline constexpr std::string_view kLayout = "ui/play.json";
// The nodes the screen's code binds to.
std::vector<LayoutNeed> Needs();
}  // namespace PlayScreen

eng::GameObject* BuildPlayScreen();
