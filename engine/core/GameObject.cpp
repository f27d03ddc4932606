/*
 * Keeps the object tree, scene ownership and behaviour hooks in step. Create hands a new object to
 * a scene and gives it a Transform; SetActive, Attach and Reparent then call RefreshActivation,
 * which compares each behaviour's recorded state with the hierarchy and runs the hooks that are
 * due. While underConstruction_ is set those hooks are held back, so a template can be built whole
 * first. Destroy marks a tree dead at once and queues it with the engine for removal.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace eng {

GameObject::GameObject(std::string name, Scene* scene) : scene_(scene) { name_ = std::move(name); }

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  Engine& engine = Engine::Get();
  Scene* scene = parent ? parent->gameObject()->scene_ : &engine.ConstructionScene();
  GameObject* g = scene->Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name), scene)));
  // The Transform goes on before anything else: linking to the parent and walking the tree both
  // rely on transform_ being set.
  g->Attach(std::make_unique<Transform>());
  if (parent) {
    g->transform_->parent_ = parent;
    parent->children_.push_back(g->transform_);
  } else {
    scene->roots_.push_back(g);
  }
  if (engine.Constructing()) {
    g->underConstruction_ = true;
    engine.NoteConstructed(g);
  }
  return g;
}

// Searches each scene in ownership order, not sibling order, so among objects sharing a name the
// earliest adopted one wins.
GameObject* GameObject::Find(std::string_view name) {
  for (Scene* s : Engine::Get().LoadedScenes())
    for (auto& g : s->objects_)
      if (g->IsAlive() && g->name() == name && g->activeInHierarchy()) return g.get();
  return nullptr;
}

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = transform_; t; t = t->parent())
    if (!t->gameObject()->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  NoteStructureChange();
  if (underConstruction_ || !IsAlive()) return;
  // Inactive objects are included, because otherwise a just deactivated object would end the walk
  // at once and OnDisable would not run.
  ForEachInTree(true, [](const GameObject& g) {
    const_cast<GameObject&>(g).RefreshActivation();
    return true;
  });
}

void GameObject::RefreshActivation() {
  if (underConstruction_) return;
  // By index, since a hook may add components and reallocate the vector; activity is read again
  // each round because a hook may change that too.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(components_[i].get());
    if (!b || !b->IsAlive()) continue;
    const bool active = IsAlive() && activeInHierarchy();
    if (active) {
      if (!b->awoken_) {
        // Set before the hook so that a nested refresh, for instance from AddComponent inside
        // Awake, does not run it twice.
        b->awoken_ = true;
        b->Awake();
      }
      // Awake may have disabled, deactivated or destroyed the object, hence the second look. A
      // disabled behaviour still gets Awake, but no OnEnable.
      if (b->enabled_ && !b->enabledState_ && IsAlive() && activeInHierarchy()) {
        b->enabledState_ = true;
        b->OnEnable();
      }
    } else if (b->enabledState_) {
      b->enabledState_ = false;
      b->OnDisable();
      Engine::Get().Scheduler().StopAllOf(b, false);
    }
  }
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  NoteStructureChange();
  c->owner_ = this;
  Component* raw = c.get();
  if (auto* t = dynamic_cast<Transform*>(raw); t && !transform_) transform_ = t;
  components_.push_back(std::move(c));
  auto* b = dynamic_cast<Behaviour*>(raw);
  if (!b) return;
  Engine& engine = Engine::Get();
  engine.Register(b);
  // A behaviour added to an already built object while a template is being built postpones that
  // object's hooks too.
  if (engine.Constructing() && !underConstruction_) {
    underConstruction_ = true;
    engine.NoteConstructed(this);
  }
  if (!underConstruction_) RefreshActivation();
}

// Parents come before children. When fn returns false only that object's descendants are skipped;
// its siblings are still visited.
void GameObject::ForEachInTree(bool includeInactive, const std::function<bool(const GameObject&)>& fn) const {
  if (!IsAlive() || (!includeInactive && !activeSelf_)) return;
  if (!fn(*this)) return;
  const auto children = transform_->children_;  // hooks may reparent while we walk
  for (Transform* c : children) {
    c->gameObject()->ForEachInTree(includeInactive, fn);
  }
}

void GameObject::Reparent(Transform* newParent) {
  Transform* t = transform_;
  if (t->parent_) {
    auto& sib = t->parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), t));
  } else {
    auto& roots = scene_->roots_;
    roots.erase(std::find(roots.begin(), roots.end(), this));
  }
  t->parent_ = newParent;
  Scene* target = newParent ? newParent->gameObject()->scene_ : scene_;
  if (target != scene_) {
    // Collected first, because Release and Adopt change the owning lists; scene_ is updated last
    // since Release needs the old one.
    std::vector<GameObject*> tree;
    ForEachInTree(true, [&](const GameObject& g) {
      tree.push_back(const_cast<GameObject*>(&g));
      return true;
    });
    for (GameObject* g : tree) {
      target->Adopt(g->scene_->Release(g));
      g->scene_ = target;
    }
  }
  if (newParent)
    newParent->children_.push_back(t);
  else
    scene_->roots_.push_back(this);
  // Activation may change with the new parent.
  if (!underConstruction_)
    ForEachInTree(true, [](const GameObject& g) {
      const_cast<GameObject&>(g).RefreshActivation();
      return true;
    });
}

int GameObject::RootIndex() const {
  const auto& roots = scene_->roots_;
  return static_cast<int>(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

// Clamps against the list after removal: with three roots, index 5 becomes 2, the last place.
void GameObject::SetRootIndex(int i) {
  auto& roots = scene_->roots_;
  roots.erase(std::find(roots.begin(), roots.end(), this));
  i = std::clamp(i, 0, static_cast<int>(roots.size()));
  roots.insert(roots.begin() + i, this);
}

void Destroy(Object* obj, float delay) {
  if (!obj || !obj->IsAlive()) return;
  Object::NoteStructureChange();
  Engine& engine = Engine::Get();
  if (delay > 0) {
    engine.QueueDelayedDestroy(obj, delay);
    return;
  }
  if (auto* g = dynamic_cast<GameObject*>(obj)) {
    // Gathered before marking, since ForEachInTree stops at dead objects and would miss their
    // children.
    std::vector<GameObject*> tree;
    g->ForEachInTree(true, [&](const GameObject& x) {
      tree.push_back(const_cast<GameObject*>(&x));
      return true;
    });
    for (GameObject* x : tree) {
      for (auto& c : x->components_) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) engine.Scheduler().StopAllOf(b, true);
        c->MarkDead();
      }
      x->MarkDead();
    }
  } else if (dynamic_cast<Transform*>(obj)) {
    Log::Error("a Transform cannot be destroyed on its own; destroy its GameObject");
    return;
  } else {
    if (auto* b = dynamic_cast<Behaviour*>(obj)) engine.Scheduler().StopAllOf(b, true);
    static_cast<Component*>(obj)->MarkDead();
  }
  // Only the object passed in is queued, not its descendants.
  engine.QueueDestroy(obj);
}

GameObject* Instantiate(const Template& t, Transform* parent) {
  if (!t) return nullptr;
  Engine& engine = Engine::Get();
  // Objects created until EndConstruction hold back their hooks; the catch keeps the pair balanced
  // when the template throws.
  engine.BeginConstruction();
  GameObject* g = nullptr;
  try {
    g = t();
    if (g && parent) g->transform()->SetParent(parent, false);
  } catch (...) {
    engine.EndConstruction();
    throw;
  }
  engine.EndConstruction();
  return g;
}

GameObject* Instantiate(const Template& t, Vec3 position, float rotation, Transform* parent) {
  Engine& engine = Engine::Get();
  engine.BeginConstruction();
  GameObject* g = nullptr;
  try {
    g = t ? t() : nullptr;
    if (g) {
      if (parent) g->transform()->SetParent(parent, false);
      g->transform()->SetPosition(position);
      g->transform()->SetRotation(rotation);
    }
  } catch (...) {
    engine.EndConstruction();
    throw;
  }
  engine.EndConstruction();
  return g;
}

void DontDestroyOnLoad(GameObject* g) {
  if (!g) return;
  // Moves the whole tree from its root, so passing a child keeps its ancestors too.
  GameObject* root = g->transform()->root()->gameObject();
  Scene& persistent = Engine::Get().PersistentScene();
  if (root->scene_ == &persistent) return;
  Scene* from = root->scene_;
  auto& roots = from->roots_;
  roots.erase(std::find(roots.begin(), roots.end(), root));
  std::vector<GameObject*> tree;
  root->ForEachInTree(true, [&](const GameObject& x) {
    tree.push_back(const_cast<GameObject*>(&x));
    return true;
  });
  for (GameObject* x : tree) {
    persistent.Adopt(x->scene_->Release(x));
    x->scene_ = &persistent;
  }
  persistent.roots_.push_back(root);
}

}  // namespace eng
