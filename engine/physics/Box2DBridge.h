#pragma once
// How the adapter's objects hang off Box2D's: a fixture's user data is its Collider2D, a body's its
// Rigidbody2D (null for a collider's own static body), and callback adaptors for lambdas. Adapter
// internals only; game code never sees Box2D.
#include <box2d/box2d.h>

#include <utility>

namespace eng {

class Collider2D;
class Rigidbody2D;

// Box2D 2.4 keeps user data as an integer and has no const accessor for it.
inline Collider2D* ColliderOf(const b2Fixture* f) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D stores the pointer as uintptr_t
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}
inline Rigidbody2D* RigidbodyOf(const b2Body* b) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D stores the pointer as uintptr_t
  return b ? reinterpret_cast<Rigidbody2D*>(const_cast<b2Body*>(b)->GetUserData().pointer) : nullptr;
}

// A b2QueryCallback calling `f(fixture)` (return false to stop the query).
template <typename F>
struct QueryFn final : b2QueryCallback {
  explicit QueryFn(F fn) : f(std::move(fn)) {}
  bool ReportFixture(b2Fixture* fixture) override { return f(fixture); }
  F f;
};

// A b2RayCastCallback calling `f(fixture, point, normal, fraction)` (returns Box2D's clip fraction).
template <typename F>
struct RayFn final : b2RayCastCallback {
  explicit RayFn(F fn) : f(std::move(fn)) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    return f(fixture, point, normal, fraction);
  }
  F f;
};

}  // namespace eng
