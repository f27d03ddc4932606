// Ray casts and overlap queries: order, layer masks, rays that start inside, shapes placed by
// scale, rotation and parents, and colliders that take no part.
#include "tests/engine/physics/PhysicsFixture.h"

namespace eng::test {
namespace {

// Casts rays and overlap shapes at small hand-placed scenes and checks which colliders come back,
// in what order and at what distance. SetUp names the layers, so the cases can build masks from
// names. Many queries follow a change directly, with no physics step between, so they pass only if
// a query sees the current Transforms and collider settings.
class RaycastTest : public PhysicsTest {
 protected:
  void SetUp() override {
    // The position in this list is the layer number, so Floor is 6 and Hero is 7. Reordering the
    // names breaks the literal numbers in LayerNamesAndMasks.
    Physics2D::SetLayerNames({"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "Floor", "Hero"});
    floor = Physics2D::NameToLayer("Floor");
    hero = Physics2D::NameToLayer("Hero");
  }
  int floor = -1, hero = -1;
};

TEST_F(RaycastTest, LayerNamesAndMasks) {
  EXPECT_EQ(floor, 6);
  EXPECT_EQ(Physics2D::LayerToName(7), "Hero");
  EXPECT_EQ(Physics2D::LayerToName(3), "");
  EXPECT_EQ(Physics2D::LayerToName(40), "");
  EXPECT_EQ(Physics2D::NameToLayer("Nope"), -1);
  EXPECT_EQ(Physics2D::GetMask({"Floor", "UI"}), (1 << 6) | (1 << 5));
  // An unknown name adds no bit. NameToLayer gives -1 for it, and a shift by -1 is undefined in
  // C++, so it has to be left out of the mask.
  EXPECT_EQ(Physics2D::GetMask({"Floor", "Nope"}), 1 << 6);
}

TEST_F(RaycastTest, RaycastAllIsNearestFirstAndFollowsTheMask) {
  // Built far to near, so the order must come from sorting; one body holds two of the floors.
  Box("floor5", {0, 5}, {1, 1}, std::nullopt, false, floor);
  GameObject* building = GameObject::Create("building");
  building->transform()->SetPosition({0, 3});
  building->AddComponent<Rigidbody2D>()->SetBodyType(kKinematic);
  // Local y 0 and -2 under a parent at y 3 put the children at world y 3 and 1, hence floor3 and
  // floor1.
  for (float y : {0.f, -2.f}) {
    GameObject* f = GameObject::Create("floor" + std::to_string(static_cast<int>(3 + y)), building->transform());
    f->SetLayer(floor);
    f->transform()->SetLocalPosition({0, y});
    f->AddComponent<BoxCollider2D>();
  }
  Box("hero2", {0, 2}, {1, 1}, std::nullopt, false, hero);
  Box("aside", {3, 2}, {1, 1}, std::nullopt, false, floor);

  const auto names = [](const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.collider->gameObject()->name());
    return out;
  };
  const int floorMask = Physics2D::GetMask({"Floor"});
  // The boxes are one unit high, so the ray meets each lower face half a unit below its centre: 1,
  // 3 and 5 give 0.5, 2.5 and 4.5. The box named aside has the right layer but starts at x 2.5, so
  // the ray misses it.
  auto hits = Physics2D::RaycastAll({0, 0}, {0, 1}, 10, floorMask);
  ASSERT_EQ(names(hits), (std::vector<std::string>{"floor1", "floor3", "floor5"}));
  EXPECT_NEAR(hits[0].distance, 0.5f, 1e-4);
  EXPECT_NEAR(hits[1].distance, 2.5f, 1e-4);
  EXPECT_NEAR(hits[2].distance, 4.5f, 1e-4);
  EXPECT_NEAR(hits[1].point.y, 2.5f, 1e-4);
  EXPECT_NEAR(hits[1].normal.y, -1.f, 1e-4);
  EXPECT_NEAR(hits[1].fraction, 0.25f, 1e-4);
  // A child collider reports the body on its parent, and floor5, which has none, reports null. The
  // transform is still the collider's own, not the body's.
  EXPECT_EQ(hits[0].rigidbody, building->GetComponent<Rigidbody2D>());
  EXPECT_EQ(hits[2].rigidbody, nullptr);
  EXPECT_EQ(hits[0].transform, hits[0].collider->transform());

  EXPECT_EQ(names(Physics2D::RaycastAll({0, 0}, {0, 1}, 10, floorMask | Physics2D::GetMask({"Hero"}))),
            (std::vector<std::string>{"floor1", "hero2", "floor3", "floor5"}));
  // The direction's length must not stretch the cast: length 3 ends at y 3, past floor3's face at
  // 2.5 but short of floor5's at 4.5.
  EXPECT_EQ(names(Physics2D::RaycastAll({0, 0}, {0, 7}, 3, floorMask)), (std::vector<std::string>{"floor1", "floor3"}));
  EXPECT_TRUE(Physics2D::RaycastAll({0, 0}, {0, 1}, 10, 0).empty());
  EXPECT_TRUE(Physics2D::RaycastAll({0, 0}, {0, 0}, 10).empty());

  RaycastHit2D first = Physics2D::Raycast({0, 0}, {0, 1}, 10, Physics2D::GetMask({"Hero"}));
  ASSERT_TRUE(first);
  EXPECT_EQ(first.collider->gameObject()->name(), "hero2");
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, -1}, 10));
}

TEST_F(RaycastTest, ARayStartingInsideAColliderReportsItFirstAtDistanceZero) {
  struct Case {
    const char* name;
    bool circle;
    bool trigger;
  };
  for (const Case c : {Case{"box", false, false}, Case{"circle", true, false}, Case{"trigger box", false, true}}) {
    SCOPED_TRACE(c.name);
    GameObject* around = GameObject::Create("around");
    around->SetLayer(floor);
    if (c.circle)
      around->AddComponent<CircleCollider2D>(1.f)->SetIsTrigger(c.trigger);
    else
      around->AddComponent<BoxCollider2D>(Vec2{2, 2})->SetIsTrigger(c.trigger);
    GameObject* above = Box("above", {0, 4}, {1, 1}, std::nullopt, false, floor);

    auto hits = Physics2D::RaycastAll({0.2f, 0.1f}, {0, 2}, 10, Physics2D::GetMask({"Floor"}));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->gameObject(), around);
    EXPECT_EQ(hits[0].distance, 0.f);
    EXPECT_EQ(hits[0].point, (Vec2{0.2f, 0.1f}));
    // A hit at the start point has no surface crossing to take a normal from, so it gets the cast
    // direction {0, 2} reversed and brought to unit length.
    EXPECT_EQ(hits[0].normal, (Vec2{0, -1}));
    EXPECT_EQ(hits[1].collider->gameObject(), above);
    // The lower face of above is at y 3.5 and the ray starts at 0.1, which leaves 3.4.
    EXPECT_NEAR(hits[1].distance, 3.4f, 1e-4);
    // A zero-length cast still finds what contains its start.
    EXPECT_EQ(Physics2D::Raycast({0.2f, 0.1f}, {1, 0}, 0).collider->gameObject(), around);
    // The mask still applies to the containing collider.
    around->SetLayer(hero);
    EXPECT_EQ(Physics2D::Raycast({0.2f, 0.1f}, {0, 1}, 10, Physics2D::GetMask({"Floor"})).collider->gameObject(),
              above);

    Destroy(around);
    Destroy(above);
    Steps(1);
  }
}

TEST_F(RaycastTest, ScaleRotationOffsetAndParentsPlaceTheShape) {
  GameObject* wide = Box("wide", {0, 0});
  wide->transform()->SetLocalScale({4, 2, 1});
  // Scale {4, 2} gives half extents 2 and 1, so the near faces lie at x -2 and y -1.
  EXPECT_NEAR(Physics2D::Raycast({-5, 0}, {1, 0}).distance, 3.f, 1e-4);
  EXPECT_NEAR(Physics2D::Raycast({0, -5}, {0, 1}).distance, 4.f, 1e-4);

  // A child shape on a rotated body: local x runs along world y.
  GameObject* body = GameObject::Create("body");
  body->transform()->SetPosition({10, 0});
  body->transform()->SetRotation(90);
  body->AddComponent<Rigidbody2D>()->SetBodyType(kKinematic);
  GameObject* part = GameObject::Create("part", body->transform());
  part->transform()->SetLocalPosition({2, 0});
  auto* box = part->AddComponent<BoxCollider2D>(Vec2{1, 3});
  box->SetOffset({0, 0.5f});  // local +y is world −x
  // The part sits at world (10, 2) and the offset moves the box centre to (9.5, 2). Turned by 90
  // degrees, size {1, 3} covers x 8 to 11 and y 1.5 to 2.5.
  const RaycastHit2D h = Physics2D::Raycast({9.5f, -5}, {0, 1});
  ASSERT_TRUE(h);
  EXPECT_EQ(h.collider, box);
  EXPECT_NEAR(h.point.y, 1.5f, 1e-4);
  // Without the offset the right edge would be at 11.5 instead of 11 and this ray would hit.
  EXPECT_FALSE(Physics2D::Raycast({11.2f, -5}, {0, 1}));
  const Rect b = box->bounds();
  EXPECT_NEAR(b.x, 8.0f, 1e-4);
  EXPECT_NEAR(b.y, 1.5f, 1e-4);
  EXPECT_NEAR(b.w, 3.f, 1e-4);
  EXPECT_NEAR(b.h, 1.f, 1e-4);

  // Changing the scale, size or offset later reshapes it at the next query.
  wide->transform()->SetLocalScale({1, 1, 1});
  EXPECT_NEAR(Physics2D::Raycast({-5, 0}, {1, 0}).distance, 4.5f, 1e-4);
  wide->GetComponent<BoxCollider2D>()->SetSize({3, 1});
  EXPECT_NEAR(Physics2D::Raycast({-5, 0}, {1, 0}).distance, 3.5f, 1e-4);
}

TEST_F(RaycastTest, ZeroScaleLeavesTheShapeOutUntilItGrows) {
  GameObject* bomb = GameObject::Create("bomb");
  bomb->AddComponent<Rigidbody2D>()->SetBodyType(kKinematic);
  bomb->AddComponent<CircleCollider2D>(0.5f)->SetIsTrigger(true);
  bomb->transform()->SetLocalScale({0, 0, 1});
  // The world is stepped while the scale is zero, so the body must get through whole steps without
  // a usable shape.
  Steps(2);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  // Radius 0.5 times scale 0.5 is 0.25, which lies between the probes at 0.2 and 0.3.
  bomb->transform()->SetLocalScale({0.5f, 0.5f, 1});
  EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0}), bomb->GetComponent<CircleCollider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({0.3f, 0}), nullptr);
  bomb->transform()->SetLocalScale({1, 1, 1});
  EXPECT_EQ(Physics2D::OverlapPoint({0.45f, 0}), bomb->GetComponent<CircleCollider2D>());
}

TEST_F(RaycastTest, DisabledInactiveUnsimulatedAndDestroyedCollidersAreNotHit) {
  struct Case {
    const char* name;
    std::function<void(GameObject*)> off, on;
  };
  const Case cases[] = {
      {"collider disabled", [](GameObject* g) { g->GetComponent<BoxCollider2D>()->SetEnabled(false); },
       [](GameObject* g) { g->GetComponent<BoxCollider2D>()->SetEnabled(true); }},
      {"object inactive", [](GameObject* g) { g->SetActive(false); }, [](GameObject* g) { g->SetActive(true); }},
      {"body not simulated", [](GameObject* g) { g->GetComponent<Rigidbody2D>()->SetSimulated(false); },
       [](GameObject* g) { g->GetComponent<Rigidbody2D>()->SetSimulated(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* g = Box("target", {0, 3}, {1, 1}, kKinematic);
    // Shows that the target can be hit at first; otherwise the misses below would prove nothing.
    ASSERT_TRUE(Physics2D::Raycast({0, 0}, {0, 1}));
    c.off(g);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}));
    EXPECT_EQ(Physics2D::OverlapBox({0, 3}, {2, 2}, 0), nullptr);
    c.on(g);
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {0, 1}));
    Destroy(g);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}));  // gone at once, before its memory is
    Steps(1);
  }
}

TEST_F(RaycastTest, OverlapBoxFindsEveryColliderItTouches) {
  Box("a", {0, 0});
  Box("b", {2, 0}, {1, 1}, kDynamic);
  Box("c", {5, 0});
  // The query spans x -0.1 to 2.1, so it reaches a, which ends at 0.5, and b, which starts at 1.5,
  // but not c. Turned, it spans only 0.75 to 1.25 and fits in the gap.
  auto found = Physics2D::OverlapBoxAll({1, 0}, {2.2f, 0.5f}, 0);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]->gameObject()->name(), "a");
  EXPECT_EQ(found[1]->gameObject()->name(), "b");
  // Turned by 90° the same box reaches neither.
  EXPECT_TRUE(Physics2D::OverlapBoxAll({1, 0}, {2.2f, 0.5f}, 90).empty());
}

}  // namespace
}  // namespace eng::test
