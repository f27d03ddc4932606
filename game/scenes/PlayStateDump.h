#pragma once
// The play scene's part of the state dump: `run`, `hero` and `buildings` (fields are added, never
// renamed). Events of the run (spawn, floorBroken, heartLost, stageClear, gameOver) are reported
// where they happen.
namespace PlayStateDump {
void Register();
}
