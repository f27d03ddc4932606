#pragma once
// Turns Box2D contacts and our own trigger overlaps into the behaviours' contact callbacks.
//
// Contract:
// - Solid contacts come from Box2D (one side must be dynamic, as Box2D requires). A pair of
//   colliders reports OnCollisionEnter2D once when it starts touching; it must stop touching at
//   the end of a step before it can report again (rebuilding a shape, or switching a body's type,
//   while the two keep touching reports nothing new).
// - Triggers never make Box2D contacts. After each step every live trigger shape is tested against
//   the shapes it overlaps, whatever the body types (kinematic against kinematic or static too; two
//   static bodies excepted, and never two shapes of one body), within the layer matrix. A pair
//   reports OnTriggerEnter2D once when it starts overlapping and OnTriggerExit2D once when it
//   stops (moved apart, disabled, deactivated, turned solid).
// - Callbacks run after the step, in a fixed order (by the pair's collider ids), to the
//   active-and-enabled behaviours of the collider's object and, when the collider's body is on
//   another object (a parent), of the body's object too. First the pair's older collider's side,
//   then the other's.
// - Game code in a callback may do anything (destroy, deactivate, change bodies, query, load a
//   scene). An event is delivered only while both of its colliders are alive; a behaviour that
//   has been destroyed (or disabled) by then is skipped. A pair that ends because a collider was
//   destroyed reports no exit.
#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class Collider2D;
class Physics2D;

class ContactTracker : public b2ContactListener, public b2ContactFilter {
 public:
  explicit ContactTracker(Physics2D& physics) : physics_(physics) {}

  // Box2D side (called inside the step, or when shapes and bodies are removed).
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // After the step: finds the trigger overlaps, then calls the behaviours.
  void FindTriggerPairs();
  void Deliver();

 private:
  using Key = std::pair<std::uint64_t, std::uint64_t>;  // collider instance ids, smaller first
  struct SolidPair {
    Ref<Collider2D> a, b;   // a has the smaller id
    int touching = 0;       // Box2D contacts now touching between the two
    bool reported = false;  // touching at the end of the last delivery
    Vec2 point, normal;     // at the start: normal from a to b
    Vec2 relativeVelocity;  // at the start: a's velocity minus b's
  };
  struct TriggerPair {
    Ref<Collider2D> a, b;
  };
  enum class EKind { Collision, TriggerEnter, TriggerExit };
  struct Event {
    EKind kind;
    Ref<Collider2D> a, b;
    Vec2 point, normal, relativeVelocity;
  };

  static Key KeyOf(const Collider2D* a, const Collider2D* b);
  void DeliverSide(const Event& e, const Ref<Collider2D>& self, const Ref<Collider2D>& other, bool selfIsA);

  Physics2D& physics_;
  std::map<Key, SolidPair> solid_;
  std::map<Key, TriggerPair> triggers_;     // overlapping at the last delivery
  std::map<Key, TriggerPair> triggersNow_;  // found by the last FindTriggerPairs
};

}  // namespace eng
