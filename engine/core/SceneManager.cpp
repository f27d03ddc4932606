/*
 * Keeps one process-wide table of scene builders and turns load calls into requests to the Engine.
 * Index and name calls alike look up an entry and pass it to Load or LoadAsync. A background load
 * waits in a second shared list until Pump, called once per frame, sends it through Load and later
 * marks it done.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
// Holds the build index rather than an Entry pointer, because AddScene and ClearScenes can
// invalidate pointers into the table; Pump looks the entry up again.
struct AsyncLoad {
  std::shared_ptr<AsyncOperation> op;
  int buildIndex;
  int framesWaited = 0;
  bool requested = false;
};
std::vector<AsyncLoad>& AsyncLoads() {
  static std::vector<AsyncLoad> loads;
  return loads;
}
}  // namespace

std::vector<SceneManager::Entry>& SceneManager::Entries() {
  static std::vector<Entry> e;
  return e;
}

void SceneManager::AddScene(int buildIndex, std::string name, Builder build) {
  auto& e = Entries();
  // Registering an index again replaces its entry. Names are not compared, so when two entries
  // share a name the lookup finds the one with the lower index.
  std::erase_if(e, [&](const Entry& x) { return x.buildIndex == buildIndex; });
  e.push_back({buildIndex, std::move(name), std::move(build)});
  std::sort(e.begin(), e.end(), [](const Entry& a, const Entry& b) { return a.buildIndex < b.buildIndex; });
}

void SceneManager::ClearScenes() {
  Entries().clear();
  AsyncLoads().clear();
}

int SceneManager::SceneCountInBuildSettings() { return static_cast<int>(Entries().size()); }

const SceneManager::Entry* SceneManager::FindEntry(int buildIndex) {
  for (auto& e : Entries())
    if (e.buildIndex == buildIndex) return &e;
  return nullptr;
}

const SceneManager::Entry* SceneManager::FindEntry(std::string_view name) {
  for (auto& e : Entries())
    if (e.name == name) return &e;
  return nullptr;
}

bool SceneManager::Load(const Entry* e, bool immediate) {
  if (!e) {
    Log::Error("scene load refused: no such scene in the build settings");
    return false;
  }
  Engine::Get().RequestSceneLoad(e->buildIndex, e->name, e->build, immediate);
  return true;
}

bool SceneManager::LoadScene(int buildIndex) { return Load(FindEntry(buildIndex), false); }
bool SceneManager::LoadScene(std::string_view name) { return Load(FindEntry(name), false); }
bool SceneManager::LoadSceneImmediate(int buildIndex) { return Load(FindEntry(buildIndex), true); }
bool SceneManager::LoadSceneImmediate(std::string_view name) { return Load(FindEntry(name), true); }

std::shared_ptr<AsyncOperation> SceneManager::LoadAsync(const Entry* e) {
  auto op = std::make_shared<AsyncOperation>();
  if (!e) {
    Log::Error("background scene load refused: no such scene in the build settings");
    // The caller still gets a non-null operation, already done, so a loop waiting on isDone ends;
    // progress stays 0.
    op->isDone = true;
    return op;
  }
  AsyncLoads().push_back({op, e->buildIndex});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  return LoadAsync(FindEntry(buildIndex));
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  return LoadAsync(FindEntry(name));
}

Scene* SceneManager::GetActiveScene() { return Engine::Get().ActiveScene(); }

// With activation allowed, a load takes two calls: the first sets progress to 0.9 and requests the
// scene, the second sets 1 and raises completed. While activation is held, it stays at 0.9 and is
// tested again on each call.
void SceneManager::Pump() {
  auto& loads = AsyncLoads();
  for (auto& l : loads) {
    if (l.requested) {
      // The load requested last frame has run at the start of this one.
      l.op->progress = 1;
      l.op->isDone = true;
      l.op->completed.Raise();
      continue;
    }
    if (++l.framesWaited >= 1) l.op->progress = 0.9f;
    if (l.op->progress >= 0.9f && l.op->allowSceneActivation) {
      l.requested = Load(FindEntry(l.buildIndex), false);
      // The entry may have been removed since queuing; the operation then ends without raising
      // completed.
      if (!l.requested) l.op->isDone = true;
    }
  }
  std::erase_if(loads, [](const AsyncLoad& l) { return l.op->isDone; });
}

}  // namespace eng
