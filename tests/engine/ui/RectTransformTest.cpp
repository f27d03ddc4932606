/*
 * Checks the arithmetic that turns anchors, pivot, anchored position and size delta into a
 * rectangle, both in the object's own space, where the pivot is the origin, and on the canvas.
 * Most cases hang a child under the same parent, whose corner lies away from the canvas origin so
 * that local and canvas values differ. The tests then go the other way, from a moved transform or
 * given edges back to the stored values, and end with rotation and scale.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng::test {
namespace {

// The expected rectangle comes first; swapping the two would still compile and only garble the
// failure message.
void ExpectRect(Rect want, Rect got, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
  EXPECT_NEAR(got.w, want.w, 1e-3f) << what;
  EXPECT_NEAR(got.h, want.h, 1e-3f) << what;
}

class RectTransformTest : public UiTest {
 protected:
  // A 400 x 200 parent whose lower-left corner is at canvas (100, 300), pivot in its middle.
  RectTransform* Parent() {
    RectTransform* p = RectTransform::Create("parent", canvas->rectTransform());
    p->SetAnchors({0, 0}, {0, 0});
    p->SetPivot({0.5f, 0.5f});
    p->SetSizeDelta({400, 200});
    // With both anchors at the canvas's corner this is the pivot's canvas position; half the size
    // off it gives the corner, (300 - 200, 400 - 100) = (100, 300).
    p->SetAnchoredPosition({300, 400});
    return p;
  }
};

TEST_F(RectTransformTest, RootCanvasCoversTheReferenceResolution) {
  ExpectRect({0, 0, 1242, 2208}, canvas->rectTransform()->WorldRect(), "canvas");
  // The width alone sets the scale: a screen 621 pixels wide would give 0.5.
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), static_cast<float>(Screen::width()) / 1242.f);
}

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsGiveTheRectangle) {
  // The size is the anchors' span of the parent plus sizeDelta, and the local corner is minus
  // pivot times size. In the last case that is 400 - 100 = 300 by 100, with a local x of -150. The
  // pivot lies at (200 + 5, 0 + 10) from the parent's corner, so the canvas corner is (100 + 205 -
  // 150, 300 + 10) = (155, 310).
  struct Case {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect local;  // rect()
    Rect world;  // canvas units
  };
  const Case cases[] = {
      {"fixed size, centred",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {100, 50},
       {-50, -25, 100, 50},
       {250, 375, 100, 50}},
      {"fixed size, pivot bottom-left at the parent's corner",
       {0, 0},
       {0, 0},
       {0, 0},
       {10, 20},
       {100, 50},
       {0, 0, 100, 50},
       {110, 320, 100, 50}},
      {"top-right anchor, pivot top-right, pulled inwards",
       {1, 1},
       {1, 1},
       {1, 1},
       {-10, -10},
       {60, 40},
       {-60, -40, 60, 40},
       {430, 450, 60, 40}},
      {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}, {100, 300, 400, 200}},
      {"stretch with 20 inset on every side",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-40, -40},
       {-180, -80, 360, 160},
       {120, 320, 360, 160}},
      {"horizontal stretch along the top, 30 tall",
       {0, 1},
       {1, 1},
       {0.5f, 1},
       {0, 0},
       {0, 30},
       {-200, -30, 400, 30},
       {100, 470, 400, 30}},
      {"stretch with a pivot at the bottom and an offset",
       {0, 0},
       {1, 0.5f},
       {0.5f, 0},
       {5, 10},
       {-100, 0},
       {-150, 0, 300, 100},
       {155, 310, 300, 100}},
  };
  RectTransform* parent = Parent();
  for (const Case& c : cases) {
    RectTransform* rt = RectTransform::Create(c.what, parent);
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchoredPosition);
    ExpectRect(c.local, rt->rect(), c.what);
    ExpectRect(c.world, rt->WorldRect(), c.what);
  }
}

TEST_F(RectTransformTest, StretchedChildFollowsItsParentsSize) {
  RectTransform* parent = Parent();
  RectTransform* child = RectTransform::Create("child", parent);
  child->SetAnchors({0, 0}, {1, 1});
  child->SetSizeDelta({-20, -20});
  // Resizing the parent moves its edges but not its pivot, which stays at (300, 400). The child,
  // 20 smaller on both axes, therefore starts at (300 - 290, 400 - 140).
  parent->SetSizeDelta({600, 300});
  ExpectRect({-290, -140, 580, 280}, child->rect(), "after the parent grew");
  ExpectRect({10, 260, 580, 280}, child->WorldRect(), "world");
  EXPECT_EQ(child->anchoredPosition(), (Vec2{0, 0}));
}

TEST_F(RectTransformTest, LocalPositionMovedFromOutsideBecomesTheAnchoredPosition) {
  RectTransform* parent = Parent();
  RectTransform* child = RectTransform::Create("child", parent);
  child->SetAnchors({1, 1}, {1, 1});
  child->SetAnchoredPosition({-50, -20});
  // The anchor point is the parent's top-right corner, at (200, 100) in the parent's local space.
  EXPECT_EQ(child->transform()->localPosition().xy(), (Vec2{150, 80}));
  // Relative to the parent's middle this is (100, 50); less the anchor point (200, 100), it leaves
  // (-100, -50).
  child->transform()->SetPosition({400, 450, 0});  // world (canvas) position
  EXPECT_NEAR(child->anchoredPosition().x, -100, 1e-3f);
  EXPECT_NEAR(child->anchoredPosition().y, -50, 1e-3f);
  // A later resize of the parent keeps that anchored position relative to the moving corner.
  parent->SetSizeDelta({500, 200});
  // The transform is read directly below, so it is first brought up to date with the new parent
  // size. The right edge is now at 300 + 250 = 550, and 100 to its left is 450.
  child->Sync();
  EXPECT_NEAR(child->transform()->position().x, 450, 1e-3f);
}

TEST_F(RectTransformTest, EdgeInsetsOffsetsAndSizeWithAnchors) {
  RectTransform* parent = Parent();
  RectTransform* rt = RectTransform::Create("child", parent);
  rt->SetInsetAndSizeFromParentEdge(EEdge::Top, 30, 50);
  // Sets the horizontal axis and must leave the vertical one from the call before untouched.
  rt->SetInsetAndSizeFromParentEdge(EEdge::Left, 10, 80);
  ExpectRect({110, 420, 80, 50}, rt->WorldRect(), "30 below the top, 10 from the left");

  rt->SetAnchors({0, 0}, {1, 1});
  // Offsets measure corner to corner: lower left from the parent's lower left, upper right from
  // its upper right, so insets there are negative. The size becomes 400 - 10 - 30 by 200 - 20 -
  // 40.
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, -40});
  ExpectRect({110, 320, 360, 140}, rt->WorldRect(), "offsets");
  EXPECT_NEAR(rt->offsetMin().x, 10, 1e-3f);
  EXPECT_NEAR(rt->offsetMax().y, -40, 1e-3f);

  rt->SetSizeWithCurrentAnchors(EAxis::Vertical, 50);
  EXPECT_NEAR(rt->rect().h, 50, 1e-3f);
  // Under stretched anchors the delta is relative to the parent's 200: 50 - 200 = -150.
  EXPECT_NEAR(rt->sizeDelta().y, -150, 1e-3f);
}

TEST_F(RectTransformTest, RotationAndScaleOfTheTransformApplyToCorners) {
  RectTransform* rt = Box("box", {100, 100, 200, 100});
  rt->SetPivot({0.5f, 0.5f});
  // The pivot has moved to the middle, so the position must name the middle for the box to cover
  // the same area as before.
  rt->SetAnchoredPosition({200, 150});
  rt->transform()->SetLocalRotation(90);
  rt->transform()->SetLocalScale({2, 1, 1});
  Vec3 c[4];
  rt->GetWorldCorners(c);
  // Bottom-left (-100, -50) → scaled (-200, -50) → rotated a quarter turn (50, -200) around (200, 150).
  EXPECT_NEAR(c[0].x, 250, 1e-3f);
  EXPECT_NEAR(c[0].y, -50, 1e-3f);
  // Turned and scaled, the box spans x 150 to 250 and y -50 to 350. The first point lies outside
  // the box as it was before, and the second would be inside if the rotation were ignored.
  EXPECT_TRUE(rt->ContainsWorldPoint({200, 300}));
  EXPECT_FALSE(rt->ContainsWorldPoint({300, 150}));
}

}  // namespace
}  // namespace eng::test
