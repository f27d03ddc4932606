// Signals: connection order, handlers bound to scene objects that go away with them, connecting
// and disconnecting while an emit runs, handles that outlive their signal, scene-local hubs.
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/Signal.h"
#include "tests/engine/core/EngineFixture.h"

namespace eng::test {
namespace {

class Signals : public EngineTest {};

TEST_F(Signals, HandlersRunInConnectionOrderUntilDisconnected) {
  Signal<int, const std::string&> s;
  std::vector<std::string> calls;
  Connection a = s.Connect([&](int n, const std::string& t) { calls.push_back("a" + std::to_string(n) + t); });
  Connection b = s.Connect([&](int n, const std::string& t) { calls.push_back("b" + std::to_string(n) + t); });
  s.Emit(1, "x");
  EXPECT_EQ(calls, (std::vector<std::string>{"a1x", "b1x"}));
  EXPECT_TRUE(a.Connected());
  a.Disconnect();
  a.Disconnect();  // a second time does nothing
  EXPECT_FALSE(a.Connected());
  s.Emit(2, "y");
  EXPECT_EQ(calls.back(), "b2y");
  EXPECT_EQ(calls.size(), 3u);
  EXPECT_EQ(s.ConnectionCount(), 1u);
  s.DisconnectAll();
  EXPECT_FALSE(b.Connected());
  s.Emit(3, "z");
  EXPECT_EQ(calls.size(), 3u);
}

TEST_F(Signals, AnOwnersHandlerStopsTheMomentTheOwnerIsDestroyed) {
  Signal<> s;
  int calls = 0;
  GameObject* owner = GameObject::Create("subscriber");
  Connection c = s.Connect(owner, [&] { ++calls; });
  s.Emit();
  EXPECT_EQ(calls, 1);
  Destroy(owner);  // its memory lives to the end of the frame, its handler is already gone
  EXPECT_FALSE(c.Connected());
  s.Emit();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(s.ConnectionCount(), 0u);
  Frames(1);
  s.Emit();
  EXPECT_EQ(calls, 1);
}

TEST_F(Signals, ConnectingAndDisconnectingDuringAnEmit) {
  Signal<> s;
  std::vector<std::string> calls;
  Connection late, victim;
  Connection first = s.Connect([&] {
    calls.push_back("first");
    if (!late.Connected()) late = s.Connect([&] { calls.push_back("late"); });
    victim.Disconnect();
  });
  victim = s.Connect([&] { calls.push_back("victim"); });
  s.Emit();
  EXPECT_EQ(calls, (std::vector<std::string>{"first"})) << "a new handler waits, a removed one is skipped";
  calls.clear();
  s.Emit();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST_F(Signals, AHandlerMayEmitAgainAndTheInnerEmitRunsFirst) {
  Signal<int> s;
  std::vector<int> seen;
  Connection c = s.Connect([&](int n) {
    seen.push_back(n);
    if (n > 0) s.Emit(n - 1);
    seen.push_back(-n);
  });
  s.Emit(2);
  EXPECT_EQ(seen, (std::vector<int>{2, 1, 0, 0, -1, -2}));
}

TEST_F(Signals, ScopedConnectionsEndWithTheirScopeAndHandlesOutliveTheirSignal) {
  Signal<> s;
  int calls = 0;
  {
    ScopedConnection scoped = s.Connect([&] { ++calls; });
    ScopedConnection moved = std::move(scoped);
    s.Emit();
    EXPECT_TRUE(moved.Connected());
  }
  s.Emit();
  EXPECT_EQ(calls, 1);

  Connection orphan;
  ScopedConnection scopedOrphan;
  {
    Signal<> gone;
    orphan = gone.Connect([] {});
    scopedOrphan = gone.Connect([] {});
  }
  EXPECT_FALSE(orphan.Connected());
  orphan.Disconnect();        // nothing left to disconnect from
  scopedOrphan.Disconnect();  // nor here, nor at the end of the test
  EXPECT_FALSE(scopedOrphan.Connected());
}

struct Hub {
  Signal<int> changed;
  int value = 0;
};

TEST_F(Signals, EachSceneHasItsOwnLocalObjectsWhichGoWithIt) {
  SceneManager::AddScene(0, "A", [] {});
  SceneManager::AddScene(1, "B", [] {});
  SceneManager::LoadSceneImmediate(0);
  Hub& a = engine.ActiveScene()->Local<Hub>();
  a.value = 7;
  EXPECT_EQ(&engine.ActiveScene()->Local<Hub>(), &a) << "one per scene";
  EXPECT_EQ(engine.PersistentScene().Local<Hub>().value, 0) << "another scene, another object";

  // A subscriber in the scene hears the hub until the scene goes; its handle then reads as gone.
  int heard = 0;
  Connection c = a.changed.Connect(GameObject::Create("listener"), [&](int v) { heard = v; });
  a.changed.Emit(3);
  EXPECT_EQ(heard, 3);
  SceneManager::LoadSceneImmediate(1);
  EXPECT_FALSE(c.Connected());
  EXPECT_EQ(engine.ActiveScene()->Local<Hub>().value, 0) << "the new scene starts afresh";
}

}  // namespace
}  // namespace eng::test
