#pragma once
// A component lives on exactly one game object and is owned by it.
#include "engine/core/Object.h"

namespace eng {

class GameObject;
class Transform;

class Component : public Object {
 public:
  ~Component() override = default;
  GameObject* gameObject() const { return owner_; }
  Transform* transform() const;

 private:
  friend class GameObject;
  GameObject* owner_ = nullptr;
};

}  // namespace eng
