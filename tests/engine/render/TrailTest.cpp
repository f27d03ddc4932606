// The afterimage trail: copies while moving, the length cap, fading out, and drawing behind.
#include <gtest/gtest.h>

#include "engine/render/RenderWorld.h"
#include "engine/render/Trail.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::test {
namespace {

class Afterimages : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    hero = GameObject::Create("Hero");
    body = GameObject::Create("Body", hero->transform())
               ->AddComponent<SpriteRenderer>(Solid("t_red", 100, 100, Color(1, 0, 0)));
    body->SetSortingOrder(5);
    trail = hero->AddComponent<Trail>();
    trail->color = {0, 1, 1, 1};
    trail->length = 4;
    trail->spacing = 2;
  }
  // Moves the hero right by `dx` every frame for `n` frames.
  void Run(int n, float dx) {
    for (int i = 0; i < n; ++i) {
      hero->transform()->Translate({dx, 0, 0});
      RenderFrame();
    }
  }
  GameObject* hero = nullptr;
  SpriteRenderer* body = nullptr;
  Trail* trail = nullptr;
};

TEST_F(Afterimages, CopiesEverySpacingFramesWhileMovingUpToTheLength) {
  trail->SetOn(true);
  Run(1, 0.1f);
  EXPECT_EQ(trail->copyCount(), 1) << "the first copy comes at once";
  Run(1, 0.1f);
  EXPECT_EQ(trail->copyCount(), 1) << "spacing 2: not yet";
  Run(1, 0.1f);
  EXPECT_EQ(trail->copyCount(), 2);
  Run(20, 0.1f);
  EXPECT_EQ(trail->copyCount(), 4) << "capped at the length";
}

TEST_F(Afterimages, StandingStillTakesNoCopiesAndSwitchingOffFadesThemOut) {
  trail->SetOn(true);
  Run(6, 0.2f);
  EXPECT_EQ(trail->copyCount(), 3);
  Run(3, 0);
  EXPECT_EQ(trail->copyCount(), 3) << "no new copy without motion";
  trail->SetOn(false);
  Run(2, 0.2f);
  EXPECT_LE(trail->copyCount(), 3);
  EXPECT_GE(trail->copyCount(), 1);
  Run(8, 0.2f);  // a copy lives length x spacing = 8 frames
  EXPECT_EQ(trail->copyCount(), 0);
}

TEST_F(Afterimages, CopiesAreCyanSilhouettesBehindTheirSource) {
  trail->SetOn(true);
  Run(1, 0);  // a copy at x 0
  hero->transform()->SetPosition({2, 0, 0});
  RenderFrame();
  // The copy left at x 0 is drawn in the trail's colour; the hero itself is red at x 2.
  const Rgba ghost = PixelAtWorld(0, 0);
  EXPECT_EQ(ghost.r, 0) << ghost;
  EXPECT_GT(ghost.g, 100) << ghost;
  EXPECT_EQ(ghost.g, ghost.b) << ghost;
  EXPECT_TRUE(PixelAtWorld(2, 0).Near({255, 0, 0, 255}));
  // Sorted just behind the source: same layer, order - 1.
  const auto& drawn = RenderWorld::LastDrawn();
  ASSERT_GE(drawn.size(), 2u);
  EXPECT_EQ(drawn.front().owner, trail);
  EXPECT_EQ(drawn.front().order, 4);
  EXPECT_EQ(drawn.back().owner, body);
  // Older copies are fainter.
  Run(3, 0);
  EXPECT_LT(PixelAtWorld(0, 0).g, ghost.g);
}

TEST_F(Afterimages, OnlyTheRenderersOfItsTree) {
  auto* other = MakeSprite("Other", Solid("t_blue", 100, 100, Color(0, 0, 1)), {-3, 0, 0});
  trail->includeChildren = false;  // the hero's root has no renderer of its own
  trail->SetOn(true);
  Run(3, 0.2f);
  EXPECT_EQ(trail->copyCount(), 0);
  trail->includeChildren = true;
  Run(1, 0.2f);
  EXPECT_EQ(trail->copyCount(), 1);
  (void)other;
}

}  // namespace
}  // namespace eng::test
