/*
 * Keeps a collider's Box2D fixture in step with its component. Setters write to the live fixture
 * or mark the shape dirty; Sync() then releases, keeps, refilters or rebuilds it. The fixture sits
 * on the attached Rigidbody2D's body, else on a static body owned here. Box2D destroys fixtures
 * together with their body, so the stored pointers must be dropped whenever that body goes. The
 * world is looked up by serial, so each use has to allow for its being gone.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Box2DBridge.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

namespace {

// Two local-to-body maps this close give the same shape (float noise from the pose round trip
// through the Transform must not rebuild shapes every step).
bool Near(const Affine2& x, const Affine2& y) {
  // The tolerance on translation grows with distance: at x = 200 a shift of about 0.002 still
  // counts as equal, while the axis terms allow 0.00001.
  constexpr float kEps = 1e-5f;
  auto close = [](float a, float b, float scale) { return std::fabs(a - b) <= kEps * std::max(1.f, scale); };
  return close(x.a, y.a, 1) && close(x.b, y.b, 1) && close(x.c, y.c, 1) && close(x.d, y.d, 1) &&
         close(x.tx, y.tx, std::fabs(x.tx)) && close(x.ty, y.ty, std::fabs(x.ty));
}

}  // namespace

Collider2D::Collider2D() {
  Physics2D& world = Physics2D::Instance();
  world_ = world.Serial();
  world.Register(this);
}

Collider2D::~Collider2D() {
  if (Physics2D* world = Physics2D::Find(world_)) world->Forget(this);
}

void Collider2D::SetIsTrigger(bool t) {
  if (t == isTrigger_) return;
  isTrigger_ = t;
  shapeDirty_ = true;
}

void Collider2D::SetOffset(Vec2 o) {
  if (o == offset_) return;
  offset_ = o;
  shapeDirty_ = true;
}

void Collider2D::SetFriction(float f) {
  friction_ = f;
  // Reaches a live fixture at once; otherwise the stored value is used at the next build.
  if (fixture_) fixture_->SetFriction(f);
}

void Collider2D::SetBounciness(float b) {
  bounciness_ = b;
  if (fixture_) fixture_->SetRestitution(b);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  const GameObject* g = gameObject();
  return g ? g->GetComponentInParent<Rigidbody2D>() : nullptr;
}

bool Collider2D::OverlapPoint(Vec2 point) const {
  // Pending changes go in first, or the test would use the old fixture.
  Physics2D::SyncTransforms();
  return fixture_ && fixture_->TestPoint(b2Vec2(point.x, point.y));
}

b2Body* Collider2D::EnsureOwnBody() {
  Physics2D* world = Physics2D::Find(world_);
  if (!world) return nullptr;
  const Transform* t = transform();
  const Vec2 p = t->position().xy();
  const float r = t->rotation();
  if (!ownBody_) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(p.x, p.y);
    def.angle = r * Mathf::Deg2Rad;
    ownBody_ = world->World().CreateBody(&def);
  } else if (p != ownPosition_ || r != ownRotation_) {
    ownBody_->SetTransform(b2Vec2(p.x, p.y), r * Mathf::Deg2Rad);
  }
  ownPosition_ = p;
  ownRotation_ = r;
  return ownBody_;
}

void Collider2D::ReleaseFixture() {
  if (fixture_ && fixtureBody_) {
    Rigidbody2D* owner = RigidbodyOf(fixtureBody_);
    fixtureBody_->DestroyFixture(fixture_);
    fixture_ = nullptr;
    // Destroying a fixture makes Box2D recompute the body's mass from its fixtures, so the body's
    // own mass has to be applied again.
    if (owner) owner->ApplyMass();
  }
  ForgetFixture();
}

void Collider2D::ReleaseOwnBody() {
  if (!ownBody_) return;
  if (fixtureBody_ == ownBody_) ForgetFixture();  // goes with the body
  if (Physics2D* world = Physics2D::Find(world_)) world->World().DestroyBody(ownBody_);
  ownBody_ = nullptr;
}

void Collider2D::Sync(bool refilterAll) {
  GameObject* g = gameObject();
  const bool wanted = IsAlive() && enabled_ && g && g->IsAlive() && g->activeInHierarchy();
  if (!wanted) {
    ReleaseFixture();
    ReleaseOwnBody();
    return;
  }
  Rigidbody2D* rb = attachedRigidbody();
  b2Body* target = nullptr;
  const Transform* bodyTransform = nullptr;
  if (rb) {
    // Dropping the static body also clears fixtureBody_ if the fixture was on it, which forces a
    // rebuild on the new body below.
    ReleaseOwnBody();
    target = rb->EnsureBody();
    bodyTransform = rb->transform();
  } else {
    target = EnsureOwnBody();
    bodyTransform = transform();
  }
  if (!target) return;
  // The body's frame has no scale, so its Transform's scale stays in this map. With an unrotated
  // body at the origin scaled by 2, a 1 × 1 box on a child at local x = 3 becomes 2 × 2 around x =
  // 6.
  const Affine2 toBody = Affine2::TRS(bodyTransform->position(), bodyTransform->rotation(), Vec3::One()).Inverse() *
                         transform()->LocalToWorld();
  if (!shapeDirty_ && fixtureBody_ == target && Near(toBody, builtFor_)) {
    // A changed layer affects only filtering, so the fixture is kept.
    if (fixture_ && (refilterAll || g->layer() != builtLayer_)) {
      fixture_->Refilter();
      builtLayer_ = g->layer();
    }
    return;
  }
  ReleaseFixture();
  fixtureBody_ = target;  // also when the shape is too small: built for this body, nothing to add
  builtFor_ = toBody;
  builtLayer_ = g->layer();
  shapeDirty_ = false;
  std::unique_ptr<b2Shape> shape = MakeShape(toBody);
  // The build is already recorded, so a shape that is too small is not tried again until its map,
  // body or settings change.
  if (!shape) return;
  b2FixtureDef def;
  def.shape = shape.get();
  def.isSensor = isTrigger_;
  def.friction = friction_;
  def.restitution = bounciness_;
  def.density = 0;  // the body sets it from its authored mass
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  // Box2D clones the shape, so the local one may be freed on return.
  fixture_ = target->CreateFixture(&def);
  if (rb) rb->ApplyMass();
}

}  // namespace eng
