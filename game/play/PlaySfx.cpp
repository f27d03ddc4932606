#include "game/play/PlaySfx.h"

#include "engine/core/Log.h"

void PlaySfx(std::string_view name) { eng::Log::Info("sfx {}", name); }
