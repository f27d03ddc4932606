#include <gtest/gtest.h>

#include "engine/platform/Screen.h"

using eng::PixelRect;
using eng::Screen;
using eng::Vec2;

TEST(Screen, LetterboxKeepsNineBySixteenCentred) {
  struct Case {
    int w, h;
    PixelRect expected;
  };
  const Case cases[] = {
      {540, 960, {0, 0, 540, 960}},  // exactly 9:16: no bars
      {1080, 1920, {0, 0, 1080, 1920}},
      {1920, 1080, {656, 0, 608, 1080}},  // landscape: bars left and right
      {1000, 1000, {218, 0, 563, 1000}},  // square
      {540, 1200, {0, 120, 540, 960}},    // taller than 9:16: bars top and bottom
      {541, 960, {0, 0, 540, 960}},       // one pixel too wide: a one-pixel bar (rounded down to the left)
      {0, 960, {0, 0, 0, 0}},             // minimised
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const PixelRect r = Screen::Letterbox(c.w, c.h);
    EXPECT_EQ(r, c.expected);
    if (r.w > 0) {
      EXPECT_NEAR(static_cast<double>(r.w) / r.h, 9.0 / 16.0, 0.002);
      EXPECT_LE(r.x + r.w, c.w);
      EXPECT_LE(r.y + r.h, c.h);
    }
  }
}

TEST(Screen, WindowPointsMapToCanvasWithYUpInsideTheView) {
  // A high-DPI landscape window: 960x540 points, 1920x1080 drawable pixels.
  Screen::SetSizes(1920, 1080, 960, 540);
  ASSERT_EQ(Screen::viewport(), (PixelRect{656, 0, 608, 1080}));
  EXPECT_FLOAT_EQ(Screen::pixelScale(), 2.f);
  // The view's top-left corner in points is (328, 0): canvas (0, 2208).
  Vec2 c = Screen::ViewToCanvas(Screen::WindowToView(328.f, 0.f));
  EXPECT_NEAR(c.x, 0.f, 0.01f);
  EXPECT_NEAR(c.y, 2208.f, 0.01f);
  // Bottom-right corner of the view: (632, 540) points → canvas (1242, 0).
  c = Screen::ViewToCanvas(Screen::WindowToView(632.f, 540.f));
  EXPECT_NEAR(c.x, 1242.f, 0.01f);
  EXPECT_NEAR(c.y, 0.f, 0.01f);
  // The centre through normalised touch coordinates.
  c = Screen::ViewToCanvas(Screen::NormalizedToView(0.5f, 0.5f));
  EXPECT_NEAR(c.x, 621.f, 0.01f);
  EXPECT_NEAR(c.y, 1104.f, 0.01f);
  // A point on the left bar lies outside the canvas (negative x), not clamped.
  EXPECT_LT(Screen::ViewToCanvas(Screen::WindowToView(10.f, 270.f)).x, 0.f);
  // Back and forth.
  const Vec2 v = Screen::CanvasToView({300.f, 1700.f});
  c = Screen::ViewToCanvas(v);
  EXPECT_NEAR(c.x, 300.f, 0.01f);
  EXPECT_NEAR(c.y, 1700.f, 0.01f);
  Screen::SetSizes(540, 960, 540, 960);
}
