// Scenes: loading by index and name, background loads with held activation, objects that survive.
#include "engine/core/SceneManager.h"
#include "tests/engine/core/EngineFixture.h"

namespace eng::test {
namespace {

// Checks that loading a scene swaps out the objects of the one before it, whether at once, at the
// next frame or when a background load is allowed to activate. SetUp registers three scenes whose
// builders create objects with known names, so the tests can look up a name to see which scene is
// in place. Marker counts OnDestroy calls in a static, which SetUp puts back to 0 before each
// test.
struct Marker : Behaviour {
  static inline int destroyed = 0;
  void OnDestroy() override { ++destroyed; }
};

class Scenes : public EngineTest {
 protected:
  void SetUp() override {
    Marker::destroyed = 0;
    SceneManager::AddScene(0, "Boot", [] { GameObject::Create("bootThing")->AddComponent<Marker>(); });
    SceneManager::AddScene(1, "MainUI", [] { GameObject::Create("lobbyThing")->AddComponent<Marker>(); });
    SceneManager::AddScene(2, "Play", [] { GameObject::Create("playThing"); });
  }
};

TEST_F(Scenes, LoadReplacesTheActiveSceneAtTheNextFrame) {
  ASSERT_TRUE(SceneManager::LoadSceneImmediate(0));
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Boot");
  ASSERT_NE(GameObject::Find("bootThing"), nullptr);
  ASSERT_TRUE(SceneManager::LoadScene("MainUI"));
  EXPECT_NE(GameObject::Find("bootThing"), nullptr) << "the load happens at the next frame";
  Frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 1);
  EXPECT_EQ(GameObject::Find("bootThing"), nullptr);
  EXPECT_NE(GameObject::Find("lobbyThing"), nullptr);
  // Only bootThing's marker has gone; lobbyThing's belongs to the scene that is now active.
  EXPECT_EQ(Marker::destroyed, 1);
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
  EXPECT_EQ(SceneManager::SceneCountInBuildSettings(), 3);
}

TEST_F(Scenes, SurvivorsKeepLivingAcrossLoads) {
  SceneManager::LoadSceneImmediate(0);
  auto* keeper = GameObject::Create("keeper");
  auto* child = GameObject::Create("keeperChild", keeper->transform());
  DontDestroyOnLoad(child);  // moves the whole root
  SceneManager::LoadSceneImmediate(2);
  EXPECT_NE(GameObject::Find("keeper"), nullptr);
  EXPECT_NE(GameObject::Find("keeperChild"), nullptr);
  // The call named only the child, so the parent is here because its whole tree moved.
  EXPECT_EQ(keeper->scene(), &engine.PersistentScene());
}

TEST_F(Scenes, BackgroundLoadHoldsActivationUntilAllowed) {
  SceneManager::LoadSceneImmediate(0);
  auto op = SceneManager::LoadSceneAsync("MainUI");
  // Set before any frame runs, so the load has no chance to activate by itself.
  op->allowSceneActivation = false;
  int completed = 0;
  op->completed.Subscribe([&] { ++completed; });
  Frames(10);
  // A held load waits at 0.9: the last tenth stands for the activation, so isDone stays false and
  // completed does not fire.
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Boot");
  op->allowSceneActivation = true;
  Frames(2);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "MainUI");
}

}  // namespace
}  // namespace eng::test
