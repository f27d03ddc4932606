/*
 * Box2D's callbacks only update a table of touching pairs here; game code is called later, once
 * the step is over. BeginContact and EndContact keep a touch count per collider pair in solid_,
 * while FindTriggerPairs rebuilds triggersNow_ from scratch after the step. Deliver compares both
 * tables with what was last reported, queues the differences as events and passes each to
 * DeliverSide, once for either collider. FindTriggerPairs must run before Deliver, which uses up
 * its result.
 */
#include "engine/physics/ContactTracker.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2DBridge.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

namespace {

Vec2 ToVec(b2Vec2 v) { return {v.x, v.y}; }

void AddBehaviours(const GameObject* g, std::vector<Ref<Behaviour>>& out) {
  if (!g) return;
  for (Behaviour* b : g->GetComponents<Behaviour>()) out.emplace_back(b);
}

}  // namespace

// The key is the same whichever way round the colliders come: ids 7 and 3, or 3 and 7, both give
// {3, 7}.
ContactTracker::Key ContactTracker::KeyOf(const Collider2D* a, const Collider2D* b) {
  const auto x = a->InstanceId(), y = b->InstanceId();
  return x < y ? Key{x, y} : Key{y, x};
}

bool ContactTracker::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  if (fa->IsSensor() || fb->IsSensor()) return false;  // triggers are found by FindTriggerPairs
  const Collider2D* a = ColliderOf(fa);
  const Collider2D* b = ColliderOf(fb);
  if (!a || !b || !a->gameObject() || !b->gameObject()) return false;
  return physics_.LayersCollide(a->gameObject()->layer(), b->gameObject()->layer());
}

void ContactTracker::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  Collider2D* ca = ColliderOf(fa);
  Collider2D* cb = ColliderOf(fb);
  if (!ca || !cb || fa->IsSensor() || fb->IsSensor()) return;
  const bool swapped = cb->InstanceId() < ca->InstanceId();
  auto [it, added] = solid_.try_emplace(KeyOf(ca, cb));
  SolidPair& p = it->second;
  if (added) {
    p.a = swapped ? cb : ca;
    p.b = swapped ? ca : cb;
  }
  // A pair can hold several contacts, and only the rise from 0 to 1 records a start. A pair still
  // marked reported has lost and regained touch since the last delivery, so its start data stays
  // as it was and no second event follows.
  if (p.touching++ > 0 || p.reported) return;
  // The first contact of a new pair: remember how it began.
  b2WorldManifold wm;
  contact->GetWorldManifold(&wm);
  const int n = contact->GetManifold()->pointCount;
  b2Vec2 at(0, 0);
  for (int i = 0; i < n; ++i) at += wm.points[i];
  if (n > 0) at *= 1.f / static_cast<float>(n);
  const b2Vec2 va = fa->GetBody()->GetLinearVelocityFromWorldPoint(at);
  const b2Vec2 vb = fb->GetBody()->GetLinearVelocityFromWorldPoint(at);
  p.point = ToVec(at);
  // For a swapped pair a Box2D normal of (0, 1) is stored as (0, -1), so that it runs from p.a to
  // p.b.
  p.normal = swapped ? -ToVec(wm.normal) : ToVec(wm.normal);  // Box2D's points from A to B
  p.relativeVelocity = swapped ? ToVec(vb - va) : ToVec(va - vb);
}

void ContactTracker::EndContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  const Collider2D* ca = ColliderOf(fa);
  const Collider2D* cb = ColliderOf(fb);
  if (!ca || !cb || fa->IsSensor() || fb->IsSensor()) return;
  auto it = solid_.find(KeyOf(ca, cb));
  // The entry is kept at 0 until Deliver, so a contact that comes back before then continues the
  // same pair.
  if (it != solid_.end() && it->second.touching > 0) --it->second.touching;
}

void ContactTracker::FindTriggerPairs() {
  triggersNow_.clear();
  b2World& world = physics_.World();
  for (Collider2D* t : physics_.Colliders()) {
    b2Fixture* f = t->fixture_;
    if (!f || !f->IsSensor() || !t->IsAlive()) continue;
    b2Body* body = f->GetBody();
    if (!body->IsEnabled()) continue;
    const int layer = t->gameObject()->layer();
    auto visit = [&](b2Fixture* g) {
      b2Body* other = g->GetBody();
      if (g == f || other == body) return true;
      if (body->GetType() == b2_staticBody && other->GetType() == b2_staticBody) return true;
      Collider2D* o = ColliderOf(g);
      if (!o || !o->IsAlive() || !physics_.LayersCollide(layer, o->gameObject()->layer())) return true;
      // The query compares bounding boxes only, so the real shapes are tested before the pair
      // counts.
      if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, body->GetTransform(), other->GetTransform())) return true;
      const Key k = KeyOf(t, o);
      // Two overlapping triggers find each other in both directions; the shared key keeps one
      // entry.
      if (!triggersNow_.count(k)) {
        const bool tFirst = t->InstanceId() < o->InstanceId();
        triggersNow_.emplace(k, TriggerPair{tFirst ? t : o, tFirst ? o : t});
      }
      return true;
    };
    QueryFn<decltype(visit)> q(visit);
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
    world.QueryAABB(&q, box);
  }
}

void ContactTracker::Deliver() {
  std::vector<Event> events;
  for (auto it = solid_.begin(); it != solid_.end();) {
    SolidPair& p = it->second;
    // A pair whose touch began and ended since the last delivery has a count of 0 here and is
    // erased without an event.
    if (p.touching > 0 && !p.reported)
      events.push_back({EKind::Collision, p.a, p.b, p.point, p.normal, p.relativeVelocity});
    p.reported = p.touching > 0;
    it = p.reported ? std::next(it) : solid_.erase(it);
  }
  for (const auto& [k, p] : triggers_)
    if (!triggersNow_.count(k)) events.push_back({EKind::TriggerExit, p.a, p.b, {}, {}, {}});
  for (const auto& [k, p] : triggersNow_)
    if (!triggers_.count(k)) events.push_back({EKind::TriggerEnter, p.a, p.b, {}, {}, {}});
  // The tables are settled before game code runs. A moved-from map has no specified content, hence
  // the clear.
  triggers_ = std::move(triggersNow_);
  triggersNow_.clear();

  // Game code runs from here on: it may destroy anything, so everything is held by Ref.
  for (const Event& e : events) {
    if (!e.a || !e.b) continue;
    DeliverSide(e, e.a, e.b, true);
    DeliverSide(e, e.b, e.a, false);
  }
}

void ContactTracker::DeliverSide(const Event& e, const Ref<Collider2D>& self, const Ref<Collider2D>& other,
                                 bool selfIsA) {
  // Callbacks on the first side may have destroyed either collider before the second side's turn.
  if (!self || !other) return;
  std::vector<Ref<Behaviour>> receivers;
  const GameObject* g = self->gameObject();
  AddBehaviours(g, receivers);
  if (const Rigidbody2D* rb = self->attachedRigidbody(); rb && rb->gameObject() != g)
    AddBehaviours(rb->gameObject(), receivers);

  Collision2D collision;
  if (e.kind == EKind::Collision) {
    collision.collider = other.get();
    collision.otherCollider = self.get();
    collision.rigidbody = other->attachedRigidbody();
    collision.point = e.point;
    // With a below b the stored normal is (0, 1): b receives (0, 1), away from a, and a receives
    // (0, -1).
    collision.normal = selfIsA ? -e.normal : e.normal;  // towards the receiver
    collision.relativeVelocity = selfIsA ? e.relativeVelocity : -e.relativeVelocity;
  }
  for (const Ref<Behaviour>& r : receivers) {
    Behaviour* b = r.get();
    // One hook may destroy or disable what the next one needs, so this is asked again before every
    // call.
    if (!b || !b->isActiveAndEnabled() || !self || !other) continue;
    const char* hook = "OnCollisionEnter2D";
    try {
      switch (e.kind) {
        case EKind::Collision:
          b->OnCollisionEnter2D(collision);
          break;
        case EKind::TriggerEnter:
          hook = "OnTriggerEnter2D";
          b->OnTriggerEnter2D(other.get());
          break;
        case EKind::TriggerExit:
          hook = "OnTriggerExit2D";
          b->OnTriggerExit2D(other.get());
          break;
      }
    } catch (const std::exception& ex) {
      Log::Error("{} of '{}' threw: {}", hook, r && r->gameObject() ? r->gameObject()->name() : "?", ex.what());
    }
  }
}

}  // namespace eng
