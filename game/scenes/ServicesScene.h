#pragma once
// A small scene that opens the game service's screens (--scene services) until the lobby and the
// play screen carry their own buttons: the sign-in state, and LEADERBOARD and ACHIEVEMENTS buttons
// (named controls "leaderboard" and "achievements") that call GPGSDemoScript's
// displayLeaderboard and displayAchievement, with the button click.
#include <array>
#include <string_view>

namespace ServicesScene {

// The named controls of the scene's buttons.
inline constexpr std::array<std::string_view, 2> kControls{"leaderboard", "achievements"};

void Build();

}  // namespace ServicesScene
