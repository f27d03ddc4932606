#pragma once
// A pool of ready-made copies of one template under its own object: `size` copies are built hidden
// when the pool wakes; NextObject() hands out the first hidden one, placed and shown, and builds one
// more when every copy is in use. A copy goes back to the pool by being hidden (SetActive(false)).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {

class ObjectPool : public Behaviour {
 public:
  std::string poolName;  // how ObjectPoolManager finds it
  Template source;
  int size = 8;  // copies built when the pool wakes

  GameObject* NextObject(Vec3 position, float rotation);
  void DisableAll();
  int count() const { return static_cast<int>(objects_.size()); }

  void Awake() override;

 private:
  GameObject* Grow();
  std::vector<Ref<GameObject>> objects_;
};

}  // namespace eng
