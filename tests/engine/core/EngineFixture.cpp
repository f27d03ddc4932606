/*
 * Defines the fixture's scene cleanup here, so its header needs no SceneManager.h.
 */
#include "tests/engine/core/EngineFixture.h"

#include "engine/core/SceneManager.h"

namespace eng::test {
void EngineTest::SceneManager_Clear() { SceneManager::ClearScenes(); }
}  // namespace eng::test
