/*
 * Waits a single frame in a sequence, then switches scene by index.
 */
#include "game/ui/lobby/Go.h"

#include "engine/core/SceneManager.h"
#include "engine/seq/Wait.h"

void Go::Start() { StartSequence(LoadNextFrame()); }

eng::Sequence Go::LoadNextFrame() {
  co_await eng::wait::Frame();
  eng::SceneManager::LoadScene(kOpeningScene);
}
