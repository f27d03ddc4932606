// Small sprites far into a large page, stretched over the whole view, drawn by the software renderer at
// several target sizes: as UI images (plain, radially filled, clipped by a mask), as world quads (plain,
// mirrored, rotated, reaching far past the view) and as raw triangles. Every pixel must show the
// sprite's own texels and nothing else of the page, and a patterned sprite must look as it does when
// it sits where nothing needs cutting.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Renderer2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng::test {
namespace {

// A page as large as the game's UI atlas; every texel that belongs to no sprite is magenta.
constexpr int kPageW = 2048, kPageH = 1956;
constexpr SDL_Color kSpriteTexel{40, 200, 90, 255};

struct Placement {
  const char* name;
  Rect rect;  // texels on the page, y down
};
// Edge and far-in sprites: the top-left corner (near enough to the page's origin that nothing is ever
// cut), the last column (where the UI's white sprite sits), the bottom-right corner, the bottom-left
// corner and a larger sprite deep into the page.
constexpr Placement kPlacements[] = {
    {"top-left corner", {0, 0, 8, 8}},           {"right edge", {2040, 1210, 8, 8}},
    {"bottom-right corner", {2040, 1948, 8, 8}}, {"bottom-left corner", {0, 1948, 8, 8}},
    {"deep inside", {1500, 1500, 64, 64}},
};

struct TargetSize {
  int w, h;
};
constexpr TargetSize kSizes[] = {{540, 960}, {541, 961}, {720, 1280}, {1080, 1920}};

enum class EWay { UiImage, RadialImage, MaskedImage, WorldQuad, MirroredQuad, RotatedQuad, HugeQuad, Triangles };
struct Way {
  EWay way;
  const char* name;
};
constexpr Way kWays[] = {
    {EWay::UiImage, "UI image stretched over the canvas"},
    {EWay::RadialImage, "UI image radially filled over the canvas"},
    {EWay::MaskedImage, "UI image three canvases wide in a mask over the canvas"},
    {EWay::WorldQuad, "quad over the view"},
    {EWay::MirroredQuad, "mirrored quad over the view"},
    {EWay::RotatedQuad, "rotated quad larger than the view"},
    {EWay::HugeQuad, "quad reaching far past every edge"},
    {EWay::Triangles, "raw triangles over the view"},
};

// A page of magenta with every placement painted by texel(x, y) (RGBA, x and y within the sprite).
template <typename Paint>
std::unique_ptr<Texture> MakePage(Paint texel) {
  std::vector<std::uint8_t> px(static_cast<std::size_t>(kPageW) * kPageH * 4);
  for (std::size_t i = 0; i < px.size(); i += 4) {
    px[i] = 255;
    px[i + 1] = 0;
    px[i + 2] = 255;
    px[i + 3] = 255;
  }
  for (const Placement& p : kPlacements)
    for (int y = 0; y < static_cast<int>(p.rect.h); ++y)
      for (int x = 0; x < static_cast<int>(p.rect.w); ++x) {
        const SDL_Color c = texel(x, y);
        std::uint8_t* t =
            &px[(static_cast<std::size_t>(p.rect.y + y) * kPageW + static_cast<std::size_t>(p.rect.x + x)) * 4];
        t[0] = c.r;
        t[1] = c.g;
        t[2] = c.b;
        t[3] = c.a;
      }
  return Texture::FromPixels(kPageW, kPageH, px.data(), "stretch-test-page");
}

class StretchedSprite : public UiTest {
 protected:
  StretchedSprite() {
    images[EWay::UiImage] = Stretched("Backdrop", canvas->rectTransform());
    images[EWay::RadialImage] = Stretched("Radial", canvas->rectTransform());
    images[EWay::RadialImage]->SetType(EImageType::Filled);
    images[EWay::RadialImage]->SetFillAmount(1);
    RectTransform* view = Stretched("View", canvas->rectTransform())->rectTransform();
    view->gameObject()->GetComponent<Image>()->SetEnabled(false);
    view->gameObject()->AddComponent<RectMask2D>();
    images[EWay::MaskedImage] = Stretched("Masked", view, 1242);
  }

  // Draws the sprite one way into a fresh w x h target; returns the target's pixels, row by row.
  std::vector<std::uint8_t> Draw(const Sprite& sprite, EWay way, TargetSize size) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    std::vector<std::uint8_t> pixels;
    for (auto& [w, img] : images) img->SetSprite(&sprite);
    {
      Renderer2D renderer(sdl);
      Renderer2D::SetCurrent(&renderer);
      renderer.BeginFrame(Color::Black());
      const float w = static_cast<float>(size.w), h = static_cast<float>(size.h);
      renderer.SetViewport({0, 0, w, h});
      for (EWay w : {EWay::UiImage, EWay::RadialImage, EWay::MaskedImage}) images[w]->SetEnabled(way == w);
      Frames();  // draws the canvas: the image of this way, if any
      Vec2 uv[4];
      sprite.UVs(uv);
      const auto quad = [&](Vec2 bl, Vec2 br, Vec2 tr, Vec2 tl) {
        const Vec2 corners[4] = {bl, br, tr, tl};
        renderer.DrawQuad(sprite.texture, corners, uv, Color::White());
      };
      switch (way) {
        case EWay::UiImage:
        case EWay::RadialImage:
        case EWay::MaskedImage:
          break;
        case EWay::WorldQuad:
          quad({0, 0}, {w, 0}, {w, h}, {0, h});
          break;
        case EWay::MirroredQuad:
          quad({w, 0}, {0, 0}, {0, h}, {w, h});
          break;
        case EWay::RotatedQuad: {
          // Twice the view's diagonal on each side, turned by 10 degrees about the view's centre.
          const float c = std::cos(0.1745f), s = std::sin(0.1745f), r = std::hypot(w, h);
          const auto at = [&](float x, float y) { return Vec2{w / 2 + x * c - y * s, h / 2 + x * s + y * c}; };
          quad(at(-r, -r), at(r, -r), at(r, r), at(-r, r));
          break;
        }
        case EWay::HugeQuad:
          quad({-40 * w, -40 * h}, {41 * w, -40 * h}, {41 * w, 41 * h}, {-40 * w, 41 * h});
          break;
        case EWay::Triangles: {
          const SDL_Color white{255, 255, 255, 255};
          const SDL_Vertex v[6] = {{{0, 0}, white, {uv[0].x, uv[0].y}}, {{w, 0}, white, {uv[1].x, uv[1].y}},
                                   {{w, h}, white, {uv[2].x, uv[2].y}}, {{0, 0}, white, {uv[0].x, uv[0].y}},
                                   {{w, h}, white, {uv[2].x, uv[2].y}}, {{0, h}, white, {uv[3].x, uv[3].y}}};
          renderer.DrawGeometry(sprite.texture, v, 6, nullptr, 0);
          break;
        }
      }
      renderer.EndFrame();
      SDL_RenderFlush(sdl);
      for (int y = 0; y < size.h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        pixels.insert(pixels.end(), row, row + static_cast<std::ptrdiff_t>(size.w) * 4);
      }
      Renderer2D::SetCurrent(nullptr);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    return pixels;
  }
  static Sprite At(const Placement& p, Texture* page) {
    Sprite s;
    s.name = p.name;
    s.texture = page;
    s.rect = p.rect;
    return s;
  }

  // An image over the whole canvas (under `parent`, grown by `grow` canvas units on every side).
  Image* Stretched(const char* name, RectTransform* parent, float grow = 0) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({2 * grow, 2 * grow});
    Image* img = rt->gameObject()->AddComponent<Image>();
    img->SetPreserveAspect(false);
    return img;
  }

  std::map<EWay, Image*> images;
};

TEST_F(StretchedSprite, ShowsOnlyItsOwnTexelsAtEverySizeAndEveryWayOfDrawing) {
  auto page = MakePage([](int, int) { return kSpriteTexel; });
  for (const Placement& p : kPlacements) {
    const Sprite sprite = At(p, page.get());
    for (const TargetSize& size : kSizes)
      for (const Way& way : kWays) {
        SCOPED_TRACE(std::string(p.name) + " sprite, " + way.name + ", " + std::to_string(size.w) + "x" +
                     std::to_string(size.h));
        const std::vector<std::uint8_t> px = Draw(sprite, way.way, size);
        int wrong = 0;
        for (std::size_t i = 0; i < px.size(); i += 4)
          if (std::abs(px[i] - kSpriteTexel.r) > 2 || std::abs(px[i + 1] - kSpriteTexel.g) > 2 ||
              std::abs(px[i + 2] - kSpriteTexel.b) > 2)
            ++wrong;
        EXPECT_EQ(wrong, 0) << "pixels showing something other than the sprite";
      }
  }
}

TEST_F(StretchedSprite, LooksAsItDoesWhereNothingIsCut) {
  // A checkerboard with a colour ramp along each axis: every texel its own colour.
  auto page = MakePage([](int x, int y) {
    const bool on = (x + y) % 2 == 0;
    return SDL_Color{static_cast<Uint8>(on ? 250 : 10), static_cast<Uint8>(x * 30), static_cast<Uint8>(y * 30), 255};
  });
  const Sprite whole = At(kPlacements[0], page.get());  // the top-left corner, never cut
  for (const Placement& p : {kPlacements[1], kPlacements[2]}) {
    const Sprite cut = At(p, page.get());
    for (const TargetSize& size : kSizes)
      for (const Way& way : {kWays[0], kWays[5]}) {  // a UI image, a rotated quad
        SCOPED_TRACE(std::string(p.name) + " sprite, " + way.name + ", " + std::to_string(size.w) + "x" +
                     std::to_string(size.h));
        const std::vector<std::uint8_t> a = Draw(whole, way.way, size), b = Draw(cut, way.way, size);
        int differ = 0;
        for (std::size_t i = 0; i < a.size(); i += 4) differ += std::equal(&a[i], &a[i] + 4, &b[i]) ? 0 : 1;
        // Texel edges may move by a pixel where the pieces meet; nothing else may change.
        EXPECT_LT(differ, size.w * size.h / 50) << "pixels that differ from the sprite drawn whole";
      }
  }
}

}  // namespace
}  // namespace eng::test
