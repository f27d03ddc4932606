/*
 * Keeps one Box2D world in line with the scene and answers questions about it. Components register
 * themselves and are visited by Sync, which the step and the queries call first, so that Box2D
 * works on current Transforms and settings. Step then advances the world, writes poses back and
 * lets the ContactTracker find and deliver contacts. Queries collect candidates through Box2D
 * callbacks, filter them with Accepts and sort them. The layer matrix governs solid contacts and
 * trigger overlaps, while queries go by the caller's mask.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Box2DBridge.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

namespace {

bool ValidLayer(int l) { return l >= 0 && l < Physics2D::kLayerCount; }

RaycastHit2D MakeHit(Collider2D* c, Vec2 point, Vec2 normal, float distance, float fraction) {
  RaycastHit2D h;
  h.collider = c;
  h.point = point;
  h.normal = normal;
  h.distance = distance;
  h.fraction = fraction;
  h.transform = c->transform();
  h.rigidbody = c->attachedRigidbody();
  return h;
}

// Instance ids serve as the age, smallest first, which is why the single-result queries can take
// the front. Sorting also puts repeats of one collider side by side, as std::unique needs.
void SortByAge(std::vector<Collider2D*>& cs) {
  std::sort(cs.begin(), cs.end(),
            [](const Collider2D* a, const Collider2D* b) { return a->InstanceId() < b->InstanceId(); });
  cs.erase(std::unique(cs.begin(), cs.end()), cs.end());
}

}  // namespace

Physics2D::Physics2D(Engine& engine) : serial_(engine.Generation()) {
  layerNames_[0] = "Default";
  layerNames_[1] = "TransparentFX";
  layerNames_[2] = "Ignore Raycast";
  layerNames_[4] = "Water";
  layerNames_[5] = "UI";
  collisionMask_.fill(0xFFFFFFFFu);
  // The tracker is made before the world because the world keeps plain pointers to it as listener
  // and filter.
  contacts_ = std::make_unique<ContactTracker>(*this);
  world_ = std::make_unique<b2World>(b2Vec2(0.f, -9.81f));
  world_->SetContactListener(contacts_.get());
  world_->SetContactFilter(contacts_.get());
  // No sleeping: a body resting on a shape that is then removed (a broken floor) or a body
  // teleported by its Transform must never stay frozen in the air.
  world_->SetAllowSleeping(false);
  engine.AddSystem(
      EPhase::PhysicsStep, [this] { Step(Time::kFixedDeltaTime); }, 0);
}

Physics2D::~Physics2D() = default;

Physics2D& Physics2D::Instance() {
  Engine& engine = Engine::Get();
  if (Physics2D* world = engine.FindModule<Physics2D>()) return *world;
  return engine.AddModule(std::unique_ptr<Physics2D>(new Physics2D(engine)));
}

// A component made under generation 4 gets null once the current Engine has generation 5, so it
// leaves the newer world alone.
Physics2D* Physics2D::Find(std::uint64_t serial) {
  if (!Engine::Exists() || Engine::Get().Generation() != serial) return nullptr;
  return Engine::Get().FindModule<Physics2D>();
}

void Physics2D::Forget(Rigidbody2D* rb) {
  // The body is released while the world can still be reached; after the erase, Sync and WriteBack
  // no longer visit this component.
  rb->ReleaseBody();
  std::erase(bodies_, rb);
}

void Physics2D::Forget(Collider2D* c) {
  c->ReleaseFixture();
  c->ReleaseOwnBody();
  std::erase(colliders_, c);
}

// ---- settings ------------------------------------------------------------------------------

Vec2 Physics2D::gravity() {
  const b2Vec2 g = Instance().world_->GetGravity();
  return {g.x, g.y};
}

void Physics2D::SetGravity(Vec2 g) { Instance().world_->SetGravity(b2Vec2(g.x, g.y)); }

void Physics2D::SetLayerNames(const std::vector<std::string>& names) {
  Physics2D& p = Instance();
  if (names.size() > static_cast<std::size_t>(kLayerCount))
    Log::Error("Physics2D.SetLayerNames: {} names given, at most {} layers exist; the rest are ignored", names.size(),
               kLayerCount);
  // The whole table is replaced: with two names given, layers 2 to 31 become unnamed, the defaults
  // among them.
  for (int i = 0; i < kLayerCount; ++i)
    p.layerNames_[static_cast<std::size_t>(i)] =
        static_cast<std::size_t>(i) < names.size() ? names[static_cast<std::size_t>(i)] : "";
}

std::string Physics2D::LayerToName(int layer) {
  return ValidLayer(layer) ? Instance().layerNames_[static_cast<std::size_t>(layer)] : std::string();
}

int Physics2D::NameToLayer(std::string_view name) {
  // Unnamed layers are stored as empty strings, so without this test an empty name would match the
  // first of them.
  if (name.empty()) return -1;
  const auto& names = Instance().layerNames_;
  for (int i = 0; i < kLayerCount; ++i)
    if (names[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

// Each known name sets the bit of its layer: with the default names, "Default" (0) and "Water" (4)
// give 1 | 16 = 17. Layer 31 sets the sign bit, so a valid mask can be negative.
int Physics2D::GetMask(std::initializer_list<std::string_view> names) {
  std::uint32_t mask = 0;
  for (std::string_view n : names) {
    const int l = NameToLayer(n);
    if (l < 0)
      Log::Error("Physics2D.GetMask: no layer is named '{}'", n);
    else
      mask |= 1u << l;
  }
  return static_cast<int>(mask);
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!ValidLayer(a) || !ValidLayer(b)) {
    Log::Error("Physics2D.IgnoreLayerCollision: layers must be 0..{}, got {} and {}", kLayerCount - 1, a, b);
    return;
  }
  Physics2D& p = Instance();
  // Both directions are written to keep the matrix symmetric: ignoring 4 and 5 clears bit 5 in
  // entry 4 and bit 4 in entry 5.
  auto set = [&](int x, int y) {
    auto& m = p.collisionMask_[static_cast<std::size_t>(x)];
    m = ignore ? (m & ~(1u << y)) : (m | (1u << y));
  };
  set(a, b);
  set(b, a);
  // The change reaches existing contacts at the next Sync, which hands this flag to the colliders.
  p.refilter_ = true;
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
  if (!ValidLayer(a) || !ValidLayer(b)) return false;
  return !Instance().LayersCollide(a, b);
}

bool Physics2D::LayersCollide(int a, int b) const {
  // A layer out of range collides with everything here, whereas Accepts leaves it out of every
  // query.
  if (!ValidLayer(a) || !ValidLayer(b)) return true;
  return (collisionMask_[static_cast<std::size_t>(a)] >> b) & 1u;
}

// ---- step ----------------------------------------------------------------------------------

void Physics2D::Sync() {
  // Bodies first (colliders attach to them), then shapes; bodies of destroyed Rigidbody2Ds go
  // last, once their colliders have moved to another body.
  for (Rigidbody2D* rb : bodies_)
    if (rb->IsAlive()) rb->SyncBefore();
  // The flag is lowered only after every collider has seen it; lowering it earlier would leave
  // some with their old filtering.
  for (Collider2D* c : colliders_) c->Sync(refilter_);
  refilter_ = false;
  for (Rigidbody2D* rb : bodies_)
    if (!rb->IsAlive()) rb->ReleaseBody();
}

void Physics2D::WriteBack() {
  for (Rigidbody2D* rb : bodies_)
    if (rb->IsAlive()) rb->WriteBack();
}

void Physics2D::Step(float dt) {
  // A callback that calls Simulate arrives here while the outer step is still delivering, and its
  // call does nothing.
  if (stepping_) return;
  stepping_ = true;
  // The destructor lowers the flag on every way out, including an exception; a flag left up would
  // turn all later steps into no-ops.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{stepping_};
  Sync();
  world_->Step(dt, velocityIterations, positionIterations);
  // Poses go back before the callbacks, so game code reads Transforms that match the contacts it
  // is told about.
  WriteBack();
  contacts_->FindTriggerPairs();
  contacts_->Deliver();
}

void Physics2D::SyncTransforms() { Instance().Sync(); }

void Physics2D::Simulate(float dt) {
  // The comparison also turns away NaN.
  if (dt > 0) Instance().Step(dt);
}

// ---- queries -------------------------------------------------------------------------------

bool Physics2D::Accepts(const b2Fixture* f, int layerMask) const {
  Collider2D* c = ColliderOf(f);
  if (!c || !c->IsAlive() || !c->gameObject()) return false;
  if (f->IsSensor() && !queriesHitTriggers) return false;
  const int layer = c->gameObject()->layer();
  // The mask is shifted as unsigned so that the sign bit counts as layer 31 like any other bit.
  return ValidLayer(layer) && ((static_cast<std::uint32_t>(layerMask) >> layer) & 1u);
}

// Gathers hits in two passes, first the shapes around the origin and then those along the ray, and
// reduces them to one hit per collider, nearest first.
std::vector<RaycastHit2D> Physics2D::Cast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  std::vector<RaycastHit2D> hits;
  const Vec2 dir = direction.Normalized();
  // Written as a negation so that a NaN distance is refused along with negative ones. A direction
  // without length gives no ray to cast.
  if (!(distance >= 0) || dir == Vec2{}) return hits;
  Sync();
  // The default distance is infinite, and an infinite length would give Box2D an end point that is
  // not finite.
  const float length = std::min(distance, kMaxCastDistance);
  const b2Vec2 p1(origin.x, origin.y);
  // Box2D's ray casts miss shapes that contain the start; our callers expect those first.
  if (queriesStartInColliders) {
    auto inside = [&](b2Fixture* f) {
      if (Accepts(f, layerMask) && f->TestPoint(p1)) hits.push_back(MakeHit(ColliderOf(f), origin, -dir, 0, 0));
      return true;
    };
    QueryFn<decltype(inside)> q(inside);
    b2AABB box;
    // The small box only picks candidates near the point; TestPoint decides whether the shape
    // really contains it.
    box.lowerBound = p1 - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = p1 + b2Vec2(b2_linearSlop, b2_linearSlop);
    world_->QueryAABB(&q, box);
  }
  if (length > 0) {
    auto onHit = [&](b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) -> float {
      if (!Accepts(f, layerMask)) return -1.f;  // pass through
      // Box2D gives the hit as a share of the ray: 0.2 of a length of 50 is a distance of 10.
      hits.push_back(MakeHit(ColliderOf(f), {p.x, p.y}, {n.x, n.y}, fraction * length, fraction));
      return 1.f;  // keep the full length: we want every hit
    };
    RayFn<decltype(onHit)> r(onHit);
    world_->RayCast(&r, p1, b2Vec2(origin.x + dir.x * length, origin.y + dir.y * length));
  }
  // Box2D reports in no particular order.
  std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    // Colliders hit at the same distance are ordered by id, which keeps the result independent of
    // Box2D's reporting order.
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->InstanceId() < b.collider->InstanceId();
  });
  // The list is sorted by now, so the first entry kept for a collider is its nearest, and a start
  // inside it (distance 0) wins over a later hit on its edge.
  std::vector<RaycastHit2D> once;
  for (const RaycastHit2D& h : hits)
    if (std::none_of(once.begin(), once.end(), [&](const RaycastHit2D& o) { return o.collider == h.collider; }))
      once.push_back(h);
  return once;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  auto hits = Instance().Cast(origin, direction, distance, layerMask);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  return Instance().Cast(origin, direction, distance, layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
  Physics2D& p = Instance();
  p.Sync();
  std::vector<Collider2D*> out;
  const b2Vec2 at(point.x, point.y);
  auto visit = [&](b2Fixture* f) {
    if (p.Accepts(f, layerMask) && f->TestPoint(at)) out.push_back(ColliderOf(f));
    return true;
  };
  QueryFn<decltype(visit)> q(visit);
  b2AABB box;
  box.lowerBound = at - b2Vec2(b2_linearSlop, b2_linearSlop);
  box.upperBound = at + b2Vec2(b2_linearSlop, b2_linearSlop);
  p.world_->QueryAABB(&q, box);
  SortByAge(out);
  return out;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
  auto all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, float angle, int layerMask) {
  Physics2D& p = Instance();
  std::vector<Collider2D*> out;
  // An empty, negative or NaN size finds nothing, and the scene is not synced for it.
  if (!(size.x > 0) || !(size.y > 0)) return out;
  p.Sync();
  b2PolygonShape area;
  // SetAsBox takes half sizes: a 2 by 1 box becomes 1 and 0.5. Very thin boxes are widened to
  // Box2D's slop so that the polygon stays valid.
  area.SetAsBox(std::max(size.x / 2, b2_linearSlop), std::max(size.y / 2, b2_linearSlop), b2Vec2(center.x, center.y),
                angle * Mathf::Deg2Rad);
  area.m_radius = 0;  // the box as given, no skin
  // Centre and angle are already in the polygon's corners, so the area is in world space and needs
  // no transform of its own.
  b2Transform identity;
  identity.SetIdentity();
  auto visit = [&](b2Fixture* f) {
    if (p.Accepts(f, layerMask) && b2TestOverlap(&area, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform()))
      out.push_back(ColliderOf(f));
    return true;
  };
  QueryFn<decltype(visit)> q(visit);
  b2AABB box;
  // For a turned box this is the larger upright box around it; b2TestOverlap then drops shapes
  // that touch only the spare corners.
  area.ComputeAABB(&box, identity, 0);
  p.world_->QueryAABB(&q, box);
  SortByAge(out);
  return out;
}

Collider2D* Physics2D::OverlapBox(Vec2 center, Vec2 size, float angle, int layerMask) {
  auto all = OverlapBoxAll(center, size, angle, layerMask);
  return all.empty() ? nullptr : all.front();
}

}  // namespace eng
