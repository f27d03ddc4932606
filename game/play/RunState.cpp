/*
 * Fetches the run's shared state from the engine's current construction scene.
 */
#include "game/play/RunState.h"

#include "engine/core/Engine.h"

RunState& RunState::Current() { return eng::Engine::Get().ConstructionScene().Local<RunState>(); }
