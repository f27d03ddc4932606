/*
 * Holds a body's settings in the component and passes them to a Box2D body while one exists.
 * EnsureBody makes the body on demand, and it may be released and made again, so the fields must
 * be enough to rebuild it. SyncBefore carries the Transform into Box2D before a step and WriteBack
 * carries the result out; both record the pose, which tells a move by game code from one by the
 * simulation. Angles are degrees in the component and radians in Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2DBridge.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace eng {

namespace {

b2BodyType ToBox2D(ERigidbodyType2D t) {
  switch (t) {
    case ERigidbodyType2D::Dynamic:
      return b2_dynamicBody;
    case ERigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case ERigidbodyType2D::Static:
      return b2_staticBody;
  }
  return b2_dynamicBody;
}

}  // namespace

Rigidbody2D::Rigidbody2D() {
  // Only registration happens here; the Box2D body waits for the first sync or AddForce.
  Physics2D& world = Physics2D::Instance();
  world_ = world.Serial();
  world.Register(this);
}

Rigidbody2D::~Rigidbody2D() {
  // When the owning Engine is gone, its world and this body went with it, and there is nothing
  // left to release.
  if (Physics2D* world = Physics2D::Find(world_)) world->Forget(this);
}

b2Body* Rigidbody2D::EnsureBody() {
  if (body_) return body_;
  Physics2D* world = Physics2D::Find(world_);
  GameObject* g = gameObject();
  if (!world || !g || !IsAlive()) return nullptr;
  const Transform* t = transform();
  const Vec3 p = t->position();
  b2BodyDef def;
  def.type = ToBox2D(type_);
  def.position.Set(p.x, p.y);
  def.angle = t->rotation() * Mathf::Deg2Rad;
  def.linearVelocity.Set(velocity_.x, velocity_.y);
  def.angularVelocity = angularVelocity_ * Mathf::Deg2Rad;
  def.linearDamping = drag_;
  def.angularDamping = angularDrag_;
  def.fixedRotation = freezeRotation_;
  def.gravityScale = gravityScale_;
  def.enabled = simulated_ && g->activeInHierarchy();
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  body_ = world->World().CreateBody(&def);
  // Recording the pose now keeps the next SyncBefore from taking the starting position for a
  // teleport.
  lastPosition_ = p.xy();
  lastRotation_ = t->rotation();
  poseKnown_ = true;
  ApplyMass();
  return body_;
}

void Rigidbody2D::ReleaseBody() {
  if (!body_) return;
  if (Physics2D* world = Physics2D::Find(world_)) {
    // The colliders' shapes go with the body.
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext())
      if (Collider2D* c = ColliderOf(f)) c->ForgetFixture();
    // Read from the live body before it is destroyed, so that a body made later goes on at the
    // same speed.
    velocity_ = velocity();
    angularVelocity_ = angularVelocity();
    world->World().DestroyBody(body_);
  }
  body_ = nullptr;
  poseKnown_ = false;
}

void Rigidbody2D::Wake() {
  if (body_) body_->SetAwake(true);
}

void Rigidbody2D::SyncBefore() {
  b2Body* b = EnsureBody();
  if (!b) return;
  const bool on = simulated_ && gameObject()->activeInHierarchy();
  if (b->IsEnabled() != on) b->SetEnabled(on);
  const Transform* t = transform();
  const Vec2 p = t->position().xy();
  const float r = t->rotation();
  // Exact comparison works because the stored values were read from the Transform itself. If the
  // last step left x at 3 and game code sets 5, the body is moved to 5; if nothing wrote to it,
  // the body is left alone.
  if (!poseKnown_ || p != lastPosition_ || r != lastRotation_) {
    b->SetTransform(b2Vec2(p.x, p.y), r * Mathf::Deg2Rad);
    Wake();
    lastPosition_ = p;
    lastRotation_ = r;
    poseKnown_ = true;
  }
}

void Rigidbody2D::WriteBack() {
  if (!body_ || !body_->IsEnabled() || body_->GetType() == b2_staticBody) return;
  Transform* t = transform();
  const b2Vec2 p = body_->GetPosition();
  // Box2D knows only x and y, so the Transform's own z is kept.
  t->SetPosition({p.x, p.y, t->position().z});
  if (!freezeRotation_) t->SetRotation(body_->GetAngle() * Mathf::Rad2Deg);
  // What the Transform reads back is what the next sync compares against.
  lastPosition_ = t->position().xy();
  lastRotation_ = t->rotation();
  poseKnown_ = true;
}

// Spreads the authored mass over the solid shapes by area. At density 1 a shape's mass equals its
// area, so mass 6 over areas 1 and 2 gives density 2 and masses 2 and 4. It has to run again
// whenever the mass, the shapes or the body type change.
void Rigidbody2D::ApplyMass() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  float area = 0;
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
    // Triggers add no weight: they are left out of the area and get density 0 below.
    if (f->IsSensor()) continue;
    b2MassData unit;
    f->GetShape()->ComputeMass(&unit, 1.f);
    area += unit.mass;
  }
  const float density = area > 0 ? mass_ / area : 0.f;
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) f->SetDensity(f->IsSensor() ? 0.f : density);
  // SetDensity alone does not change the body's mass; this call applies it.
  body_->ResetMassData();
  if (area <= 0) {
    // No solid shape yet: the authored mass at the body's origin, rotation held.
    b2MassData md;
    md.mass = mass_;
    md.center.SetZero();
    md.I = 0;
    body_->SetMassData(&md);
  }
}

void Rigidbody2D::SetBodyType(ERigidbodyType2D t) {
  if (t == type_) return;
  type_ = t;
  if (!body_) return;
  body_->SetType(ToBox2D(t));
  // SetType drops the body's contacts; re-placing the body makes Box2D look for them again at the
  // start of the next step, so contacts that go on touching are not seen to end.
  body_->SetTransform(body_->GetPosition(), body_->GetAngle());
  // Box2D recomputes the mass on a type change, so a body turned dynamic needs its authored mass
  // set again.
  ApplyMass();
  Wake();
}

void Rigidbody2D::SetGravityScale(float s) {
  gravityScale_ = s;
  if (body_) {
    body_->SetGravityScale(s);
    Wake();
  }
}

void Rigidbody2D::SetMass(float m) {
  // The negated test also catches NaN, and the former mass stays in force.
  if (!(m > 0)) {
    Log::Error("Rigidbody2D '{}': mass must be above 0, got {}", gameObject() ? gameObject()->name() : "?", m);
    return;
  }
  mass_ = m;
  ApplyMass();
}

void Rigidbody2D::SetDrag(float d) {
  drag_ = d;
  if (body_) body_->SetLinearDamping(d);
}

void Rigidbody2D::SetAngularDrag(float d) {
  angularDrag_ = d;
  if (body_) body_->SetAngularDamping(d);
}

void Rigidbody2D::SetFreezeRotation(bool f) {
  freezeRotation_ = f;
  if (!body_) return;
  body_->SetFixedRotation(f);
  // SetFixedRotation makes Box2D recompute the mass from the shapes, which would lose the authored
  // mass of a body that has no solid shape.
  ApplyMass();
}

void Rigidbody2D::SetSimulated(bool s) {
  simulated_ = s;
  if (body_) body_->SetEnabled(s && gameObject() && gameObject()->activeInHierarchy());
}

Vec2 Rigidbody2D::velocity() const {
  // While a body exists it holds the true velocity; the field is then only the last value set,
  // until ReleaseBody refreshes it.
  if (!body_) return velocity_;
  const b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
  velocity_ = v;
  if (body_) {
    body_->SetLinearVelocity(b2Vec2(v.x, v.y));
    Wake();
  }
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (body_) {
    body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
    Wake();
  }
}

void Rigidbody2D::AddForce(Vec2 force, EForceMode2D mode) {
  // Making the body here lets a push given before the first step take effect.
  b2Body* b = EnsureBody();
  if (!b || b->GetType() != b2_dynamicBody) return;
  const b2Vec2 f(force.x, force.y);
  // An impulse changes the velocity at once: 6 on a mass of 2 adds 3 units/s. A force of 6 acts
  // through the next step, adding 0.06 units/s over 0.02 s before damping.
  if (mode == EForceMode2D::Impulse)
    b->ApplyLinearImpulseToCenter(f, true);
  else
    b->ApplyForceToCenter(f, true);
}

Vec2 Rigidbody2D::position() const {
  // The body's pose comes first, so a Transform moved by game code shows here after the next sync.
  if (body_) return {body_->GetPosition().x, body_->GetPosition().y};
  return transform() ? transform()->position().xy() : Vec2{};
}

float Rigidbody2D::rotation() const {
  if (body_) return body_->GetAngle() * Mathf::Rad2Deg;
  return transform() ? transform()->rotation() : 0.f;
}

}  // namespace eng
