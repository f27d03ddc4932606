// The physics world belongs to its Engine: made on first use, gone with the Engine, never shared
// with the next one.
#include <memory>

#include "engine/core/SceneManager.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace eng::test {
namespace {

TEST(PhysicsWorld, EachEngineOwnsItsWorldAndTheNextStartsClean) {
  // Declared outside the block so that the first engine's generation can still be looked up after
  // that engine is gone.
  std::uint64_t first = 0;
  {
    Engine engine;
    first = engine.Generation();
    // Has to come before any other physics call: FindModule only looks, while the first use
    // creates the world.
    EXPECT_EQ(engine.FindModule<Physics2D>(), nullptr) << "no world before anything uses physics";
    GameObject* g = GameObject::Create("box");
    g->AddComponent<BoxCollider2D>(Vec2{1, 1});
    Physics2D* world = engine.FindModule<Physics2D>();
    ASSERT_NE(world, nullptr) << "the first collider makes the world";
    EXPECT_EQ(&Physics2D::Instance(), world);
    EXPECT_EQ(Physics2D::Find(first), world);
    // Leaves changed settings in the first world; the checks on the next engine fail if either one
    // carries over.
    Physics2D::SetGravity({0, -1});
    Physics2D::IgnoreLayerCollision(3, 4);
    EXPECT_NE(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_THROW(engine.AddModule(std::unique_ptr<Physics2D>()), std::logic_error);
    SceneManager::ClearScenes();
  }
  EXPECT_EQ(Physics2D::Find(first), nullptr) << "no engine, no world";

  Engine next;
  // A live engine exists again, but under another generation, so the old number finds nothing
  // instead of the new world.
  EXPECT_EQ(Physics2D::Find(first), nullptr) << "the old world's components must not reach the new one";
  EXPECT_EQ(Physics2D::gravity(), (Vec2{0, -9.81f}));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, 4));
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  EXPECT_EQ(Physics2D::Find(next.Generation()), next.FindModule<Physics2D>());
  SceneManager::ClearScenes();
}

}  // namespace
}  // namespace eng::test
