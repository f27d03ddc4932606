#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng::test {
namespace {

class ImageTest : public UiTest {
 protected:
  // A 200 x 100 image, pivot bottom-left, so local coordinates run 0..200 and 0..100.
  Image* Img() {
    Image* img = Box("img", {100, 100, 200, 100})->gameObject()->GetComponent<Image>();
    img->SetType(EImageType::Filled);
    return img;
  }
  UiMesh Mesh(Image* img) {
    UiMesh m;
    img->PopulateMesh(m);
    return m;
  }
  static bool Same(Rect a, Rect b) {
    return std::fabs(a.x - b.x) < 1e-2f && std::fabs(a.y - b.y) < 1e-2f && std::fabs(a.w - b.w) < 1e-2f &&
           std::fabs(a.h - b.h) < 1e-2f;
  }
};

TEST_F(ImageTest, LinearFillsCoverTheirShareFromTheOrigin) {
  struct Case {
    const char* what;
    EFillMethod method;
    int origin;
    float amount;
    Rect bounds;
  };
  const Case cases[] = {
      {"horizontal half from the left", EFillMethod::Horizontal, Image::kOriginLeft, 0.5f, {0, 0, 100, 100}},
      {"horizontal quarter from the right", EFillMethod::Horizontal, Image::kOriginRight, 0.25f, {150, 0, 50, 100}},
      {"vertical 0.3 from the bottom", EFillMethod::Vertical, Image::kOriginBottom, 0.3f, {0, 0, 200, 30}},
      {"vertical 0.6 from the top", EFillMethod::Vertical, Image::kOriginTop, 0.6f, {0, 40, 200, 60}},
      {"full", EFillMethod::Horizontal, Image::kOriginLeft, 1.f, {0, 0, 200, 100}},
  };
  Image* img = Img();
  for (const Case& c : cases) {
    img->SetFillMethod(c.method);
    img->SetFillOrigin(c.origin);
    img->SetFillAmount(c.amount);
    const UiMesh m = Mesh(img);
    EXPECT_NEAR(m.Area(), 200 * 100 * c.amount, 0.5f) << c.what;
    EXPECT_TRUE(Same(m.Bounds(), c.bounds)) << c.what;
  }
  img->SetFillAmount(0);
  EXPECT_TRUE(Mesh(img).Empty());
}

TEST_F(ImageTest, RadialFillSweepsItsShareOfTheArea) {
  Image* img = Img();
  img->SetFillMethod(EFillMethod::Radial360);
  // The edge turns evenly with the amount, so the covered share equals the amount at every eighth
  // (the sweep passes a corner or an edge midpoint there).
  for (float amount : {0.125f, 0.25f, 0.375f, 0.5f, 0.75f, 0.875f}) {
    img->SetFillAmount(amount);
    EXPECT_NEAR(Mesh(img).Area(), 200 * 100 * amount, 1.f) << amount;
  }
  // 0.1 from the top, clockwise: the edge leaves the centre 36° right of straight up and meets the
  // top edge at x = 0.5 + 0.5·tan 36° of the width.
  img->SetFillOrigin(Image::kOrigin360Top);
  img->SetFillAmount(0.1f);
  const UiMesh tenth = Mesh(img);
  const Vec2 edge = tenth.vertices().back().position;
  EXPECT_NEAR(edge.x, 100 + 100 * std::tan(36 * Mathf::Deg2Rad), 0.01f);
  EXPECT_NEAR(edge.y, 100, 0.01f);
  EXPECT_NEAR(tenth.Area(), 0.5f * 50 * 100 * std::tan(36 * Mathf::Deg2Rad), 0.5f);
  struct Case {
    const char* what;
    int origin;
    bool clockwise;
    Rect bounds;  // a quarter lies in one quadrant
  };
  const Case quarters[] = {
      {"from the top, clockwise: the top-right quadrant", Image::kOrigin360Top, true, {100, 50, 100, 50}},
      {"from the top, anticlockwise: the top-left quadrant", Image::kOrigin360Top, false, {0, 50, 100, 50}},
      {"from the bottom, clockwise: the bottom-left quadrant", Image::kOrigin360Bottom, true, {0, 0, 100, 50}},
      {"from the right, clockwise: the bottom-right quadrant", Image::kOrigin360Right, true, {100, 0, 100, 50}},
      {"from the left, anticlockwise: the bottom-left quadrant", Image::kOrigin360Left, false, {0, 0, 100, 50}},
  };
  img->SetFillAmount(0.25f);
  for (const Case& c : quarters) {
    img->SetFillOrigin(c.origin);
    img->SetFillClockwise(c.clockwise);
    const UiMesh m = Mesh(img);
    EXPECT_NEAR(m.Area(), 5000, 1.f) << c.what;
    EXPECT_TRUE(Same(m.Bounds(), c.bounds)) << c.what;
  }
}

TEST_F(ImageTest, SlicedKeepsBordersAndPreserveAspectFitsTheSprite) {
  auto tex = Texture::Solid(40, 20, Color::White());
  Sprite s;
  s.texture = tex.get();
  s.rect = {0, 0, 40, 20};
  s.border = {10, 5, 10, 5};
  Image* img = Img();
  img->SetSprite(&s);
  img->SetType(EImageType::Sliced);
  UiMesh m = Mesh(img);
  EXPECT_EQ(m.triangleCount(), 18);  // nine cells
  // The bottom-left cell keeps the border's size: 10 x 5 canvas units at 100 pixels per unit.
  const auto& v = m.vertices();
  EXPECT_EQ(v[0].position, (Vec2{0, 0}));
  EXPECT_EQ(v[2].position, (Vec2{10, 5}));
  EXPECT_NEAR(m.Area(), 200 * 100, 0.5f);
  img->SetFillCenter(false);
  EXPECT_NEAR(Mesh(img).Area(), 200 * 100 - 180 * 90, 0.5f);

  img->SetType(EImageType::Simple);
  img->SetPreserveAspect(true);
  s.rect = {0, 0, 20, 20};  // square sprite in a 200 x 100 rectangle: 100 x 100, placed by the pivot (left)
  EXPECT_TRUE(Same(Mesh(img).Bounds(), {0, 0, 100, 100}));
  img->SetNativeSize();
  EXPECT_EQ(img->rectTransform()->sizeDelta(), (Vec2{20, 20}));
}

}  // namespace
}  // namespace eng::test
