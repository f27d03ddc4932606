/*
 * Fetches the hooks from the scene that the engine names.
 */
#include "game/ui/lobby/LobbyHooks.h"

#include "engine/core/Engine.h"

LobbyHooks& LobbyHooks::Current() { return eng::Engine::Get().ConstructionScene().Local<LobbyHooks>(); }
