#pragma once
// A loaded scene: owns its objects. Scenes are built by functions registered with the SceneManager.
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace eng {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  // Root objects in sibling order (destroyed ones included until the end of the frame).
  const std::vector<GameObject*>& RootObjects() const { return roots_; }
  std::size_t ObjectCount() const { return objects_.size(); }

  // The scene's own T (a hub of signals, the state of a run): default-constructed on first use and
  // destroyed with the scene, after its game objects, so their OnDestroy hooks may still reach it.
  template <typename T>
  T& Local() {
    std::shared_ptr<void>& slot = locals_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

 private:
  friend class GameObject;
  friend class Engine;
  friend void DontDestroyOnLoad(GameObject*);
  GameObject* Adopt(std::unique_ptr<GameObject> g);
  std::unique_ptr<GameObject> Release(GameObject* g);

  std::string name_;
  int buildIndex_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> locals_;  // declared before objects_: outlives them
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
};

}  // namespace eng
