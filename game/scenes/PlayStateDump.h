#pragma once
// The play scene's part of the state dump: `run`, `hero` (with `costume`, the five worn keys by
// slot, and `pet`, the equipped pet's key) and `buildings` (fields are added, never renamed), and
// the `skill` event (skill, tier) each time the weapon fires its skill. Other events of the run (spawn, floorBroken,
// heartLost, stageClear, gameOver) are reported where they happen. Called while the play scene is built: it listens to
// that scene's play events.
#include <nlohmann/json.hpp>

namespace PlayStateDump {
void Register();
// `hero` outside a run (the lobby's pages): what he wears and the equipped pet, from the save;
// null before the save state exists.
nlohmann::json HeroOutfit();
}  // namespace PlayStateDump
