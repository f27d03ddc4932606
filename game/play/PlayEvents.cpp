/*
 * Keeps the hub in scene storage, so signals never cross scenes.
 */
#include "game/play/PlayEvents.h"

#include "engine/core/Engine.h"

PlayEvents& PlayEvents::Current() { return eng::Engine::Get().ConstructionScene().Local<PlayEvents>(); }
