// A sprite turned, mirrored, flipped and tinted, drawn by the software renderer as a quad and as the
// same two raw triangles: the quad must look as the triangles do (same place, same texels, same
// tint), whichever way SDL is asked to draw it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Renderer2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace eng::test::turned {

constexpr int kW = 540, kH = 960;
constexpr int kPageW = 64, kPageH = 48;
constexpr Rect kSpriteRect{8, 4, 40, 32};  // texels on the page; the rest of the page is magenta

struct Case {
  const char* name;
  float degrees;
  bool mirrored;  // the quad's corners run right to left
  bool flipped;   // the picture's texture coordinates run bottom to top
  Color color;
  Vec2 centre;  // view px, y up
};
constexpr Case kCases[] = {
    {"turned 30 degrees", 30, false, false, Color::White(), {270, 480}},
    {"turned -100 degrees", -100, false, false, Color::White(), {270, 480}},
    {"mirrored and turned 45", 45, true, false, Color::White(), {270, 480}},
    {"upside down and turned 160", 160, false, true, Color::White(), {270, 480}},
    {"tinted half transparent, turned 70", 70, false, false, {1, 0.5f, 0.25f, 0.5f}, {270, 480}},
    {"turned 20 over the lower-left corner", 20, false, false, Color::White(), {30, 40}},
};

std::unique_ptr<Texture> MakePage() {
  std::vector<std::uint8_t> px(static_cast<std::size_t>(kPageW) * kPageH * 4);
  for (int y = 0; y < kPageH; ++y)
    for (int x = 0; x < kPageW; ++x) {
      std::uint8_t* t = &px[(static_cast<std::size_t>(y) * kPageW + static_cast<std::size_t>(x)) * 4];
      const bool inside = x >= kSpriteRect.x && x < kSpriteRect.x + kSpriteRect.w && y >= kSpriteRect.y &&
                          y < kSpriteRect.y + kSpriteRect.h;
      // Every texel its own colour, and no symmetry: a wrong turn or flip shows.
      t[0] = inside ? static_cast<std::uint8_t>(x * 5) : 255;
      t[1] = inside ? static_cast<std::uint8_t>(y * 7) : 0;
      t[2] = inside ? static_cast<std::uint8_t>((x + y) % 2 ? 220 : 60) : 255;
      t[3] = 255;
    }
  return Texture::FromPixels(kPageW, kPageH, px.data(), "turned-test-page");
}

// Draws the case into a fresh target, as a quad or as raw triangles; returns its pixels row by row.
std::vector<std::uint8_t> Draw(const Sprite& sprite, const Case& c, bool asQuad) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  {
    Renderer2D renderer(sdl);
    renderer.BeginFrame(Color::Black());
    renderer.SetViewport({0, 0, kW, kH});
    // 150 x 100 px: the sprite's 40 x 32 texels stretched, turned about the centre.
    const float a = c.degrees * 3.14159265f / 180.f, cs = std::cos(a), sn = std::sin(a);
    const float sx = c.mirrored ? -1.f : 1.f;
    const auto at = [&](float x, float y) { return Vec2{c.centre.x + x * cs - y * sn, c.centre.y + x * sn + y * cs}; };
    const Vec2 corners[4] = {at(-75 * sx, -50), at(75 * sx, -50), at(75 * sx, 50), at(-75 * sx, 50)};
    Vec2 uv[4];
    sprite.UVs(uv);
    if (c.flipped) {
      std::swap(uv[0], uv[3]);
      std::swap(uv[1], uv[2]);
    }
    if (asQuad) {
      renderer.DrawQuad(sprite.texture, corners, uv, c.color);
    } else {
      const SDL_Color col{
          static_cast<Uint8>(std::lround(c.color.r * 255)), static_cast<Uint8>(std::lround(c.color.g * 255)),
          static_cast<Uint8>(std::lround(c.color.b * 255)), static_cast<Uint8>(std::lround(c.color.a * 255))};
      SDL_Vertex v[6];
      const int order[6] = {0, 1, 2, 0, 2, 3};
      for (int k = 0; k < 6; ++k)
        v[k] = {{corners[order[k]].x, corners[order[k]].y}, col, {uv[order[k]].x, uv[order[k]].y}};
      renderer.DrawGeometry(sprite.texture, v, 6, nullptr, 0);
    }
    renderer.EndFrame();
    SDL_RenderFlush(sdl);
  }
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < kH; ++y) {
    const auto* row =
        static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    pixels.insert(pixels.end(), row, row + kW * 4);
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
  return pixels;
}

TEST(TurnedPicture, LooksAsItsTrianglesDoEveryWayItIsTurned) {
  auto page = MakePage();
  Sprite sprite;
  sprite.texture = page.get();
  sprite.rect = kSpriteRect;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::uint8_t> quad = Draw(sprite, c, true), triangles = Draw(sprite, c, false);
    // A pixel of the quad matches when the triangles show its colour there or up to two pixels away:
    // the two ways of drawing may put a texel edge (3.75 px apart here) a pixel or two apart.
    const auto near = [&](int x, int y) {
      const std::uint8_t* p = &quad[(static_cast<std::size_t>(y) * kW + x) * 4];
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
          const int nx = std::clamp(x + dx, 0, kW - 1), ny = std::clamp(y + dy, 0, kH - 1);
          const std::uint8_t* q = &triangles[(static_cast<std::size_t>(ny) * kW + nx) * 4];
          if (std::abs(p[0] - q[0]) <= 8 && std::abs(p[1] - q[1]) <= 8 && std::abs(p[2] - q[2]) <= 8) return true;
        }
      return false;
    };
    int drawn = 0, differ = 0, magenta = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const std::uint8_t* p = &quad[(static_cast<std::size_t>(y) * kW + x) * 4];
        drawn += p[0] || p[1] || p[2] ? 1 : 0;
        differ += near(x, y) ? 0 : 1;
        magenta += p[0] > 250 && p[1] < 5 && p[2] > 250 ? 1 : 0;
      }
    const bool whole = c.centre.x > 100;  // else about a quarter of it lies in view
    EXPECT_GT(drawn, whole ? 14000 : 2500) << "the picture's pixels (150 x 100 when whole)";
    EXPECT_LT(differ, 100) << "pixels unlike the same triangles' (of 15000)";
    EXPECT_EQ(magenta, 0) << "texels from outside the sprite";
  }
}

}  // namespace eng::test::turned
