#pragma once
// A non-owning reference to a scene object or component that reads as null once the target is
// destroyed (never dangles). Cheap to copy; tests like a pointer (`if (ref)`), compares with other
// references, raw pointers and nullptr, and hands out its pointer only through get().
//
// Dereferencing (`*ref`, `ref->`) a reference that reads as null throws NullRefError naming the
// type: a loud, catchable failure (the engine logs what a hook threw) instead of undefined behaviour.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"

namespace eng {

// Thrown by a dereference of a null or destroyed Ref<T>.
class NullRefError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

namespace detail {
// Out of line and cold: keeps the throw off the inlined fast path. `type` is a mangled type name.
[[noreturn]] void ThrowNullRef(const char* type);
}  // namespace detail

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): `Ref<T> r = nullptr;` reads like a pointer
  Ref(T* p) : ptr_(p) {   // NOLINT(google-explicit-constructor): pointers convert in, never out
    if (p) life_ = static_cast<const Object*>(p)->Life();
  }
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : Ref(o.get()) {}  // NOLINT(google-explicit-constructor): a Ref<Derived> is a Ref<Base>

  // The target, or null once it is destroyed (or when the reference is empty).
  T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
  // The target; throws NullRefError when get() is null.
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }

  // Two references, or a reference and a pointer, are equal when they read as the same target now
  // (every destroyed target reads as null). `!=` and the reversed forms are derived by the language.
  template <typename U>
  bool operator==(const Ref<U>& o) const requires requires(T* a, U* b) {
    a == b;
  }
  { return get() == o.get(); }
  template <typename U>
  bool operator==(const U* p) const requires requires(T* a, const U* b) {
    a == b;
  }
  { return get() == p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  T* Checked() const {
    T* p = get();
    if (!p) detail::ThrowNullRef(typeid(T).name());
    return p;
  }

  T* ptr_ = nullptr;
  std::shared_ptr<ObjectLife> life_;
};

}  // namespace eng
