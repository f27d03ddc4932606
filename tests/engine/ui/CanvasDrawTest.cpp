// Drawing through a software renderer on a 540 x 960 surface (no display): what reaches the pixels.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <tuple>

#include "engine/render/Renderer2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng::test {
namespace {

// The surface shows the 1242 x 2208 canvas at the same scale on both axes (1242 / 540 = 2208 / 960
// = 2.3), so one pixel spans 2.3 canvas units.
constexpr int kW = 540, kH = 960;
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

class CanvasDrawTest : public UiTest {
 protected:
  CanvasDrawTest() {
    // RGBA32 fixes the byte order in memory, red first on any machine, which lets At() read the
    // channels as p[0] to p[3].
    surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    sdl = SDL_CreateSoftwareRenderer(surface);
    renderer = std::make_unique<Renderer2D>(sdl);
    Renderer2D::SetCurrent(renderer.get());
  }
  ~CanvasDrawTest() override {
    // Goes in reverse order of creation: the Renderer2D must stop being current before it dies, it
    // uses the SDL renderer, and that one draws into the surface.
    Renderer2D::SetCurrent(nullptr);
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  // One frame drawn into the surface.
  void Draw() {
    // Frames() draws through the current renderer, so it has to run between BeginFrame and
    // EndFrame. Pixels nothing covers stay black, which the tests read as "not drawn".
    renderer->BeginFrame(Color::Black());
    renderer->SetViewport({0, 0, static_cast<float>(kW), static_cast<float>(kH)});
    Frames();
    renderer->EndFrame();
    // SDL queues its render commands; without the flush At() could read surface memory that the
    // frame has not reached yet.
    SDL_RenderFlush(sdl);
  }
  // The pixel at a canvas point.
  SDL_Color At(Vec2 canvasPoint) const {
    // Canvas y runs upwards while surface rows run downwards, hence the flip: {300, 500} gives
    // column 130 and row 960 - 1 - 217 = 742. Nothing checks bounds, so points must stay within 0
    // <= x < 1242 and 0 <= y < 2208.
    const int x = static_cast<int>(canvasPoint.x * kW / 1242.f);
    const int y = kH - 1 - static_cast<int>(canvasPoint.y * kH / 2208.f);
    const auto* p = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  // The tolerance applies per channel and absorbs rounding in blending; alpha is not compared.
  static bool Is(SDL_Color c, int r, int g, int b, int tol = 3) {
    return std::abs(c.r - r) <= tol && std::abs(c.g - g) <= tol && std::abs(c.b - b) <= tol;
  }
  Image* Solid(const std::string& name, Rect r, Color c, RectTransform* parent = nullptr) {
    Image* img = Box(name, r, parent)->gameObject()->GetComponent<Image>();
    img->SetColor(c);
    return img;
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<Renderer2D> renderer;
};

TEST_F(CanvasDrawTest, ImagesLandOnTheirCanvasRectangle) {
  Solid("red", {0, 0, 621, 1104}, kRed);  // the lower-left quarter of the view
  Draw();
  // One probe inside, one to the right and one above: a picture flipped vertically would fail the
  // first and the last.
  EXPECT_TRUE(Is(At({300, 500}), 255, 0, 0));
  EXPECT_TRUE(Is(At({900, 500}), 0, 0, 0));
  EXPECT_TRUE(Is(At({300, 1600}), 0, 0, 0));
  EXPECT_EQ(UiSystem::Get().lastDrawnCount(), 1);
}

TEST_F(CanvasDrawTest, GroupAlphaFadesAndMasksClip) {
  Image* img = Solid("red", {100, 100, 400, 400}, kRed);
  auto* group = img->gameObject()->AddComponent<CanvasGroup>();
  group->SetAlpha(0);
  Draw();
  EXPECT_TRUE(Is(At({300, 300}), 0, 0, 0)) << "alpha 0 draws nothing";
  group->SetAlpha(0.5f);
  Draw();
  EXPECT_TRUE(Is(At({300, 300}), 128, 0, 0, 4)) << "half faded";

  RectTransform* view = Box("view", {700, 100, 200, 200});
  // The mask's own image is made transparent so that it cannot colour the pixels probed below.
  view->gameObject()->GetComponent<Image>()->SetColor(Color::Clear());
  view->gameObject()->AddComponent<RectMask2D>();
  // The row's rectangle is relative to the view, so it spans x 600 to 1000 and y 200 to 400 on the
  // canvas; the mask leaves x 700 to 900 and y 200 to 300.
  Solid("row", {-100, 100, 400, 200}, kGreen, view);  // reaches past the view on three sides
  Draw();
  EXPECT_TRUE(Is(At({800, 250}), 0, 255, 0)) << "inside the mask";
  EXPECT_TRUE(Is(At({800, 350}), 0, 0, 0)) << "above the mask";
  EXPECT_TRUE(Is(At({650, 250}), 0, 0, 0)) << "left of the mask";
}

TEST_F(CanvasDrawTest, HigherSortingOrderDrawsOnTop) {
  // The upper canvas is created first, so a renderer that went by creation order would show red in
  // the first check.
  Canvas* over = NewCanvas("over", 1);
  Canvas* under = NewCanvas("under", 0);
  Solid("green", {100, 100, 400, 400}, kGreen, over->rectTransform());
  Solid("red", {100, 100, 400, 400}, kRed, under->rectTransform());
  Draw();
  EXPECT_TRUE(Is(At({300, 300}), 0, 255, 0));
  over->SetSortingOrder(-1);
  Draw();
  EXPECT_TRUE(Is(At({300, 300}), 255, 0, 0));
}

TEST_F(CanvasDrawTest, TextShowsItsGlyphsAndOutline) {
  // Blue keeps glyphs and outline apart from the cleared background: with the whole view covered,
  // black can come only from the outline.
  Solid("backdrop", {0, 0, 1242, 2208}, {0, 0, 1, 1});
  RectTransform* rt = Box("label", {100, 1000, 1000, 400});
  rt->gameObject()->GetComponent<Image>()->SetEnabled(false);
  Text* t = rt->gameObject()->AddComponent<Text>();
  t->SetText("888");
  t->SetFontSize(300);
  t->SetAlignment(ETextAnchor::MiddleCenter);
  // Samples the label's rectangle every 4 canvas units, about 1.7 pixels, which makes 250 x 100
  // probes. Blue-white mixtures at the glyph edges mostly fall outside the tolerance of 40 and
  // count as neither colour.
  const auto count = [&](int r, int g, int b) {
    int n = 0;
    for (float y = 1000; y < 1400; y += 4)
      for (float x = 100; x < 1100; x += 4) n += Is(At({x, y}), r, g, b, 40) ? 1 : 0;
    return n;
  };
  Draw();
  EXPECT_GT(count(255, 255, 255), 500) << "white glyphs";
  EXPECT_EQ(count(0, 0, 0), 0);
  t->SetOutline(true);
  t->SetOutlineWidth(8);
  Draw();
  EXPECT_GT(count(0, 0, 0), 100) << "a dark outline around them";
}

TEST_F(CanvasDrawTest, PiecesThatMeetBetweenPixelsLeaveNoSeam) {
  // Three pieces side by side and three stacked, meeting at canvas edges that fall between pixels
  // (as the pieces of a sliced panel do at most scales); nothing of the black under them shows.
  for (float edge : {301.3f, 333.7f, 517.1f}) {
    // An edge at 333.7 lands at 333.7 / 2.3 = 145.09 pixels, inside column 145, which two
    // neighbouring pieces then have to share without a gap.
    SCOPED_TRACE("edge at " + std::to_string(edge));
    const Image* pieces[] = {
        Solid("left", {100, 1200, edge - 100, 400}, kRed),  Solid("middle", {edge, 1200, 200, 400}, kRed),
        Solid("right", {edge + 200, 1200, 300, 400}, kRed), Solid("low", {700, 100, 400, edge - 100}, kGreen),
        Solid("high", {700, edge, 400, 200}, kGreen),       Solid("top", {700, edge + 200, 400, 300}, kGreen)};
    Draw();
    int black = 0;
    // Half a canvas unit is about a fifth of a pixel, so the scan skips no column. It stays 10
    // units inside the outer ends, where black would be legitimate.
    for (float x = 110; x < edge + 490; x += 0.5f) black += Is(At({x, 1400}), 0, 0, 0) ? 1 : 0;
    for (float y = 110; y < edge + 490; y += 0.5f) black += Is(At({900, y}), 0, 0, 0) ? 1 : 0;
    EXPECT_EQ(black, 0);
    // Pieces left over from this edge would lie under the next set and hide its seams.
    for (const Image* piece : pieces) Destroy(piece->gameObject());
    Frames();
  }
}

TEST_F(CanvasDrawTest, AStretchedImageShowsWholeTexelsAsItsTurnedNeighboursDo) {
  // SDL's software renderer fills triangles (a turned image) by nearest texel; an upright image must
  // look the same way, not filtered into colours between its texels.
  const std::uint8_t px[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  auto page = Texture::FromPixels(2, 2, px, "four-texels");
  Sprite sprite;
  sprite.texture = page.get();
  sprite.rect = {0, 0, 2, 2};
  // A white tint leaves the texel colours as they are, which the exact comparison at the end
  // relies on.
  Image* img = Solid("checker", {100, 100, 1000, 1800}, Color::White());
  img->SetSprite(&sprite);
  img->SetPreserveAspect(false);
  Draw();
  std::set<std::tuple<int, int, int>> seen;
  for (float y = 120; y < 1880; y += 7)
    for (float x = 120; x < 1080; x += 7) {
      const SDL_Color c = At({x, y});
      seen.insert({c.r, c.g, c.b});
    }
  const std::set<std::tuple<int, int, int>> texels = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
  // Equality works both ways: a single blended colour fails it, and so does a texel that never
  // shows.
  EXPECT_EQ(seen, texels);
}

TEST_F(CanvasDrawTest, AnInvisibleChangeIsNoNewFrame) {
  Solid("shown", {100, 100, 400, 400}, kRed);
  Image* hitArea = Solid("hit area", {0, 0, 1242, 2208}, Color::Clear());
  Draw();
  renderer->MarkFrameShown();
  hitArea->rectTransform()->SetAnchoredPosition({30, 40});
  Draw();
  EXPECT_FALSE(renderer->FrameDiffersFromShown()) << "only a fully transparent image moved";
  // The shown frame is not marked again, so this change too is compared with the first drawing.
  hitArea->SetColor({1, 1, 1, 0.2f});
  Draw();
  EXPECT_TRUE(renderer->FrameDiffersFromShown()) << "now it shows";
}

}  // namespace
}  // namespace eng::test
