/*
 * Drives the frame and owns the scenes, the systems and the list of behaviours that the hooks are
 * called from. Scene loads and destruction are normally queued and carried out at fixed points of
 * the frame, so hooks can ask for them while the behaviour list is being walked. Queued entries
 * carry the object's shared life record, which tells whether the pointer may still be used.
 * Objects made inside a construction bracket are activated together when the outermost one closes.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
// A standard exception from one hook is logged and the remaining behaviours still get their turn.
template <typename F>
void Guarded(Behaviour& b, const char* hook, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error("{} of '{}' threw: {}", hook, b.gameObject() ? b.gameObject()->name() : "?", e.what());
  }
}
}  // namespace

Engine::Engine() {
  assert(!current_ && "only one Engine at a time");
  current_ = this;
  Time::Reset();
  persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
  active_ = std::make_unique<Scene>("Untitled", -1);
}

Engine::~Engine() {
  // Scenes go first because OnDisable and OnDestroy hooks run here and may still need the
  // scheduler, the modules and Engine::Get().
  DestroyScene(active_);
  DestroyScene(persistent_);
  scheduler_.StopAll();
  while (!modules_.empty()) modules_.pop_back();  // newest first, after every component is gone
  current_ = nullptr;
}

Engine& Engine::Get() {
  assert(current_ && "no Engine exists");
  return *current_;
}

Scene& Engine::ConstructionScene() { return building_ ? *building_ : *active_; }

std::vector<Scene*> Engine::LoadedScenes() {
  std::vector<Scene*> out{persistent_.get()};
  if (active_) out.push_back(active_.get());
  if (building_) out.push_back(building_);
  return out;
}

int Engine::AddSystem(EPhase phase, std::function<void()> fn, int order) {
  systems_.push_back({nextSystemId_, phase, order, std::move(fn)});
  // The stable sort keeps systems of equal order in the sequence they were added: orders 0, 100, 0
  // run as first, third, second.
  std::stable_sort(systems_.begin(), systems_.end(),
                   [](const System& a, const System& b) { return a.order < b.order; });
  return nextSystemId_++;
}

void Engine::RemoveSystem(int id) {
  std::erase_if(systems_, [id](const System& s) { return s.id == id; });
}

void Engine::RunSystems(EPhase phase) {
  // With the copy, a system added during the phase waits for the next run, and one removed during
  // it is still called this time.
  const auto systems = systems_;  // a system may add or remove systems
  for (const System& s : systems)
    if (s.phase == phase && s.fn) s.fn();
}

void Engine::RequestSceneLoad(int buildIndex, std::string name, std::function<void()> build, bool immediate) {
  // A newer request replaces one still waiting, so only the last load asked for takes place.
  pendingLoad_ = std::make_unique<PendingLoad>(PendingLoad{buildIndex, std::move(name), std::move(build)});
  if (immediate) PerformSceneLoad();
}

void Engine::PerformSceneLoad() {
  if (!pendingLoad_) return;
  // Taken out of the member before any hook or build code runs, so a load requested from there is
  // kept as a new request.
  auto load = std::move(pendingLoad_);
  DestroyScene(active_);
  auto scene = std::make_unique<Scene>(load->name, load->buildIndex);
  building_ = scene.get();
  BeginConstruction();
  try {
    if (load->build) load->build();
  } catch (...) {
    EndConstruction();
    building_ = nullptr;
    // A failed build still leaves its partly built scene as the active one, so active_ is not left
    // null for the caller that catches the exception.
    active_ = std::move(scene);
    throw;
  }
  active_ = std::move(scene);
  building_ = nullptr;
  // Closed only after active_ is set, so the Awake hooks it triggers already see the new scene as
  // the active one.
  EndConstruction();
  Log::Info("scene '{}' loaded", active_->name());
}

void Engine::EndConstruction() {
  if (--constructionDepth_ > 0) return;
  // Awaken in creation order; Awake may construct more objects, which join the end of the list.
  for (std::size_t i = 0; i < constructed_.size(); ++i) {
    GameObject* g = constructed_[i];
    if (!g->IsAlive()) {
      g->underConstruction_ = false;
      continue;
    }
    g->underConstruction_ = false;
  }
  // Every object of the batch is unmarked by now, so an Awake that reaches a later one does not
  // find it under construction. Objects made by these hooks collect in the emptied member, not in
  // this list.
  auto list = std::move(constructed_);
  constructed_.clear();
  for (GameObject* g : list)
    if (g->IsAlive()) g->RefreshActivation();
}

void Engine::QueueDelayedDestroy(Object* o, float delay) {
  delayedDestroy_.push_back({o->Life(), o, Time::TimeSinceStart() + delay});
}

void Engine::RunStarts() {
  // The size is read anew on each pass, so behaviours registered by a Start are reached in the
  // same run; an index survives the vector's growth where an iterator would not.
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (!b || b->started_ || !b->enabledState_ || !b->IsAlive()) continue;
    // Marked before the call, so a Start that throws is not repeated.
    b->started_ = true;
    Guarded(*b, "Start", [&] { b->Start(); });
  }
}

void Engine::ForEachBehaviour(const std::function<void(Behaviour&)>& fn) {
  // The count is fixed up front: behaviours registered by a hook wait for a later pass.
  const std::size_t n = behaviours_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->started_ && b->enabledState_ && b->IsAlive()) fn(*b);
  }
}

void Engine::Tick(double realDt) {
  inFrame_ = true;
  Time::BeginFrame(realDt);
  scheduler_.BeginFrame();
  PerformSceneLoad();
  SceneManager::Pump();
  if (!delayedDestroy_.empty()) {
    auto due = std::move(delayedDestroy_);
    delayedDestroy_.clear();
    for (auto& d : due) {
      // The life record is checked before the pointer is used, since the object may have been
      // freed during its delay.
      if (d.life->freed || !d.life->alive) continue;
      if (Time::TimeSinceStart() >= d.at)
        Destroy(d.obj);
      else
        delayedDestroy_.push_back(d);
    }
  }
  RunStarts();

  fixedAccumulator_ += Time::DeltaTime();
  // With steps of 0.02 s, a frame of 0.05 s runs two steps and carries 0.01 s over. The small
  // tolerance lets a sum that rounding left just short of a step count as a whole one.
  while (fixedAccumulator_ + 1e-9 >= Time::kFixedDeltaTime) {
    fixedAccumulator_ -= Time::kFixedDeltaTime;
    Time::BeginFixedStep();
    ForEachBehaviour([](Behaviour& b) { Guarded(b, "FixedUpdate", [&] { b.FixedUpdate(); }); });
    scheduler_.ResumeFixedStep();
    RunSystems(EPhase::PhysicsStep);
    Time::EndFixedStep();
  }

  RunSystems(EPhase::Input);
  // Behaviours created in the fixed steps or by input systems get their Start here, ahead of their
  // first Update.
  RunStarts();
  ForEachBehaviour([](Behaviour& b) { Guarded(b, "Update", [&] { b.Update(); }); });
  scheduler_.ResumeAfterUpdate();
  RunSystems(EPhase::AfterUpdate);
  ForEachBehaviour([](Behaviour& b) { Guarded(b, "LateUpdate", [&] { b.LateUpdate(); }); });
  RunSystems(EPhase::Render);
  scheduler_.ResumeEndOfFrame();
  // Freeing waits until the frame's hooks, systems and sequences are done, so none of them loses
  // an object it is still using.
  FlushDestroyed();
  Time::EndFrame();
  inFrame_ = false;
}

void Engine::NotifyQuit() {
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->IsAlive() && b->awoken_) Guarded(*b, "OnApplicationQuit", [&] { b->OnApplicationQuit(); });
  }
}

void Engine::NotifyPause(bool paused) {
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->IsAlive() && b->awoken_) Guarded(*b, "OnApplicationPause", [&] { b->OnApplicationPause(paused); });
  }
}

void Engine::FinalDestroy(Object* o) {
  // Hooks first (the whole tree), then free; the registry forgets the freed behaviours.
  std::vector<Behaviour*> gone;
  auto notify = [&](Component* c) {
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
      if (b->enabledState_) {
        // Cleared before the hook, so OnDisable is not delivered twice if the hook itself disables
        // the behaviour.
        b->enabledState_ = false;
        Guarded(*b, "OnDisable", [&] { b->OnDisable(); });
      }
      if (b->awoken_ && !b->destroyNotified_) {
        b->destroyNotified_ = true;
        Guarded(*b, "OnDestroy", [&] { b->OnDestroy(); });
      }
      scheduler_.StopAllOf(b, true);
      gone.push_back(b);
    }
  };
  if (auto* g = dynamic_cast<GameObject*>(o)) {
    std::vector<GameObject*> tree;
    // Walk even dead objects: the whole subtree goes.
    std::function<void(GameObject*)> collect = [&](GameObject* x) {
      tree.push_back(x);
      for (Transform* c : x->transform_->children_) collect(c->gameObject());
    };
    collect(g);
    // The whole tree is still in memory while the hooks run, parents before children, so an
    // OnDestroy can reach its relatives.
    for (GameObject* x : tree)
      for (std::size_t i = 0; i < x->components_.size(); ++i) notify(x->components_[i].get());
    std::unordered_set<const Behaviour*> goneSet(gone.begin(), gone.end());
    // The registry must drop these pointers before the objects are freed below, or the next walk
    // would follow dangling ones.
    std::erase_if(behaviours_, [&](Behaviour* b) { return goneSet.count(b) > 0; });
    std::erase_if(constructed_, [&](GameObject* c) { return std::find(tree.begin(), tree.end(), c) != tree.end(); });
    // Detach the root, then free every object of the tree.
    Transform* t = g->transform_;
    if (t->parent_) {
      auto& sib = t->parent_->children_;
      sib.erase(std::find(sib.begin(), sib.end(), t));
      t->parent_ = nullptr;
    } else {
      auto& roots = g->scene_->roots_;
      roots.erase(std::find(roots.begin(), roots.end(), g));
    }
    // Reverse order frees descendants before their ancestors: root, A, A's child, B goes as B, A's
    // child, A, root.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
      GameObject* x = *it;
      x->scene_->Release(x).reset();
    }
  } else {
    auto* c = static_cast<Component*>(o);
    notify(c);
    std::erase(behaviours_, static_cast<Behaviour*>(dynamic_cast<Behaviour*>(c)));
    GameObject* owner = c->gameObject();
    auto& comps = owner->components_;
    std::erase_if(comps, [c](const auto& p) { return p.get() == c; });
  }
}

void Engine::FlushDestroyed() {
  // An OnDestroy hook may queue more objects; they form the next batch, until none is left.
  while (!pendingDestroy_.empty()) {
    auto batch = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& p : batch)
      if (!p.life->freed) FinalDestroy(p.obj);
  }
}

void Engine::DestroyScene(std::unique_ptr<Scene>& s) {
  if (!s) return;
  FlushDestroyed();
  const auto roots = s->roots_;
  for (GameObject* g : roots) Destroy(g);
  // Must finish before the scene is freed, because FinalDestroy takes each object out of its
  // scene.
  FlushDestroyed();
  s.reset();
}

}  // namespace eng
