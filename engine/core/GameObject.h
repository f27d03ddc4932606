#pragma once
// A named node of a scene: a transform, a list of components, an active flag, a layer and a tag.
// The scene owns its objects; an object owns its components. Create objects with GameObject::Create
// or Instantiate (templates), remove them with Destroy (deferred to the end of the frame).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;

class GameObject : public Object {
 public:
  // Creates an active object in the scene being built (during a scene load) or the active scene;
  // with a parent, in the parent's scene under it.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // First live, active object with that name in any loaded scene.
  static GameObject* Find(std::string_view name);

  ~GameObject() override;

  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  int layer() const { return layer_; }
  void SetLayer(int l) { layer_ = l; }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <typename T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (c->IsAlive())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (c->IsAlive())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Depth-first over this object and its descendants (inactive ones only when asked).
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    ForEachInTree(includeInactive, [&](const GameObject& g) {
      if (!found) found = g.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    ForEachInTree(includeInactive, [&](const GameObject& g) {
      for (T* t : g.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
      if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Engine side.
  void ForEachInTree(bool includeInactive, const std::function<bool(const GameObject&)>& fn) const;

 private:
  friend class Scene;
  friend class Transform;
  friend class Engine;
  friend void Destroy(Object*, float);
  friend void DontDestroyOnLoad(GameObject*);
  GameObject(std::string name, Scene* scene);
  void Attach(std::unique_ptr<Component> c);
  void Reparent(Transform* newParent);
  int RootIndex() const;
  void SetRootIndex(int i);
  // Runs Awake/OnEnable or OnDisable on behaviours whose active-and-enabled state changed.
  void RefreshActivation();

  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;
  bool activeSelf_ = true;
  bool underConstruction_ = false;
  int layer_ = 0;
  std::string tag_ = "Untagged";
  std::vector<std::unique_ptr<Component>> components_;
};

// Marks an object (with its children) or a component destroyed: it reads as absent at once;
// OnDisable/OnDestroy run and memory is freed at the end of the frame (or after `delay` seconds of
// scaled time).
void Destroy(Object* obj, float delay = 0);
inline void Destroy(GameObject* g, float delay = 0) { Destroy(static_cast<Object*>(g), delay); }

// A template (prefab) builds a configured object tree and returns its root.
using Template = std::function<GameObject*()>;

// Builds the template, then places it; Awake/OnEnable of the whole tree run after it is complete.
GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
GameObject* Instantiate(const Template& t, Vec3 position, float rotation = 0, Transform* parent = nullptr);
template <typename T>
T* Instantiate(const Template& t, Vec3 position, float rotation = 0, Transform* parent = nullptr) {
  GameObject* g = Instantiate(t, position, rotation, parent);
  return g ? g->GetComponent<T>() : nullptr;
}

// Keeps the object's root (and its tree) alive across scene loads.
void DontDestroyOnLoad(GameObject* g);

}  // namespace eng
