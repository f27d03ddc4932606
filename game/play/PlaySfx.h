#pragma once
// The play core's one door to the sound effects: every hero, camera and game-manager sound goes
// through PlaySfx(name), which hands it to the effects player. Sounds are addressed by name only.
#include <string_view>

void PlaySfx(std::string_view name);
