#pragma once
// Base of the 2D colliders: a shape on the GameObject's layer, solid or trigger.
//
// - The shape is attached to the nearest Rigidbody2D on its object or its parents; a collider
//   with none gets a static body of its own that follows its Transform.
// - The Transform's world scale and rotation (and those of the parents up to the body) shape it:
//   a box under non-uniform scale stays a box in its own frame; a circle takes the larger axis.
//   A shape smaller than 0.005 units on a side (a scale of 0, say) is left out until it grows.
// - A collider takes part while it is alive, enabled and its object is active in the hierarchy.
//   Changes made by game code are picked up at the next step or query.
// - Contacts call OnTriggerEnter2D/OnTriggerExit2D/OnCollisionEnter2D on the behaviours of the
//   collider's object and, when the body sits on a parent, on the body's object too (ContactTracker.h).
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision2D.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace eng {

class Rigidbody2D;

class Collider2D : public Component {
 public:
  static constexpr float kMinExtent = 0.005f;  // shapes thinner than this (units) are left out

  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }  // a trigger reports overlaps and never pushes
  void SetIsTrigger(bool t);
  Vec2 offset() const { return offset_; }  // shape centre in the object's local frame
  void SetOffset(Vec2 o);
  bool enabled() const { return enabled_; }
  void SetEnabled(bool e) { enabled_ = e; }
  float friction() const { return friction_; }  // Coulomb friction, 0..1 (default 0.4)
  void SetFriction(float f);
  float bounciness() const { return bounciness_; }  // restitution, 0..1 (default 0)
  void SetBounciness(float b);

  // The nearest live Rigidbody2D on this object or its parents (null: the collider is static).
  Rigidbody2D* attachedRigidbody() const;
  // World-space axis-aligned bounds of the shape as the Transform places it now.
  Rect bounds() const { return WorldBounds(); }
  // Whether the world point lies inside the shape as the world holds it (false when left out).
  bool OverlapPoint(Vec2 point) const;

 protected:
  Collider2D();
  void MarkShapeDirty() { shapeDirty_ = true; }
  // The shape in the body's frame, given the map from the object's local frame to the body's;
  // null when it is too small to simulate.
  virtual std::unique_ptr<b2Shape> MakeShape(const Affine2& toBody) const = 0;
  virtual Rect WorldBounds() const = 0;

 private:
  friend class Physics2D;
  friend class ContactTracker;
  friend class Rigidbody2D;
  void Sync(bool refilterAll);
  b2Body* EnsureOwnBody();
  void ReleaseFixture();
  void ReleaseOwnBody();
  // Called when the body holding our fixture is about to go (the fixture goes with it).
  void ForgetFixture() {
    fixture_ = nullptr;
    fixtureBody_ = nullptr;
  }

  bool isTrigger_ = false;
  Vec2 offset_;
  bool enabled_ = true;
  float friction_ = 0.4f;
  float bounciness_ = 0;

  std::uint64_t world_ = 0;  // serial of the Physics2D world we registered with
  b2Fixture* fixture_ = nullptr;
  b2Body* fixtureBody_ = nullptr;  // the body holding fixture_
  b2Body* ownBody_ = nullptr;      // our static body when no Rigidbody2D is attached
  Affine2 builtFor_;               // the local-to-body map fixture_ was built with
  bool shapeDirty_ = true;
  bool degenerate_ = false;  // the last build found the shape too small
  int builtLayer_ = 0;
  Vec2 ownPosition_;  // pose of ownBody_ as last placed
  float ownRotation_ = 0;
};

}  // namespace eng
