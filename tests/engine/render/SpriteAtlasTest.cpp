// The atlas index: parsing, lazy pages, unknown names, broken files, and drawing from a page.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::test {
namespace {

namespace fs = std::filesystem;

// A 4 x 4 page in quadrants: red top-left, green top-right, blue bottom-left, white bottom-right.
void WritePage(const fs::path& file) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      // Rows are addressed through pitch, which may exceed 4 * width. RGBA32 fixes the byte order
      // as r, g, b, a on any platform.
      auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      const bool top = y < 2, left = x < 2;
      // White needs all three channels, so the bottom-right quadrant appears in each condition.
      // For x = 3, y = 0 only the second one holds, which gives green.
      p[0] = (top && left) || (!top && !left) ? 255 : 0;
      p[1] = (top && !left) || (!top && !left) ? 255 : 0;
      p[2] = (!top && left) || (!top && !left) ? 255 : 0;
      p[3] = 255;
    }
  ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

// Gives each test its own temporary asset folder with one valid page but no index, which the test
// writes itself, and counts the log lines of every level. Tests set lines back to 0 just before
// the step whose messages they count.
class AtlasIndex : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // The random suffix keeps runs that share the temp folder from using each other's files.
    dir = fs::temp_directory_path() / ("sf_atlas_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir / "atlas");
    WritePage(dir / "atlas" / "tiny_0.png");
    lines = 0;
    token = Log::OnLine().Subscribe([this](ELogLevel, const std::string& text) {
      ++lines;
      last = text;
    });
  }
  void TearDown() override {
    // The subscriber captures this, so it is removed before the fixture goes away. The base
    // TearDown comes last because it destroys the renderer and the engine state.
    Log::OnLine().Unsubscribe(token);
    fs::remove_all(dir);
    RenderTest::TearDown();
  }
  // The temporary stream closes at the end of the statement, so the index is complete on disk
  // before an atlas reads it.
  void WriteIndex(const std::string& json) { std::ofstream(dir / "atlas" / "index.json") << json; }

  fs::path dir;
  int lines = 0;
  std::string last;
  Event<ELogLevel, const std::string&>::Token token{};
};

// Rects count pixels from the page's top-left corner, y down. The two broken entries name page 3
// of a one-page list and give a width as text; they must not cost the two good ones.
constexpr const char* kIndex = R"({"pixelsPerUnit":4,"pages":["tiny_0.png"],"sprites":{
  "green":{"page":0,"x":2,"y":0,"w":2,"h":2,"pivot":[0.5,0]},
  "blue":{"page":0,"x":0,"y":2,"w":2,"h":2,"pivot":[0,0],"border":[1,0,1,0]},
  "broken_page":{"page":3,"x":0,"y":0,"w":1,"h":1,"pivot":[0,0]},
  "broken_rect":{"page":0,"x":0,"y":0,"w":"wide","h":1}}})";

TEST_F(AtlasIndex, ReadsSpritesAndSkipsBrokenEntries) {
  WriteIndex(kIndex);
  SpriteAtlas atlas;
  atlas.SetAssetDir(dir);
  // No Load call is needed: the first Get reads the index.
  const Sprite* g = atlas.Get("green");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->rect, (Rect{2, 0, 2, 2}));
  EXPECT_EQ(g->pivot, (Vec2{0.5f, 0}));
  EXPECT_FLOAT_EQ(g->pixelsPerUnit, 4);
  EXPECT_TRUE(g->border.IsZero());
  EXPECT_EQ(g->WorldSize(), (Vec2{0.5f, 0.5f}));
  const Sprite* b = atlas.Get("blue");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->border, (SpriteBorder{1, 0, 1, 0}));
  // Sprites on the same page share one texture object, so a page is not held once per sprite.
  EXPECT_EQ(b->texture, g->texture);
  EXPECT_FALSE(atlas.Has("broken_page"));
  EXPECT_FALSE(atlas.Has("broken_rect"));
  EXPECT_EQ(atlas.Names().size(), 2u);
}

TEST_F(AtlasIndex, PagesLoadOnFirstUseAndUvsPointIntoThem) {
  WriteIndex(kIndex);
  SpriteAtlas atlas;
  atlas.SetAssetDir(dir);
  const Sprite* g = atlas.Get("green");
  ASSERT_NE(g, nullptr);
  EXPECT_FALSE(g->texture->IsLoaded()) << "reading the index does not read the pages";
  Vec2 uv[4];
  g->UVs(uv);  // needs the page size
  EXPECT_TRUE(g->texture->IsLoaded());
  EXPECT_EQ(uv[0], (Vec2{0.5f, 0.5f}));  // bottom-left of the top-right quadrant
  // The rect's right edge is (2 + 2) / 4 = 1 and its top is 0 / 4 = 0: v runs down, as in the
  // picture.
  EXPECT_EQ(uv[2], (Vec2{1, 0}));
}

TEST_F(AtlasIndex, WithPageSizesAPageIsReadOnlyToDrawAndItsPixelsGoOnceUploaded) {
  WriteIndex(R"({"pixelsPerUnit":4,"pages":["tiny_0.png"],"pageSizes":[[4,4]],"sprites":{
    "green":{"page":0,"x":2,"y":0,"w":2,"h":2,"pivot":[0.5,0]}}})");
  SpriteAtlas atlas;
  atlas.SetAssetDir(dir);
  const Sprite* g = atlas.Get("green");
  ASSERT_NE(g, nullptr);
  Vec2 uv[4];
  // Same call as in the test above, but pageSizes now supplies the 4 x 4 divisor, so the file
  // stays unread.
  g->UVs(uv);
  EXPECT_EQ(uv[2], (Vec2{1, 0}));
  EXPECT_FALSE(g->texture->IsLoaded()) << "the index's size is enough to place the sprite";
  SpriteRenderer* sprite = MakeSprite("g", g, {-2, 0, 0});
  RenderFrame();
  EXPECT_TRUE(PixelAtWorld(-2, 0.25f).Near({0, 255, 0, 255})) << PixelAtWorld(-2, 0.25f);
  EXPECT_FALSE(g->texture->IsLoaded()) << "drawn from the GPU copy; the decoded page is freed";
  // The flash's white veil is the silhouette, which needs the pixels again: the page is read back,
  // drawn, and let go once more. The green picks up the veil's white in red and blue.
  sprite->material()->SetFloat(Material::kFlashAmount, 1);
  RenderFrame();
  const Rgba flashed = PixelAtWorld(-2, 0.25f);
  EXPECT_TRUE(flashed.g > 240 && flashed.r > 60 && flashed.b > 60) << flashed;
  EXPECT_FALSE(g->texture->IsLoaded());
  EXPECT_EQ(g->texture->width(), 4);
  // Whoever asks for the surface reads pixels: from then on they stay.
  ASSERT_NE(g->texture->surface(), nullptr);
  RenderFrame();
  EXPECT_TRUE(g->texture->IsLoaded());
}

TEST_F(AtlasIndex, BigPagesGoToTheGpuAtHalfDetailInSmallViews) {
  // 1030 x 2: opaque red pixels beside transparent ones, so a half pixel is red, half covered.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1030, 2, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 1030; ++x) {
      auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = x % 2 ? 0 : 255;
      p[1] = p[2] = 0;
      p[3] = x % 2 ? 0 : 255;
    }
  ASSERT_EQ(IMG_SavePNG(s, (dir / "atlas" / "wide.png").c_str()), 0);
  SDL_FreeSurface(s);
  auto page = Texture::FromFile((dir / "atlas" / "wide.png").string(), 1030, 2);
  auto small = Texture::FromFile((dir / "atlas" / "tiny_0.png").string());
  SDL_Renderer* r = Renderer2D::Current()->target();
  // GetSdlTexture makes the GPU copy on demand, so measuring a texture is also what uploads it, at
  // the detail set at that moment.
  auto gpuSize = [&](const Texture& t) {
    int w = 0, h = 0;
    SDL_QueryTexture(t.GetSdlTexture(r), nullptr, nullptr, &w, &h);
    return std::pair{w, h};
  };
  Texture::SetDetailForView(960);
  EXPECT_EQ(gpuSize(*page), (std::pair{515, 1}));
  EXPECT_EQ(gpuSize(*small), (std::pair{4, 4})) << "small textures keep every pixel";
  EXPECT_EQ(page->width(), 1030) << "sizes, and so UVs, are those of the full picture";
  SDL_Texture* t = page->GetSdlTexture(r);
  // Without blending the copy writes the texel's own colour and alpha to the target, and nearest
  // sampling keeps neighbours out, so the pixel read back is the texel itself.
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  const SDL_Rect texel{0, 0, 1, 1};
  SDL_RenderCopy(r, t, &texel, &texel);
  std::uint8_t px[4] = {};
  SDL_RenderReadPixels(r, &texel, SDL_PIXELFORMAT_RGBA32, px, 4);
  // Averaging red 255 with the clear pixel's 0 would give 128. Weighted by alpha it is (255 * 255
  // + 0 * 0) / 255 = 255, while alpha itself averages to about 128.
  EXPECT_EQ(px[0], 255) << "colour weighted by coverage: no dark fringe from the clear pixels";
  EXPECT_NEAR(px[3], 128, 1);
  // The half-size copy has to go first, so that the next request makes a new one for the new view
  // height.
  page->ReleaseGpu();
  Texture::SetDetailForView(1920);  // a taller view: made again at full detail
  EXPECT_EQ(gpuSize(*page), (std::pair{1030, 2}));
  page.reset();
  small.reset();
}

TEST_F(AtlasIndex, DrawsTheRightPartOfThePage) {
  WriteIndex(kIndex);
  SpriteAtlas atlas;
  atlas.SetAssetDir(dir);
  // 2 px at 4 ppu = half a unit = 5 view pixels; pivot at the bottom middle of the green quadrant.
  MakeSprite("g", atlas.Get("green"), {-2, 0, 0});
  // The blue pivot is the sprite's bottom-left corner, so it covers x 2 .. 2.5 and y 0 .. 0.5, and
  // (2.25, 0.25) is its middle.
  MakeSprite("b", atlas.Get("blue"), {2, 0, 0});
  RenderFrame();
  EXPECT_TRUE(PixelAtWorld(-2, 0.25f).Near({0, 255, 0, 255})) << PixelAtWorld(-2, 0.25f);
  EXPECT_TRUE(PixelAtWorld(-2, -0.25f).Near({0, 0, 0, 255})) << "pivot at the bottom: nothing below";
  EXPECT_TRUE(PixelAtWorld(2.25f, 0.25f).Near({0, 0, 255, 255})) << PixelAtWorld(2.25f, 0.25f);
}

TEST_F(AtlasIndex, UnknownNamesLogOnceAndCodeMadeSpritesJoinIn) {
  WriteIndex(kIndex);
  SpriteAtlas atlas;
  atlas.SetAssetDir(dir);
  // Loading up front keeps messages from reading the index out of the count, which should cover
  // just the two failed lookups.
  atlas.Load();
  lines = 0;
  EXPECT_EQ(atlas.Get("nope"), nullptr);
  EXPECT_EQ(atlas.Get("nope"), nullptr);
  EXPECT_EQ(lines, 1);
  EXPECT_NE(last.find("nope"), std::string::npos);
  // The name was already reported as unknown; that earlier miss must not hide a sprite added
  // later.
  const Sprite* made = atlas.CreateSolidSprite("nope", 8, 8, Color(1, 0, 1));
  EXPECT_EQ(atlas.Get("nope"), made);
  // Re-adding a name updates the sprite in place: earlier pointers see the new picture.
  const Sprite* again = atlas.CreateSolidSprite("nope", 16, 4, Color(1, 1, 0));
  EXPECT_EQ(again, made);
  EXPECT_EQ(made->rect.w, 16);
  // Another asset folder forgets the index's sprites but keeps code-made ones.
  atlas.SetAssetDir(dir / "elsewhere");
  EXPECT_FALSE(atlas.Has("green"));
  EXPECT_TRUE(atlas.Has("nope"));
}

TEST_F(AtlasIndex, MissingOrBrokenIndexFailsLoudly) {
  struct Case {
    const char* name;
    const char* json;  // nullptr: no file
  };
  const Case cases[] = {
      {"missing", nullptr},
      {"not json", "{\"pages\":["},
      {"wrong shape", R"({"pages":"tiny_0.png","sprites":{}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the previous case's index. On the first pass there is none, which fs::remove reports
    // by returning false, not by throwing.
    fs::remove(dir / "atlas" / "index.json");
    if (c.json) WriteIndex(c.json);
    SpriteAtlas atlas;
    atlas.SetAssetDir(dir);
    lines = 0;
    EXPECT_FALSE(atlas.Load());
    EXPECT_GE(lines, 1);
    EXPECT_NE(last.find("index.json"), std::string::npos) << last;
    // After a failed load, a lookup still returns null.
    EXPECT_EQ(atlas.Get("green"), nullptr);
  }
}

TEST_F(AtlasIndex, AMissingPageImageDrawsNothingAndSaysSo) {
  WriteIndex(R"({"pages":["gone.png"],"sprites":{"x":{"page":0,"x":0,"y":0,"w":2,"h":2,"pivot":[0.5,0.5]}}})");
  SpriteAtlas atlas;
  atlas.SetAssetDir(dir);
  MakeSprite("x", atlas.Get("x"));
  // The lookup comes before the reset, so the count covers drawing alone: that is when the page
  // file is first needed and found missing.
  lines = 0;
  RenderFrame();
  EXPECT_TRUE(PixelAtWorld(0, 0).Near({0, 0, 0, 255}));
  EXPECT_EQ(lines, 1);
  RenderFrame();
  EXPECT_EQ(lines, 1) << "reported once, not every frame";
}

}  // namespace
}  // namespace eng::test
