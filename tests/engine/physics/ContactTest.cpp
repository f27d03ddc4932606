// Contact callbacks: trigger enter/exit once per pair whatever the body types, solid contacts on
// both objects (and on the body's object for a child collider), the layer matrix, and game code
// that destroys things from inside a callback.
#include "tests/engine/physics/PhysicsFixture.h"

namespace eng::test {
namespace {

class ContactTest : public PhysicsTest {};

TEST_F(ContactTest, ATriggerPairEntersOnceAndExitsOnceWhateverTheBodyTypes) {
  // A mover passes through a target at 5 units/s: about twenty steps of overlap.
  struct Case {
    const char* name;
    std::optional<ERigidbodyType2D> mover;
    bool moverTrigger;
    std::optional<ERigidbodyType2D> target;  // none: a collider without a body
    bool targetTrigger;
  };
  const Case cases[] = {
      {"dynamic solid through a bodiless trigger", kDynamic, false, std::nullopt, true},
      {"dynamic trigger through a static solid", kDynamic, true, kStatic, false},
      {"kinematic trigger through a kinematic solid", kKinematic, true, kKinematic, false},
      {"kinematic solid through a kinematic trigger", kKinematic, false, kKinematic, true},
      {"kinematic trigger through a kinematic trigger", kKinematic, true, kKinematic, true},
      {"kinematic trigger through a static solid", kKinematic, true, kStatic, false},
      {"kinematic trigger through a bodiless solid", kKinematic, true, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* target = Box("target", {0, 0}, {1, 1}, c.target, c.targetTrigger);
    GameObject* mover = Box("mover", {3, 0}, {1, 1}, c.mover, c.moverTrigger);
    BodyOf(mover)->SetGravityScale(0);
    BodyOf(mover)->SetVelocity({-5, 0});
    auto* targetLog = target->AddComponent<ContactLog>();
    auto* moverLog = mover->AddComponent<ContactLog>();

    Steps(45);  // through and out the other side
    EXPECT_LT(Pos(mover).x, -1.2f);
    EXPECT_EQ(moverLog->events, (std::vector<std::string>{"enter:target", "exit:target"}));
    EXPECT_EQ(targetLog->events, (std::vector<std::string>{"enter:mover", "exit:mover"}));

    // Back again, and stay inside: a second enter, no exit while they overlap.
    BodyOf(mover)->SetVelocity({5, 0});
    Steps(15);
    BodyOf(mover)->SetVelocity({0, 0});
    Steps(30);
    EXPECT_EQ(moverLog->Count("enter:target"), 2);
    EXPECT_EQ(moverLog->Count("exit:target"), 1);
    EXPECT_EQ(targetLog->Count("enter:mover"), 2);

    Destroy(target);
    Destroy(mover);
    Steps(1);
  }
}

TEST_F(ContactTest, TwoStaticCollidersAndTwoShapesOfOneBodyNeverPair) {
  GameObject* a = Box("a", {0, 0}, {1, 1}, std::nullopt, true);
  Box("b", {0.3f, 0}, {1, 1}, kStatic);
  GameObject* body = Box("body", {5, 0}, {1, 1}, kKinematic, true);
  GameObject* part = GameObject::Create("part", body->transform());
  part->AddComponent<BoxCollider2D>();
  auto* logA = a->AddComponent<ContactLog>();
  auto* logBody = body->AddComponent<ContactLog>();
  Steps(5);
  EXPECT_TRUE(logA->events.empty());
  EXPECT_TRUE(logBody->events.empty());
}

TEST_F(ContactTest, TriggerStateChangesEndAndStartPairs) {
  GameObject* hero = Box("hero", {0, 0}, {1, 1}, kKinematic, true);
  GameObject* vine = Box("vine", {0.5f, 0}, {1, 1}, kKinematic, true);
  auto* heroLog = hero->AddComponent<ContactLog>();
  Steps(2);
  ASSERT_EQ(heroLog->events, (std::vector<std::string>{"enter:vine"}));

  auto* col = vine->GetComponent<BoxCollider2D>();
  col->SetEnabled(false);
  Steps(2);
  col->SetEnabled(true);
  Steps(2);
  vine->SetActive(false);
  Steps(2);
  vine->SetActive(true);
  Steps(2);
  // The hero's trigger turning solid ends a trigger pair; his shape growing keeps one going.
  hero->transform()->SetLocalScale({1.5f, 1.5f, 1});
  Steps(2);
  hero->GetComponent<BoxCollider2D>()->SetIsTrigger(false);
  vine->GetComponent<BoxCollider2D>()->SetIsTrigger(false);
  Steps(2);
  EXPECT_EQ(heroLog->events, (std::vector<std::string>{"enter:vine", "exit:vine", "enter:vine", "exit:vine",
                                                       "enter:vine", "exit:vine"}));
}

TEST_F(ContactTest, ASolidContactReportsOnceToBothObjectsAndToTheBodyOfAChildCollider) {
  // A kinematic building whose floor is a child collider; the hero falls onto it.
  GameObject* building = GameObject::Create("building");
  building->AddComponent<Rigidbody2D>()->SetBodyType(kKinematic);
  GameObject* floor = GameObject::Create("floor", building->transform());
  floor->transform()->SetLocalPosition({0, -0.5f});
  floor->AddComponent<BoxCollider2D>(Vec2{4, 1});
  GameObject* hero = Box("hero", {0, 2}, {1, 1}, kDynamic);
  auto* heroLog = hero->AddComponent<ContactLog>();
  auto* floorLog = floor->AddComponent<ContactLog>();
  auto* buildingLog = building->AddComponent<ContactLog>();

  Steps(60);  // lands and rests
  EXPECT_NEAR(Pos(hero).y, 0.5f, 0.05f);
  ASSERT_EQ(heroLog->events, (std::vector<std::string>{"hit:floor"}));
  EXPECT_EQ(floorLog->events, (std::vector<std::string>{"hit:hero"}));
  EXPECT_EQ(buildingLog->events, (std::vector<std::string>{"hit:hero"}));

  const Collision2D& h = heroLog->collisions[0];
  EXPECT_EQ(h.collider, floor->GetComponent<BoxCollider2D>());
  EXPECT_EQ(h.otherCollider, hero->GetComponent<BoxCollider2D>());
  EXPECT_EQ(h.rigidbody, building->GetComponent<Rigidbody2D>());
  EXPECT_NEAR(h.normal.y, 1.f, 1e-4);     // from the floor towards the hero
  EXPECT_LT(h.relativeVelocity.y, -3.f);  // the hero was falling onto it
  EXPECT_NEAR(h.point.y, 0.f, 0.05f);
  const Collision2D& f = floorLog->collisions[0];
  EXPECT_EQ(f.collider, hero->GetComponent<BoxCollider2D>());
  EXPECT_EQ(f.rigidbody, hero->GetComponent<Rigidbody2D>());
  EXPECT_NEAR(f.normal.y, -1.f, 1e-4);
  EXPECT_NEAR(f.relativeVelocity.y, -h.relativeVelocity.y, 1e-4);

  // Rebuilding the floor's shape or switching the building's type while they touch is no new contact.
  floor->GetComponent<BoxCollider2D>()->SetSize({4.5f, 1});
  Steps(3);
  BodyOf(building)->SetBodyType(kStatic);
  Steps(3);
  EXPECT_EQ(heroLog->events.size(), 1u);

  // Lifted off and dropped again: a second contact.
  hero->transform()->SetPosition({0, 3});
  BodyOf(hero)->SetVelocity({0, 0});
  Steps(60);
  EXPECT_EQ(heroLog->Count("hit:floor"), 2);
}

TEST_F(ContactTest, TheLayerMatrixStopsSolidAndTriggerContacts) {
  Physics2D::SetLayerNames({"Default", "", "", "", "", "UI", "Floor", "Building"});
  const int floorLayer = Physics2D::NameToLayer("Floor");
  const int buildingLayer = Physics2D::NameToLayer("Building");
  auto drop = [&](const char* name, float x, float y = 2) {
    GameObject* g = Box(name, {x, y}, {1, 1}, kDynamic, false, buildingLayer);
    return std::make_pair(g, g->AddComponent<ContactLog>());
  };
  Box("ground", {0, 0}, {20, 1}, std::nullopt, false, floorLayer);
  GameObject* sensor = Box("sensor", {8, 4}, {1, 1}, kKinematic, true, floorLayer);
  auto* sensorLog = sensor->AddComponent<ContactLog>();

  auto [lands, landsLog] = drop("lands", 0);
  Steps(60);
  EXPECT_NEAR(Pos(lands).y, 1.f, 0.05f);
  EXPECT_EQ(landsLog->events, (std::vector<std::string>{"hit:ground"}));

  Physics2D::IgnoreLayerCollision(buildingLayer, floorLayer);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(floorLayer, buildingLayer));
  auto [falls, fallsLog] = drop("falls", 4);
  GameObject* throughSensor = drop("through", 8, 6).first;
  Steps(80);
  EXPECT_LT(Pos(falls).y, -5.f);
  EXPECT_LT(Pos(throughSensor).y, -5.f);
  EXPECT_LT(Pos(lands).y, -5.f);  // the resting one loses its contact too
  EXPECT_TRUE(fallsLog->events.empty());
  EXPECT_TRUE(sensorLog->events.empty());

  // Same-layer pairs still touch.
  GameObject* other = drop("same", -4).first;
  other->SetLayer(floorLayer);
  Steps(60);
  EXPECT_NEAR(Pos(other).y, 1.f, 0.05f);
}

TEST_F(ContactTest, DestroyingObjectsInsideACallbackIsSafe) {
  // The hero's trigger overlaps three bombs from the start; his first enter blows up that bomb and
  // the next one. Events still pending for destroyed colliders are skipped (on both sides), the
  // world drops their shapes at once, and their memory is freed only at the end of the frame.
  GameObject* hero = Box("hero", {0, 0}, {1, 1}, kKinematic, true);
  GameObject* bomb1 = Box("bomb1", {0.5f, 0}, {1, 1}, kKinematic, false);
  GameObject* bomb2 = Box("bomb2", {-0.5f, 0}, {1, 1}, kKinematic, false);
  GameObject* bomb3 = Box("bomb3", {0, 0.6f}, {0.5f, 0.5f}, kKinematic, false);
  auto* heroLog = hero->AddComponent<ContactLog>();
  auto* heroSecond = hero->AddComponent<ContactLog>();  // hears after heroLog, on the same object
  auto* heroDisabled = hero->AddComponent<ContactLog>();
  heroDisabled->SetEnabled(false);
  int bombsHeard = 0;
  for (GameObject* b : {bomb1, bomb2, bomb3})
    b->AddComponent<ContactLog>()->onEnter = [&](Collider2D*) { ++bombsHeard; };
  const Ref<GameObject> bomb1Ref = bomb1, bomb2Ref = bomb2;
  const ContactLog* bomb3Log = bomb3->GetComponent<ContactLog>();
  std::vector<std::string> heroSaw;
  heroLog->onEnter = [&](Collider2D* other) {
    heroSaw.push_back(other->gameObject()->name());
    if (heroSaw.size() > 1) return;
    Destroy(other->gameObject());
    Destroy(bomb2);
    EXPECT_EQ(Physics2D::OverlapPoint({0.8f, 0}), nullptr);  // queries see them gone at once
  };
  // A solid contact whose callback destroys the body it hit; the older side hears first.
  GameObject* rock = Box("rock", {20, 2}, {1, 1}, kDynamic);
  GameObject* ground = Box("ground", {20, 0}, {4, 1}, kKinematic);
  rock->AddComponent<ContactLog>()->onHit = [](const Collision2D& c) { Destroy(c.collider->gameObject()); };
  bool groundHeard = false;
  ground->AddComponent<ContactLog>()->onHit = [&](const Collision2D&) { groundHeard = true; };
  const Ref<GameObject> groundRef = ground;

  Steps(1);
  EXPECT_EQ(heroSaw, (std::vector<std::string>{"bomb1", "bomb3"}));
  EXPECT_EQ(heroSecond->events, (std::vector<std::string>{"enter:bomb3"}));
  EXPECT_TRUE(heroDisabled->events.empty());
  EXPECT_FALSE(bomb1Ref);
  EXPECT_FALSE(bomb2Ref);
  EXPECT_EQ(bombsHeard, 1);  // bomb3 only
  EXPECT_EQ(Physics2D::OverlapPoint({-0.8f, 0}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0.8f}), bomb3->GetComponent<BoxCollider2D>());

  Steps(80);  // the rock lands, destroys the ground and falls on
  EXPECT_FALSE(groundRef);
  EXPECT_FALSE(groundHeard);
  EXPECT_EQ(heroSaw.size(), 2u);
  EXPECT_EQ(bombsHeard, 1);
  EXPECT_LT(Pos(rock).y, -1.f);
  EXPECT_EQ(Physics2D::OverlapPoint({20, 0}), nullptr);
  Destroy(hero);  // and the hero too, from outside a step: his pairs end without a word
  Steps(2);
  EXPECT_EQ(bomb3Log->events, (std::vector<std::string>{"enter:hero"}));
}

}  // namespace
}  // namespace eng::test
