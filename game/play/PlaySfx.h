#pragma once
// The play core's one door to the sound effects: every hero, camera and game-manager sound goes
// through PlaySfx(name), which plays it on AudioManager and then raises SfxPlayed() with the name
// (what the state dump and the scene tests listen to). Sounds are addressed by name only.
#include <string_view>

#include "engine/core/Event.h"

void PlaySfx(std::string_view name);
// Raised once per PlaySfx call, after the sound was handed to the player.
eng::Event<std::string_view>& SfxPlayed();
