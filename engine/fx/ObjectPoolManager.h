#pragma once
// The registry of the object pools below it: when the first copy wakes it builds a table from pool
// name to pool (ObjectPool) for every pool among its children and keeps itself across scene loads;
// a later copy destroys itself. TryGetNextObject hands out the named pool's next free object.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"

namespace eng {

class GameObject;
class ObjectPool;

class ObjectPoolManager : public Behaviour, public SceneSingleton<ObjectPoolManager, ESingletonDuplicate::DestroyNew> {
 public:
  bool ContainsKeyTable(std::string_view name) const;
  // The named pool's next free object, placed at `position` and `rotation`. False, with `obj` null,
  // when no manager exists or the name is not in its table.
  static bool TryGetNextObject(std::string_view name, Vec3 position, float rotation, GameObject*& obj);
  // Hides every pooled object.
  void AllDisable();

  void Awake() override;

 private:
  std::map<std::string, Ref<ObjectPool>, std::less<>> table_;
};

}  // namespace eng
