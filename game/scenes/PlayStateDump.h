#pragma once
// The play scene's part of the state dump: `run`, `hero` and `buildings` (fields are added, never
// renamed), and the `skill` event (skill, tier) each time the weapon fires its skill. Other events
// of the run (spawn, floorBroken, heartLost, stageClear, gameOver) are reported where they happen.
// Called while the play scene is built: it listens to that scene's play events.
namespace PlayStateDump {
void Register();
}
