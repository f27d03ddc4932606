/*
 * A copy's own active flag is the in-use mark: Grow() adds hidden copies, NextObject() shows one,
 * and DisableAll() returns them by hiding them.
 */
#include "engine/fx/ObjectPool.h"

namespace eng {

void ObjectPool::Awake() {
  for (int i = 0; i < size; ++i) Grow();
}

GameObject* ObjectPool::Grow() {
  if (!source) return nullptr;
  GameObject* g = Instantiate(source, transform());
  g->SetActive(false);
  objects_.emplace_back(g);
  return g;
}

GameObject* ObjectPool::NextObject(Vec3 position, float rotation) {
  GameObject* free = nullptr;
  for (const Ref<GameObject>& g : objects_)
    if (g && !g->activeSelf()) {
      free = g.get();
      break;
    }
  // No hidden copy was found, so the pool grows by one; without a template Grow() gives null.
  if (!free) free = Grow();
  if (!free) return nullptr;
  // Placed while still hidden, so the copy does not appear at its previous pose.
  free->transform()->SetPosition(position);
  free->transform()->SetRotation(rotation);
  free->SetActive(true);
  return free;
}

void ObjectPool::DisableAll() {
  for (const Ref<GameObject>& g : objects_)
    if (g) g->SetActive(false);
}

}  // namespace eng
