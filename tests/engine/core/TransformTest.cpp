// Transform hierarchy maths and reparenting.
#include "tests/engine/core/EngineFixture.h"

namespace eng::test {
namespace {

// Checks how local and world placement follow from each other under a parent, and what a change of
// parent does to both. ExpectNear compares x and y to within 1e-4 and ignores z. Expected values
// are worked out by hand from the parent's placement.
void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
}

class Transforms : public EngineTest {};

TEST_F(Transforms, WorldPositionComposesTranslationRotationAndScale) {
  auto* parent = GameObject::Create("p")->transform();
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalRotation(90);
  parent->SetLocalScale({2, 2, 1});
  auto* child = GameObject::Create("c", parent)->transform();
  child->SetLocalPosition({1, 0, 0});
  // Scale, then turn, then move: (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
  ExpectNear(child->position(), {10, 2, 0});
  EXPECT_FLOAT_EQ(child->rotation(), 90);
  ExpectNear(parent->InverseTransformPoint(child->position()), {1, 0, 0});
  child->SetPosition({10, 4, 0});
  // The same steps undone: (10, 4) less (10, 0) is (0, 4), turned back (4, 0), halved (2, 0).
  ExpectNear(child->localPosition(), {2, 0, 0});
}

TEST_F(Transforms, ReparentingKeepsOrDropsTheWorldPlacement) {
  auto* a = GameObject::Create("a")->transform();
  a->SetLocalPosition({5, 5, 0});
  auto* b = GameObject::Create("b")->transform();
  b->SetLocalPosition({1, 1, 0});
  b->SetParent(a, true);
  ExpectNear(b->position(), {1, 1, 0});
  // (1, 1) less the new parent's (5, 5).
  ExpectNear(b->localPosition(), {-4, -4, 0});
  b->SetParent(nullptr, false);
  // Not keeping the world placement leaves the local (-4, -4) as it is, and without a parent that
  // is the world position.
  ExpectNear(b->position(), {-4, -4, 0});
  a->SetParent(a->Find("nothing"));  // null parent: stays a root
  b->SetParent(a);
  a->SetParent(b);  // a cycle is refused
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(a->Find("b"), b);
}

}  // namespace
}  // namespace eng::test
