#pragma once
// A small scene that opens the game service's screens (--scene services) until the lobby and the
// play screen carry their own buttons: the sign-in state, and LEADERBOARD and ACHIEVEMENTS buttons
// (named controls "leaderboard" and "achievements") that call GPGSDemoScript's
// displayLeaderboard and displayAchievement, with the button click.
namespace ServicesScene {

void Build();

}  // namespace ServicesScene
