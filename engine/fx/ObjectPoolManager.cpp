/*
 * Awake() fills the name table once, and the static lookup reaches it through the registered
 * instance; a pool added below later is not found by name.
 */
#include "engine/fx/ObjectPoolManager.h"

#include "engine/core/GameObject.h"
#include "engine/fx/ObjectPool.h"

namespace eng {

void ObjectPoolManager::Awake() {
  if (!RegisterInstance()) return;
  DontDestroyOnLoad(gameObject());
  // When two pools share a name, the one visited later replaces the earlier.
  for (ObjectPool* pool : gameObject()->GetComponentsInChildren<ObjectPool>(true)) table_[pool->poolName] = pool;
}

bool ObjectPoolManager::ContainsKeyTable(std::string_view name) const { return table_.contains(name); }

bool ObjectPoolManager::TryGetNextObject(std::string_view name, Vec3 position, float rotation, GameObject*& obj) {
  obj = nullptr;
  const ObjectPoolManager* m = Instance();
  if (!m) return false;
  const auto it = m->table_.find(name);
  // An entry whose pool reference is empty is treated like an unknown name.
  if (it == m->table_.end() || !it->second) return false;
  obj = it->second->NextObject(position, rotation);
  return obj != nullptr;
}

void ObjectPoolManager::AllDisable() {
  for (auto& [name, pool] : table_)
    if (pool) pool->DisableAll();
}

}  // namespace eng
