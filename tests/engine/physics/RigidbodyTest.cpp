// Rigid bodies: gravity scale, kinematic and static switching, mass and impulses, the Transform
// as the truth between steps, and the fixed step stopping at time scale 0.
#include <cmath>

#include "tests/engine/physics/PhysicsFixture.h"

namespace eng::test {
namespace {

class RigidbodyTest : public PhysicsTest {};

TEST_F(RigidbodyTest, GravityScaleMultipliesTheFall) {
  GameObject* one = Box("one", {0, 0}, {1, 1}, kDynamic);
  GameObject* two = Box("two", {5, 0}, {1, 1}, kDynamic);
  GameObject* none = Box("none", {10, 0}, {1, 1}, kDynamic);
  BodyOf(two)->SetGravityScale(2);
  BodyOf(none)->SetGravityScale(0);
  constexpr int n = 50;
  Steps(n);
  const float drop1 = -Pos(one).y, drop2 = -Pos(two).y;
  // Box2D integrates velocity first: after n steps the drop is g·dt²·n(n+1)/2.
  EXPECT_NEAR(drop1, 9.81f * 0.02f * 0.02f * n * (n + 1) / 2, 1e-3);
  EXPECT_NEAR(drop2, 2 * drop1, 1e-3);
  EXPECT_EQ(Pos(none).y, 0.f);

  Physics2D::SetGravity({0, -20});
  EXPECT_EQ(Physics2D::gravity(), (Vec2{0, -20}));
  const float v0 = BodyOf(one)->velocity().y;
  Steps(1);
  EXPECT_NEAR(BodyOf(one)->velocity().y - v0, -0.4f, 1e-4);
}

TEST_F(RigidbodyTest, SwitchingBetweenDynamicKinematicAndStatic) {
  GameObject* g = Box("g", {0, 10}, {1, 1}, kDynamic);
  Rigidbody2D* rb = BodyOf(g);
  Steps(10);
  EXPECT_LT(Pos(g).y, 10.f);

  // Kinematic: velocity only, no gravity, no impulses.
  rb->SetIsKinematic(true);
  EXPECT_TRUE(rb->isKinematic());
  rb->SetVelocity({1, 0});
  const Vec2 held = Pos(g);
  rb->AddForce({0, 1000}, ForceMode2D::Impulse);
  Steps(10);
  EXPECT_NEAR(Pos(g).x, held.x + 0.2f, 1e-4);
  EXPECT_NEAR(Pos(g).y, held.y, 1e-5);
  EXPECT_EQ(rb->velocity(), (Vec2{1, 0}));

  // Dynamic again: it keeps its velocity and falls.
  rb->SetIsKinematic(false);
  EXPECT_EQ(rb->bodyType(), ERigidbodyType2D::Dynamic);
  Steps(10);
  EXPECT_NEAR(rb->velocity().x, 1.f, 1e-4);
  EXPECT_LT(Pos(g).y, held.y - 0.1f);

  // Static: stops and stays.
  rb->SetBodyType(kStatic);
  const Vec2 parked = Pos(g);
  Steps(10);
  EXPECT_EQ(Pos(g), parked);
  EXPECT_EQ(rb->velocity(), (Vec2{0, 0}));
}

TEST_F(RigidbodyTest, AnImpulseChangesVelocityByImpulseOverMass) {
  struct Case {
    const char* name;
    float mass;
    float impulse;
    Vec2 size;
    float about;  // the rise the game is tuned for (units)
  };
  const Case cases[] = {
      {"building bounce", 1000, 3240, {9, 4}, 0.5f},
      {"building bounce, small collider", 1000, 3240, {0.5f, 0.5f}, 0.5f},
      {"hero jump", 169.6f, 1500, {1, 2}, 4.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* g = Box("g", {0, 0}, c.size, kDynamic);
    Rigidbody2D* rb = BodyOf(g);
    rb->SetMass(c.mass);
    rb->SetFreezeRotation(true);
    // A trigger on the same body carries no mass.
    GameObject* sensor = GameObject::Create("sensor", g->transform());
    sensor->AddComponent<BoxCollider2D>(Vec2{3, 3})->SetIsTrigger(true);
    Physics2D::SyncTransforms();
    rb->AddForce({0, c.impulse}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().y, c.impulse / c.mass, 1e-4);
    float top = 0;
    for (int i = 0; i < 200 && rb->velocity().y > 0; ++i) {
      Steps(1);
      top = std::max(top, Pos(g).y);
    }
    // v²/2g, less the half-step lag of the discrete integration (v·dt/2).
    const float v = c.impulse / c.mass;
    EXPECT_NEAR(top, v * v / (2 * 9.81f) - v * 0.01f, 0.01f);
    EXPECT_NEAR(top, c.about, 0.1f * c.about);
    Destroy(g);
    Steps(1);
  }
}

TEST_F(RigidbodyTest, AForceActsOverOneStepAndMassHoldsBeforeAnyColliderExists) {
  GameObject* g = GameObject::Create("g");
  Rigidbody2D* rb = g->AddComponent<Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->SetMass(4);
  rb->AddForce({8, 0}, ForceMode2D::Impulse);  // no collider yet
  EXPECT_NEAR(rb->velocity().x, 2.f, 1e-5);
  rb->AddForce({200, 0});
  Steps(1);
  EXPECT_NEAR(rb->velocity().x, 2.f + 200 * 0.02f / 4, 1e-4);
  Steps(1);  // the force was used up
  EXPECT_NEAR(rb->velocity().x, 3.f, 1e-4);
  rb->SetMass(0);  // refused
  EXPECT_EQ(rb->mass(), 4.f);
}

TEST_F(RigidbodyTest, TheTransformIsTheTruthBetweenSteps) {
  GameObject* g = Box("g", {0, 0}, {1, 1}, kDynamic);
  Rigidbody2D* rb = BodyOf(g);
  rb->SetGravityScale(0);
  rb->SetAngularDrag(0);
  rb->SetVelocity({1, 0});
  rb->SetAngularVelocity(90);
  Steps(10);
  EXPECT_NEAR(Pos(g).x, 0.2f, 1e-4);  // written back after each step
  EXPECT_NEAR(g->transform()->rotation(), 18.f, 1e-3);
  EXPECT_NEAR(rb->position().x, 0.2f, 1e-4);

  g->transform()->SetPosition({5, 5, 3});  // a teleport, velocity kept, z untouched
  g->transform()->SetRotation(0);
  Steps(1);
  EXPECT_NEAR(Pos(g).x, 5.02f, 1e-4);
  EXPECT_NEAR(Pos(g).y, 5.f, 1e-5);
  EXPECT_EQ(g->transform()->position().z, 3.f);
  EXPECT_NEAR(g->transform()->rotation(), 1.8f, 1e-3);

  // A body under a moving parent follows the parent's move.
  GameObject* parent = GameObject::Create("parent");
  g->transform()->SetParent(parent->transform());
  rb->SetVelocity({0, 0});
  rb->SetAngularVelocity(0);
  parent->transform()->SetPosition({0, -5});
  Steps(1);
  EXPECT_NEAR(Pos(g).y, 0.f, 1e-4);
  EXPECT_NEAR(Physics2D::Raycast({Pos(g).x, -3}, {0, 1}).distance, 2.5f, 0.02f);
}

TEST_F(RigidbodyTest, TimeScaleZeroRunsNoStepAndMovesNothing) {
  struct Counter : Behaviour {
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
  };
  GameObject* g = Box("g", {0, 0}, {1, 1}, kDynamic);
  BodyOf(g)->SetVelocity({1, 0});
  auto* counter = g->AddComponent<Counter>();
  Time::SetTimeScale(0);
  Frames(30);
  EXPECT_EQ(counter->fixed, 0);
  EXPECT_EQ(Pos(g), (Vec2{0, 0}));
  EXPECT_EQ(BodyOf(g)->velocity(), (Vec2{1, 0}));
  Time::SetTimeScale(1);
  Frames(30);  // half a second of steps
  EXPECT_EQ(counter->fixed, 25);
  EXPECT_NEAR(Pos(g).x, 0.5f, 1e-3);
}

TEST_F(RigidbodyTest, CollidersMoveToTheNearestBodyAsBodiesComeAndGo) {
  // A floor collider alone is static; under a new body it falls with it; with the body destroyed
  // it stays where it is, static again.
  GameObject* building = GameObject::Create("building");
  GameObject* floor = GameObject::Create("floor", building->transform());
  auto* box = floor->AddComponent<BoxCollider2D>();
  Steps(5);
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  EXPECT_EQ(Pos(floor), (Vec2{0, 0}));

  Rigidbody2D* rb = building->AddComponent<Rigidbody2D>();
  EXPECT_EQ(box->attachedRigidbody(), rb);
  Steps(20);
  const float fallen = Pos(floor).y;
  EXPECT_LT(fallen, -0.5f);
  EXPECT_EQ(Physics2D::Raycast({0, -20}, {0, 1}).rigidbody, rb);

  Destroy(rb);
  Steps(5);
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  EXPECT_EQ(Pos(floor).y, fallen);
  const RaycastHit2D h = Physics2D::Raycast({0, -20}, {0, 1});
  EXPECT_EQ(h.collider, box);
  EXPECT_EQ(h.rigidbody, nullptr);
}

}  // namespace
}  // namespace eng::test
