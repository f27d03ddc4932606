#pragma once
// The 2D physics world of the current Engine, over Box2D.
//
// One world per Engine, owned by it as an engine module: created on first use (the first
// Rigidbody2D or Collider2D, or any call below) and destroyed with the Engine, after its scenes.
// It registers an EPhase::PhysicsStep system; each fixed step (Time::kFixedDeltaTime of scaled
// time, none while the time scale is 0) it:
//   1. syncs the scene into the world: bodies and shapes are created, rebuilt or removed as
//      components, their settings, activation and scale changed; a Transform moved by game code
//      since the last step teleports its body (the Transform is the truth between steps);
//   2. steps Box2D;
//   3. writes every moving body's pose back to its Transform;
//   4. finds trigger overlaps itself (Box2D makes no contact between two non-dynamic bodies, and
//      the game needs kinematic triggers against kinematic and static colliders);
//   5. delivers contact callbacks to behaviours (see ContactTracker.h), never during the Box2D step.
//
// Layers are the GameObject layers 0..31, named by SetLayerNames; a symmetric collision matrix
// decides which layers touch (solid contacts and trigger overlaps alike). Queries take a layer
// mask (bit i = layer i) and see the scene as it is now (they sync first).
#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Math.h"

class b2World;
class b2Fixture;

namespace eng {

class Collider2D;
class ContactTracker;
class Engine;
class Rigidbody2D;
class Transform;

// One hit of a ray cast. A default (null collider) hit means nothing was hit.
struct RaycastHit2D {
  Collider2D* collider = nullptr;    // the collider hit
  Vec2 point;                        // world point where the ray met it (the origin when it starts inside)
  Vec2 normal;                       // surface normal there (minus the ray direction when it starts inside)
  float distance = 0;                // units from the origin along the ray (0 when it starts inside)
  float fraction = 0;                // distance ÷ the cast length
  Transform* transform = nullptr;    // the collider's transform
  Rigidbody2D* rigidbody = nullptr;  // the body the collider is attached to, if any
  explicit operator bool() const { return collider != nullptr; }
};

class Physics2D final : public EngineModule {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr int kAllLayers = -1;  // a mask with every layer
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static constexpr float kMaxCastDistance = 100000.f;  // longer casts are cut to this (units)

  int velocityIterations = 8;           // Box2D velocity solver passes per step
  int positionIterations = 3;           // Box2D position solver passes per step
  bool queriesHitTriggers = true;       // ray casts and overlap queries also report trigger colliders
  bool queriesStartInColliders = true;  // a ray starting inside a collider reports it first, at distance 0

  ~Physics2D() override;
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  // The current Engine's world (created on first use; each Engine has its own).
  static Physics2D& Instance();

  // Gravity in units/s² (default (0, −9.81)).
  static Vec2 gravity();
  static void SetGravity(Vec2 g);

  // Names layers by index: names[i] names layer i (at most kLayerCount; "" leaves a layer unnamed).
  // Default: "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI".
  static void SetLayerNames(const std::vector<std::string>& names);
  static std::string LayerToName(int layer);      // "" for an unnamed or invalid layer
  static int NameToLayer(std::string_view name);  // −1 when no layer has that name
  // Mask of the named layers; an unknown name is logged and adds nothing.
  static int GetMask(std::initializer_list<std::string_view> names);

  // Collision matrix: whether colliders of layers a and b touch (default: every pair does).
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);

  // Nearest hit along `direction` (any length; normalised here) within `distance` units.
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity, int layerMask = kAllLayers);
  // Every collider hit once, nearest first (ties: the older collider first).
  static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                              int layerMask = kAllLayers);
  // Colliders containing the point / overlapping the box (centre, size, z rotation in degrees);
  // the single forms return the oldest such collider or null.
  static Collider2D* OverlapPoint(Vec2 point, int layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask = kAllLayers);
  static Collider2D* OverlapBox(Vec2 center, Vec2 size, float angle, int layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angle, int layerMask = kAllLayers);

  // Brings the world up to date with the scene now (queries and the step do this themselves).
  static void SyncTransforms();
  // Runs one full step of `dt` seconds at once (sync, step, write-back, callbacks). The engine
  // steps the world by itself; this is for tools and benchmarks. Ignored inside a step.
  static void Simulate(float dt);

  // Engine side.
  bool LayersCollide(int a, int b) const;
  b2World& World() { return *world_; }
  // The generation of the Engine that owns this world (see Engine::Generation).
  std::uint64_t Serial() const { return serial_; }
  // The current Engine's world if that Engine has the generation `serial`, else null (a component
  // reaches its world through this, never through a pointer that could outlive the Engine).
  static Physics2D* Find(std::uint64_t serial);
  void Register(Rigidbody2D* rb) { bodies_.push_back(rb); }
  void Register(Collider2D* c) { colliders_.push_back(c); }
  void Forget(Rigidbody2D* rb);
  void Forget(Collider2D* c);
  const std::vector<Collider2D*>& Colliders() const { return colliders_; }

 private:
  explicit Physics2D(Engine& engine);
  void Step(float dt);
  void Sync();
  void WriteBack();
  bool Accepts(const b2Fixture* f, int layerMask) const;
  std::vector<RaycastHit2D> Cast(Vec2 origin, Vec2 direction, float distance, int layerMask);

  std::uint64_t serial_;
  std::array<std::string, kLayerCount> layerNames_;
  std::array<std::uint32_t, kLayerCount> collisionMask_;  // bit b of entry a: layers a and b touch
  bool refilter_ = false;  // the matrix changed: every shape's contacts are filtered again
  bool stepping_ = false;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::unique_ptr<ContactTracker> contacts_;
  std::unique_ptr<b2World> world_;  // last: destroyed first
};

}  // namespace eng
