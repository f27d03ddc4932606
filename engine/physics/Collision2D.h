#pragma once
// What a behaviour learns when a solid contact begins (Behaviour::OnCollisionEnter2D).
// The naming is seen from the receiving object: `collider` is the other object's collider,
// `otherCollider` is the receiver's own.
#include "engine/core/Math.h"

namespace eng {

class Collider2D;
class Rigidbody2D;

struct Collision2D {
  Collider2D* collider = nullptr;       // the collider of the object that was hit
  Collider2D* otherCollider = nullptr;  // the receiver's own collider in this contact
  Rigidbody2D* rigidbody = nullptr;     // the body `collider` is attached to (null for a bodiless static)
  Vec2 relativeVelocity;                // receiver's velocity minus the other's, at the contact start (units/s)
  Vec2 point;                           // world contact point (the middle of the manifold's points)
  Vec2 normal;                          // unit normal pointing from the other collider towards the receiver
};

}  // namespace eng
