#pragma once
// The five music loops, each rendered raw (FinishLoop levels them) and exactly one loop long.
#include "tools/sfxgen/Buffer.h"

namespace sfx {

StereoBuffer LobbyHomeLoop();   // the lobby's main page: bright and welcoming
StereoBuffer LobbyPagesLoop();  // inventory, dressing room, pets, shop: calm and cosy
StereoBuffer PlayLoop();        // a run in the first five stages: driving and tense
StereoBuffer ClearLoop();       // the game cleared: a triumphant fanfare
StereoBuffer HellLoop();        // the hell stage: frantic, heavy and dark

}  // namespace sfx
