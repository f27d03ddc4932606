#pragma once
// A 2D rigid body: puts its object (and the colliders on it and its children) under physics.
//
// Units and conventions:
// - Positions in world units, velocities in units/s, angular velocity in degrees/s (counter-
//   clockwise), forces in mass·units/s², impulses in mass·units/s.
// - Mass is authored (`SetMass`, default 1). The colliders' density is set so that the body's
//   total mass is exactly that value whatever their size or scale (uniform density over the solid
//   colliders; triggers carry no mass). The centre of mass is the centroid of the solid shapes.
// - Impulses are impulses: AddForce(J, ForceMode2D::Impulse) changes the velocity by J ÷ mass at
//   once. Force mode accumulates until the next step (Δv = F × 0.02 ÷ mass per step).
//   The game's numbers follow from this: a building has mass 1000, so a shield bounce impulse of
//   3240 gives it 3.24 units/s and lifts it h = v²/2g ≈ 0.53 units. The hero's jump impulse is
//   1500; to rise about two floors (h ≈ 4 units) under gravity 9.81 the hero needs
//   m = J / √(2 g h) = 1500 / √(2 · 9.81 · 4) ≈ 169.6: author the hero's body with mass 169.6.
// - The Transform is the truth between steps: moving it (or its parents) teleports the body before
//   the next step, keeping its velocity. After each step a dynamic or kinematic body writes its
//   position (z kept) and rotation back to the Transform. No interpolation.
// - Kinematic bodies move only by their velocity and ignore gravity, forces and impulses; static
//   bodies never move. Switching type keeps the velocity (static stops it).
// - A body moves at most 2 units per step (Box2D's limit): about 100 units/s.
// - The body's layer is its GameObject's layer.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace eng {

class Physics2D;

enum class ERigidbodyType2D { Dynamic, Kinematic, Static };
using RigidbodyType2D = ERigidbodyType2D;

enum class EForceMode2D {
  Force,    // applied over the next step: Δv = force × dt ÷ mass
  Impulse,  // applied at once: Δv = impulse ÷ mass
};
using ForceMode2D = EForceMode2D;

class Rigidbody2D : public Component {
 public:
  Rigidbody2D();
  ~Rigidbody2D() override;

  ERigidbodyType2D bodyType() const { return type_; }
  void SetBodyType(ERigidbodyType2D t);
  bool isKinematic() const { return type_ == ERigidbodyType2D::Kinematic; }
  // true: Kinematic; false: Dynamic.
  void SetIsKinematic(bool k) { SetBodyType(k ? ERigidbodyType2D::Kinematic : ERigidbodyType2D::Dynamic); }

  float gravityScale() const { return gravityScale_; }  // multiplies the world gravity (default 1)
  void SetGravityScale(float s);
  float mass() const { return mass_; }  // default 1; must be > 0
  void SetMass(float m);
  float drag() const { return drag_; }  // linear damping per second (default 0)
  void SetDrag(float d);
  float angularDrag() const { return angularDrag_; }  // angular damping per second (default 0.05)
  void SetAngularDrag(float d);
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool f);
  // Off: the body takes no part in the simulation, contacts or queries (it keeps its settings).
  bool simulated() const { return simulated_; }
  void SetSimulated(bool s);

  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  float angularVelocity() const;  // degrees/s
  void SetAngularVelocity(float degreesPerSecond);
  // Acts on dynamic bodies only, at the centre of mass.
  void AddForce(Vec2 force, EForceMode2D mode = EForceMode2D::Force);

  // The body's world position and rotation (degrees) as the physics world holds them.
  Vec2 position() const;
  float rotation() const;

 private:
  friend class Physics2D;
  friend class Collider2D;
  // Creates the Box2D body on first need (it needs the owner, which is set after construction).
  b2Body* EnsureBody();
  void SyncBefore();  // activation and teleport
  void WriteBack();
  void ApplyMass();
  void ReleaseBody();
  void Wake();

  ERigidbodyType2D type_ = ERigidbodyType2D::Dynamic;
  float gravityScale_ = 1;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool freezeRotation_ = false;
  bool simulated_ = true;
  Vec2 velocity_;              // held until the body exists
  float angularVelocity_ = 0;  // degrees/s, held until the body exists

  std::uint64_t world_ = 0;  // serial of the Physics2D world we registered with
  b2Body* body_ = nullptr;
  bool poseKnown_ = false;  // lastPosition_/lastRotation_ hold the pose the body last agreed on
  Vec2 lastPosition_;
  float lastRotation_ = 0;
};

}  // namespace eng
