// Camera conversions between world, viewport and screen (view pixels, y up), in letterboxed windows.
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "tests/engine/core/EngineFixture.h"

namespace eng::test {
namespace {

class CameraConversions : public EngineTest {
 protected:
  void SetUp() override {
    auto* rig = GameObject::Create("CameraRig");
    rig->transform()->SetPosition({0, 3.4f, -10});
    cam = rig->AddComponent<Camera>();
  }
  void TearDown() override {
    Screen::SetSizes(540, 960, 540, 960);
    EngineTest::TearDown();
  }
  static void ExpectNear(Vec3 a, Vec3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
  }
  Camera* cam = nullptr;
};

TEST_F(CameraConversions, MapsTheViewEdgesAndRoundTrips) {
  // Size 8 at y 3.4: the view spans x -4.5 .. 4.5 and y -4.6 .. 11.4 in a 540 x 960 view.
  Screen::SetSizes(540, 960, 540, 960);
  struct Case {
    Vec3 world;
    Vec3 viewport;
    Vec3 screen;
  };
  const Case cases[] = {
      {{0, 3.4f, 0}, {0.5f, 0.5f, 10}, {270, 480, 10}},
      {{-4.5f, -4.6f, 0}, {0, 0, 10}, {0, 0, 10}},
      {{4.5f, 11.4f, 0}, {1, 1, 10}, {540, 960, 10}},
      {{0, -2.9f, 2}, {0.5f, 1.7f / 16, 12}, {270, 102, 12}},  // the ground line; z is the depth from the camera
  };
  for (const Case& c : cases) {
    ExpectNear(cam->WorldToViewportPoint(c.world), c.viewport);
    ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, 0.05f);
    ExpectNear(cam->ViewportToWorldPoint(c.viewport), c.world);
    ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
  }
}

TEST_F(CameraConversions, ScreenPointsIgnoreTheLetterboxBars) {
  struct Case {
    int w, h;  // drawable = window size
    float viewW, viewH;
    float windowX, windowY;  // a window point (y down) at the view's top-right corner
  };
  const Case cases[] = {
      {1080, 960, 540, 960, 810, 0},    // wide window: bars left and right
      {540, 1200, 540, 960, 540, 120},  // tall window: bars above and below
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w);
    Screen::SetSizes(c.w, c.h, c.w, c.h);
    EXPECT_FLOAT_EQ(cam->pixelWidth(), c.viewW);
    EXPECT_FLOAT_EQ(cam->pixelHeight(), c.viewH);
    // The view's top-right pixel corner is the world's top-right corner of the view, whatever the bars.
    const Vec2 view = Screen::WindowToView(c.windowX, c.windowY);
    ExpectNear(cam->ScreenToWorldPoint({view.x, view.y, 10}), {4.5f, 11.4f, 0});
    ExpectNear(cam->WorldToScreenPoint({0, 3.4f, 0}), {c.viewW / 2, c.viewH / 2, 10});
  }
}

TEST_F(CameraConversions, FollowsSizeRotationAndAnExplicitPixelSize) {
  cam->SetPixelSize(90, 160);
  cam->SetOrthographicSize(4);  // zoomed in: 8 units tall, 4.5 wide
  ExpectNear(cam->WorldToViewportPoint({2.25f, 7.4f, -10}), {1, 1, 0});
  ExpectNear(cam->WorldToScreenPoint({2.25f, 7.4f, -10}), {90, 160, 0});
  cam->transform()->SetRotation(90);  // the view's "up" is world -x
  ExpectNear(cam->WorldToViewportPoint({-4, 3.4f, -10}), {0.5f, 1, 0});
  const Rect r = cam->VisibleWorldRect();
  EXPECT_NEAR(r.w, 8, 1e-3f);
  EXPECT_NEAR(r.h, 4.5f, 1e-3f);
  cam->SetPixelSize(0, 0);
  EXPECT_FLOAT_EQ(cam->pixelWidth(), static_cast<float>(Screen::width()));
}

TEST_F(CameraConversions, MainPrefersTheTaggedActiveCamera) {
  auto* other = GameObject::Create("Tagged");
  other->SetTag("MainCamera");
  Camera* tagged = other->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), tagged);
  other->SetActive(false);
  EXPECT_EQ(Camera::Main(), cam) << "an untagged active camera serves when the tagged one is off";
  cam->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace eng::test
