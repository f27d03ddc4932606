#pragma once
// Small scenes that host one page of the lobby on its own, the dressing room (--scene dressing)
// and the pet page (--scene pets), until the lobby's page strip carries them: the page under a bar
// with the coin and diamond balances, over the lobby's backdrop. Each page is built by the same
// builder the lobby calls (BuildDressingRoomPage, BuildPetPage).
namespace LobbyPagesScene {
void BuildDressing();
void BuildPets();
}  // namespace LobbyPagesScene
