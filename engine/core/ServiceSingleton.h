#pragma once
// A process-wide singleton behaviour that creates itself on first use (the save state, the sound
// players). Two accessors, named for what they do:
//   T::GetOrCreate()  the one T, created now when none exists (never null)
//   T::Instance()     the one T, or null when none exists yet (never creates it)
// The object is kept across scene loads. A later copy (say one placed in a scene) destroys its own
// object when it wakes and leaves the first in place.
//
// The class derives from its behaviour base and from ServiceSingleton<Itself>, calls BringUp() in
// Awake, befriends ServiceSingleton<Itself> and puts its creation steps in a private Init(), which
// runs once, right after the copy was registered. It may hide CreateService() to build a richer
// object tree than one object named T::kObjectName carrying a T.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneSingleton.h"

namespace eng {

template <typename T>
class ServiceSingleton : public SceneSingleton<T, ESingletonDuplicate::DestroyNew> {
  using Base = SceneSingleton<T, ESingletonDuplicate::DestroyNew>;

 public:
  // The one T; creates it (and runs its creation steps at once) when none exists.
  static T* GetOrCreate() {
    if (T* t = Base::Instance()) return t;
    T* t = T::CreateService();
    // Inside a template or scene build Awake waits for the whole tree; the caller needs it now.
    t->BringUp();
    return t;
  }

 protected:
  // Builds the object that carries a new T.
  static T* CreateService() { return GameObject::Create(std::string(T::kObjectName))->template AddComponent<T>(); }

  // The creation steps, once per copy, from Awake or GetOrCreate, whichever comes first: registers
  // the copy (a later one destroys its object and stops here), keeps its object across scene loads,
  // then T::Init(). False for a refused copy.
  bool BringUp() {
    if (broughtUp_) return this->IsRegisteredInstance();
    broughtUp_ = true;
    if (!this->RegisterInstance()) return false;
    T* self = static_cast<T*>(this);
    DontDestroyOnLoad(self->gameObject());
    self->Init();
    return true;
  }

 private:
  bool broughtUp_ = false;
};

}  // namespace eng
