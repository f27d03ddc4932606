#pragma once
// Builds the play screen: the canvas with its event system, UIGameManager, the labels of the
// heads-up display (score, wave, combo, hearts, the floor's hit-point bar, the banners) and the thumb
// controls along the bottom (side moves, shield, jump, attack, pause), each also a named control
// ("left", "right", "shield", "jump", "attack", "pause") for scripts and bots.
#include <array>
#include <string_view>

namespace eng {
class GameObject;
}

// The named controls the play screen registers.
inline constexpr std::array<std::string_view, 6> kPlayScreenControls{"left", "right",  "shield",
                                                                     "jump", "attack", "pause"};

eng::GameObject* BuildPlayScreen();
