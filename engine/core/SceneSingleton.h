#pragma once
// The one way to be a singleton behaviour. A class derives from its behaviour base and from
// SceneSingleton<Itself, policy>, calls RegisterInstance() first thing in Awake, and is reached
// through Itself::Instance(), which may be null: before the first copy woke, and from the moment the
// registered copy is destroyed (the registration is a Ref, so it reads as absent at Destroy() time,
// before OnDestroy, and never dangles).
//
//   class GameManager : public eng::Behaviour, public eng::SceneSingleton<GameManager> { ... };
//   void GameManager::Awake() { RegisterInstance(); ... }
//
// Process-wide services that create themselves on first use derive from ServiceSingleton instead
// (ServiceSingleton.h), whose creating accessor has its own name.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {

// What happens when a copy wakes while another one is registered and alive.
enum class ESingletonDuplicate {
  Replace,     // the newcomer becomes the instance (scene-bound singletons: the newest scene's copy serves)
  KeepFirst,   // the first stays registered, the newcomer lives on unregistered (one per scene, first serves)
  DestroyNew,  // the first stays registered, the newcomer destroys its own object (process-wide singletons)
};

template <typename T, ESingletonDuplicate Duplicate = ESingletonDuplicate::Replace>
class SceneSingleton {
 public:
  // The registered copy, or null when none is registered or it was destroyed.
  static T* Instance() { return instance_.get(); }

 protected:
  SceneSingleton() = default;
  ~SceneSingleton() = default;

  // Registers this copy by the class's duplicate policy. False when it was refused; under
  // DestroyNew its object is then being destroyed, and the caller's Awake should stop.
  bool RegisterInstance() {
    T* self = static_cast<T*>(this);
    T* current = instance_.get();
    if (current && current != self) {
      if constexpr (Duplicate == ESingletonDuplicate::KeepFirst) return false;
      if constexpr (Duplicate == ESingletonDuplicate::DestroyNew) {
        Destroy(self->gameObject());
        return false;
      }
    }
    instance_ = Ref<T>(self);
    return true;
  }
  // True while this copy is the registered one.
  bool IsRegisteredInstance() const { return instance_.get() == static_cast<const T*>(this); }

 private:
  static inline Ref<T> instance_;
};

}  // namespace eng
