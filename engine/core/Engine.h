#pragma once
// The engine runtime: loaded scenes, the behaviour registry, the sequence scheduler and the frame.
// One Engine exists at a time (the program's, or a test's); Engine::Get() reaches it.
//
// Frame order (Tick): scene loads requested earlier → Start of new behaviours → fixed steps (each:
// FixedUpdate, physics-step sequences, PhysicsStep systems with contact callbacks) → Input systems →
// Start → Update → frame/time sequences → AfterUpdate systems (tweens, animators, particles) →
// LateUpdate → Render systems → end-of-frame sequences → deferred destruction.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Scene.h"
#include "engine/seq/SequenceScheduler.h"

namespace eng {

class Behaviour;
class GameObject;

enum class EPhase { PhysicsStep, Input, AfterUpdate, Render };

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Get();
  static bool Exists() { return current_ != nullptr; }
  // Counts engines created in this process: modules keyed to one engine compare it (a new engine may
  // reuse the old one's address).
  std::uint64_t Generation() const { return generation_; }

  // Runs one frame of `realDt` seconds of real time.
  void Tick(double realDt);
  bool InFrame() const { return inFrame_; }

  // Systems are engine modules hooked into the frame (physics, input, tweens, rendering).
  // Lower `order` runs first within a phase. Returns an id for RemoveSystem.
  int AddSystem(EPhase phase, std::function<void()> fn, int order = 0);
  void RemoveSystem(int id);

  SequenceScheduler& Scheduler() { return scheduler_; }

  // The engine's module of type M, or null before it is added.
  template <typename M>
  M* FindModule() const {
    for (const auto& [type, module] : modules_)
      if (type == typeid(M)) return static_cast<M*>(module.get());
    return nullptr;
  }
  // Hands `module` to the engine (one per type; a second of the same type is refused with a throw).
  template <typename M>
  M& AddModule(std::unique_ptr<M> module) {
    static_assert(std::is_base_of_v<EngineModule, M>);
    if (FindModule<M>()) throw std::logic_error("an engine module of this type already exists");
    M& m = *module;
    modules_.emplace_back(typeid(M), std::move(module));
    return m;
  }
  Scene& PersistentScene() { return *persistent_; }
  Scene* ActiveScene() { return active_.get(); }
  // Scene new objects go to: the scene being built during a load, else the active scene.
  Scene& ConstructionScene();
  std::vector<Scene*> LoadedScenes();

  // Scene changes (used by SceneManager). The build runs at the start of the next frame, or at once
  // when `immediate` (start-up, tests).
  void RequestSceneLoad(int buildIndex, std::string name, std::function<void()> build, bool immediate);

  // Template construction brackets: Awake/OnEnable wait until the outermost bracket closes.
  void BeginConstruction() { ++constructionDepth_; }
  void EndConstruction();
  bool Constructing() const { return constructionDepth_ > 0; }

  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  // Calls OnApplicationQuit on every live behaviour (the app does this once before shutting down).
  void NotifyQuit();
  // Calls OnApplicationPause(paused) on every live behaviour (the app going to the background and
  // back); never inside a frame.
  void NotifyPause(bool paused);

  // Engine side: behaviour registry and destruction.
  void Register(Behaviour* b) { behaviours_.push_back(b); }
  void NoteConstructed(GameObject* g) { constructed_.push_back(g); }
  void QueueDestroy(Object* o) { pendingDestroy_.push_back({o->Life(), o}); }
  void QueueDelayedDestroy(Object* o, float delay);
  void FlushDestroyed();

 private:
  void RunStarts();
  void RunSystems(EPhase phase);
  void ForEachBehaviour(const std::function<void(Behaviour&)>& fn);
  void PerformSceneLoad();
  void DestroyScene(std::unique_ptr<Scene>& s);
  void FinalDestroy(Object* o);

  static inline Engine* current_ = nullptr;
  static inline std::uint64_t lastGeneration_ = 0;
  std::uint64_t generation_ = ++lastGeneration_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
  Scene* building_ = nullptr;
  struct PendingLoad {
    int buildIndex;
    std::string name;
    std::function<void()> build;
  };
  std::unique_ptr<PendingLoad> pendingLoad_;
  SequenceScheduler scheduler_;
  std::vector<Behaviour*> behaviours_;
  std::vector<GameObject*> constructed_;
  struct Pending {
    std::shared_ptr<ObjectLife> life;
    Object* obj;
  };
  std::vector<Pending> pendingDestroy_;
  struct DelayedDestroy {
    std::shared_ptr<ObjectLife> life;
    Object* obj;
    double at;
  };
  std::vector<DelayedDestroy> delayedDestroy_;
  struct System {
    int id;
    EPhase phase;
    int order;
    std::function<void()> fn;
  };
  std::vector<System> systems_;
  std::vector<std::pair<std::type_index, std::unique_ptr<EngineModule>>> modules_;
  int nextSystemId_ = 1;
  int constructionDepth_ = 0;
  double fixedAccumulator_ = 0;
  bool inFrame_ = false;
  bool quitRequested_ = false;
};

}  // namespace eng
