/*
 * Moves game objects in and out of a scene's ownership list; roots_ and scene_ are left to the
 * callers.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace eng {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
Scene::~Scene() = default;

GameObject* Scene::Adopt(std::unique_ptr<GameObject> g) {
  GameObject* raw = g.get();
  objects_.push_back(std::move(g));
  return raw;
}

// Keeps the order of the remaining objects; returns null when this scene does not own g.
std::unique_ptr<GameObject> Scene::Release(GameObject* g) {
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == g; });
  if (it == objects_.end()) return nullptr;
  std::unique_ptr<GameObject> out = std::move(*it);
  objects_.erase(it);
  return out;
}

}  // namespace eng
