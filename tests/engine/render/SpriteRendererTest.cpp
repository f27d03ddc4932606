// World drawing through the software renderer: sorting, flash, flips, pivots, culling, letterbox.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::test {
namespace {

const Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255}, kWhite{255, 255, 255, 255},
    kBlack{0, 0, 0, 255};

class SpriteRendering : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    SortingLayers::Set({"Background", "Default", "Character", "Effect"});
  }
  void TearDown() override {
    SortingLayers::Set({});
    RenderTest::TearDown();
  }
};

TEST_F(SpriteRendering, DrawsASpriteWhereTheCameraPutsIt) {
  // 100 x 100 px at 100 ppu is one unit: 10 x 10 view pixels around world (2, -3).
  MakeSprite("red", Solid("t_red", 100, 100, Color(1, 0, 0)), {2, -3, 0});
  RenderFrame();
  EXPECT_TRUE(PixelAtWorld(2, -3).Near(kRed)) << PixelAtWorld(2, -3);
  EXPECT_TRUE(PixelAtWorld(2.4f, -2.6f).Near(kRed));
  EXPECT_TRUE(PixelAtWorld(2.7f, -3).Near(kBlack)) << "the sprite is one unit wide";
  // Moving the camera moves the picture the other way.
  cameraObject_->transform()->SetPosition({2, -3, -10});
  RenderFrame();
  EXPECT_TRUE(PixelAtWorld(0, 0).Near(kRed)) << PixelAtWorld(0, 0);
}

TEST_F(SpriteRendering, AFrameThatRepeatsTheOneShownIsKnownForARepeat) {
  SpriteRenderer* r = MakeSprite("red", Solid("red", 100, 100, Color(1, 0, 0)));
  RenderFrame();
  EXPECT_TRUE(renderer_->FrameDiffersFromShown()) << "nothing was shown yet";
  renderer_->MarkFrameShown();
  RenderFrame();
  EXPECT_FALSE(renderer_->FrameDiffersFromShown()) << "the same sprite in the same place";
  // Each kind of change makes a frame new: a move, a colour, a flash, another clear colour.
  const std::function<void()> changes[] = {
      [&] {
        r->transform()->SetPosition({0.5f, 0, 0});
      },
      [&] { r->SetColor(Color(0, 1, 0)); },
      [&] { r->material()->SetFloat(Material::kFlashAmount, 0.5f); },
  };
  for (const auto& change : changes) {
    change();
    RenderFrame();
    EXPECT_TRUE(renderer_->FrameDiffersFromShown());
    renderer_->MarkFrameShown();
    RenderFrame();
    EXPECT_FALSE(renderer_->FrameDiffersFromShown());
  }
  renderer_->BeginFrame(Color(0, 0, 1));
  engine.Tick(kDt);
  renderer_->EndFrame();
  EXPECT_TRUE(renderer_->FrameDiffersFromShown());
}

TEST_F(SpriteRendering, SortsByLayerThenOrderThenCreation) {
  struct Case {
    const char* name;
    std::string layerA;
    int orderA;
    std::string layerB;
    int orderB;
    Rgba top;  // A is red, B is blue; B is created second
  };
  const Case cases[] = {
      {"higher order on top", "Default", 1, "Default", 0, kRed},
      {"lower order below", "Default", -1, "Default", 0, kBlue},
      {"later layer beats any order", "Character", -50, "Default", 50, kRed},
      {"earlier layer below", "Background", 50, "Default", -50, kBlue},
      {"ties: the later created on top", "Effect", 3, "Effect", 3, kBlue},
      {"unknown layer sorts as Default", "NoSuchLayer", 2, "Default", 1, kRed},
  };
  const Sprite* red = Solid("t_red", 100, 100, Color(1, 0, 0));
  const Sprite* blue = Solid("t_blue", 100, 100, Color(0, 0, 1));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* a = MakeSprite("a", red, {}, c.orderA, c.layerA);
    auto* b = MakeSprite("b", blue, {}, c.orderB, c.layerB);
    RenderFrame();
    EXPECT_TRUE(PixelAtWorld(0, 0).Near(c.top)) << PixelAtWorld(0, 0);
    ASSERT_EQ(RenderWorld::LastDrawn().size(), 2u);
    EXPECT_EQ(RenderWorld::LastDrawn().back().owner, c.top.r == 255 ? static_cast<Renderable*>(a) : b);
    Destroy(a->gameObject());
    Destroy(b->gameObject());
    engine.Tick(kDt);
  }
}

// Perceived brightness (Rec. 709 weights), 0..255.
float Luma(Rgba p) { return 0.2126f * p.r + 0.7152f * p.g + 0.0722f * p.b; }
// A red sprite under the flash has picked up some of the white veil.
bool Flashed(Rgba p) { return p.r > 200 && p.g > 60 && p.b > 60; }

TEST_F(SpriteRendering, FlashBrightensTowardsWhiteWhileOutlinesStillReadAgainstFills) {
  // A dark outline colour and a wooden fill, flashed together like the parts of one floor.
  auto* ink = MakeSprite("ink", Solid("t_ink", 100, 100, Color(0.15f, 0.1f, 0.15f)), {-2, 0, 0});
  auto* wood = MakeSprite("wood", Solid("t_wood", 100, 100, Color(0.66f, 0.44f, 0.24f)), {2, 0, 0});
  auto flash = [&](float amount) {
    ink->sharedMaterial()->SetFloat(Material::kFlashAmount, amount);
    wood->sharedMaterial()->SetFloat(Material::kFlashAmount, amount);
    RenderFrame();
    return std::pair{PixelAtWorld(-2, 0), PixelAtWorld(2, 0)};
  };
  const auto [ink0, wood0] = flash(0);
  EXPECT_TRUE(wood0.Near({168, 112, 61, 255}, 3)) << wood0;
  const auto [inkHalf, woodHalf] = flash(0.5f);
  const auto [ink1, wood1] = flash(1);
  EXPECT_GT(Luma(woodHalf), Luma(wood0) + 20) << woodHalf;
  EXPECT_GT(Luma(wood1), Luma(woodHalf) + 10) << wood1;
  EXPECT_GT(Luma(wood1), 200) << "a fully flashed fill is near white: " << wood1;
  EXPECT_GT(Luma(ink1), Luma(ink0) + 40) << "the outline lights up too: " << ink1;
  EXPECT_GT(Luma(wood1) - Luma(ink1), 60) << "the outline still reads: " << ink1 << " against " << wood1;
  EXPECT_GT(wood1.r, wood1.b + 40) << "the fill keeps a hint of its colour: " << wood1;
  const auto [ink2, wood2] = flash(2);  // clamped to 1
  EXPECT_TRUE(wood2.Near(wood1, 2) && ink2.Near(ink1, 2)) << wood2 << " " << ink2;
  EXPECT_TRUE(PixelAtWorld(0, 0).Near(kBlack)) << "only the sprites' own pixels flash";
}

TEST_F(SpriteRendering, FlashFollowsTheAlphaOfTheSpriteAndItsColour) {
  // A transparent sprite stays invisible even fully flashed; a half-transparent one flashes less.
  const Sprite* red = Solid("t_red", 100, 100, Color(1, 0, 0));
  auto* ghost = MakeSprite("ghost", red, {-2, 0, 0});
  auto* half = MakeSprite("half", red, {0, 0, 0});
  auto* full = MakeSprite("full", red, {2, 0, 0});
  ghost->SetColor({1, 1, 1, 0});
  half->SetColor({1, 1, 1, 0.5f});
  for (SpriteRenderer* r : {ghost, half, full}) r->sharedMaterial()->SetFloat(Material::kFlashAmount, 1);
  RenderFrame();
  EXPECT_TRUE(PixelAtWorld(-2, 0).Near(kBlack)) << PixelAtWorld(-2, 0);
  const Rgba h = PixelAtWorld(0, 0), f = PixelAtWorld(2, 0);
  EXPECT_TRUE(Flashed(f)) << f;
  EXPECT_LT(Luma(h), Luma(f) - 20) << h << " vs " << f;
  EXPECT_GT(h.g, 10) << "half the veil still shows: " << h;
}

TEST_F(SpriteRendering, AnAdditiveSpriteAddsItsLightToWhatLiesUnder) {
  // Green light over a red floor turns it yellow instead of covering it; a dark spark pixel adds
  // nothing, so light never draws a dark outline.
  MakeSprite("floor", Solid("t_red", 400, 100, Color(1, 0, 0)), {0, 0, 0}, 0);
  const Sprite* green = Solid("t_light_green", 100, 100, Color(0, 1, 0));
  const Sprite* dark = Solid("t_light_dark", 100, 100, Color(0.1f, 0.1f, 0.1f));
  Sprite light = *green, soot = *dark;
  light.name = "t_light_green_add";
  soot.name = "t_light_dark_add";
  light.additive = soot.additive = true;
  MakeSprite("light", SpriteAtlas::Main().AddSprite(light), {-1, 0, 0}, 1);
  MakeSprite("soot", SpriteAtlas::Main().AddSprite(soot), {1, 0, 0}, 1)->SetColor({1, 1, 1, 0.5f});
  RenderFrame();
  EXPECT_TRUE(PixelAtWorld(-1, 0).Near({255, 255, 0, 255})) << PixelAtWorld(-1, 0);
  const Rgba s = PixelAtWorld(1, 0);
  EXPECT_TRUE(s.r == 255 && s.g <= 16 && s.b <= 16) << "faded dark light leaves the red as it was: " << s;
  EXPECT_TRUE(PixelAtWorld(-1, 2).Near(kBlack)) << "only its own pixels";
}

TEST_F(SpriteRendering, EachRendererHasItsOwnMaterialUnlessShared) {
  const Sprite* red = Solid("t_red", 100, 100, Color(1, 0, 0));
  auto* a = MakeSprite("a", red, {-2, 0, 0});
  auto* b = MakeSprite("b", red, {2, 0, 0});
  a->sharedMaterial()->SetFloat(Material::kFlashAmount, 1);
  RenderFrame();
  EXPECT_TRUE(Flashed(PixelAtWorld(-2, 0))) << PixelAtWorld(-2, 0);
  EXPECT_TRUE(PixelAtWorld(2, 0).Near(kRed)) << "flashing one floor leaves the other alone";

  auto shared = Material::Create("hero");
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  shared->SetFloat(Material::kFlashAmount, 1);
  RenderFrame();
  EXPECT_TRUE(Flashed(PixelAtWorld(-2, 0)));
  EXPECT_TRUE(Flashed(PixelAtWorld(2, 0)));
  // material() splits a shared material off before changing it.
  b->material()->SetFloat(Material::kFlashAmount, 0);
  RenderFrame();
  EXPECT_TRUE(Flashed(PixelAtWorld(-2, 0)));
  EXPECT_TRUE(PixelAtWorld(2, 0).Near(kRed));
}

TEST_F(SpriteRendering, FlipsMirrorAroundThePivotAndPivotsPlaceTheSprite) {
  // Left half red, right half green; 200 x 100 px = 2 x 1 units, pivot at the bottom-left corner.
  std::vector<std::uint8_t> px(200 * 100 * 4);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      std::uint8_t* p = &px[(y * 200 + x) * 4];
      p[0] = x < 100 ? 255 : 0;
      p[1] = x < 100 ? 0 : 255;
      p[2] = 0;
      p[3] = 255;
    }
  Sprite s;
  s.name = "t_halves";
  s.texture = SpriteAtlas::Main().AddTexture(Texture::FromPixels(200, 100, px.data(), "halves"));
  s.rect = {0, 0, 200, 100};
  s.pivot = {0, 0};
  auto* r = MakeSprite("halves", SpriteAtlas::Main().AddSprite(s));
  RenderFrame();
  EXPECT_TRUE(PixelAtWorld(0.5f, 0.5f).Near(kRed));
  EXPECT_TRUE(PixelAtWorld(1.5f, 0.5f).Near(kGreen));
  EXPECT_TRUE(PixelAtWorld(-0.5f, 0.5f).Near(kBlack)) << "nothing left of the pivot";
  r->SetFlipX(true);  // now spans x -2 .. 0, green on the far left
  RenderFrame();
  EXPECT_TRUE(PixelAtWorld(-0.5f, 0.5f).Near(kRed)) << PixelAtWorld(-0.5f, 0.5f);
  EXPECT_TRUE(PixelAtWorld(-1.5f, 0.5f).Near(kGreen));
  EXPECT_TRUE(PixelAtWorld(0.5f, 0.5f).Near(kBlack));
  r->SetFlipX(false);
  r->SetFlipY(true);
  RenderFrame();
  EXPECT_TRUE(PixelAtWorld(0.5f, -0.5f).Near(kRed));
  EXPECT_TRUE(PixelAtWorld(0.5f, 0.5f).Near(kBlack));
}

// A picture reaching past the view's edges (a camera shake at any size) shows exactly its visible
// part: a quadrant texture, each quadrant its own colour, pushed off each edge and past all four.
TEST_F(SpriteRendering, APicturePastTheEdgesShowsItsVisiblePart) {
  // 200 x 200 px = 2 x 2 units (20 x 20 view pixels): red bottom-left, green bottom-right, blue
  // top-left, white top-right (rows from the top in the texture).
  std::vector<std::uint8_t> px(200 * 200 * 4);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x) {
      const bool right = x >= 100, top = y < 100;
      std::uint8_t* p = &px[(y * 200 + x) * 4];
      p[0] = top ? (right ? 255 : 0) : (right ? 0 : 255);
      p[1] = right ? 255 : 0;
      p[2] = top ? 255 : 0;
      p[3] = 255;
    }
  Sprite quads;
  quads.name = "t_quadrants";
  quads.texture = SpriteAtlas::Main().AddTexture(Texture::FromPixels(200, 200, px.data(), "quadrants"));
  quads.rect = {0, 0, 200, 200};
  auto* r = MakeSprite("quadrants", SpriteAtlas::Main().AddSprite(quads));
  struct Case {
    const char* where;
    Vec3 centre;    // world position of the picture's centre
    float scale;    // of the transform
    Vec2 probe;     // a world point inside the view
    Rgba expected;  // the quadrant seen there
  };
  const Case cases[] = {
      {"left edge", {-4.5f, 0, 0}, 1, {-4.25f, -0.5f}, kGreen},
      {"right edge", {4.5f, 0, 0}, 1, {4.25f, 0.5f}, kBlue},
      {"top edge", {0, 8, 0}, 1, {0.5f, 7.75f}, kGreen},
      {"bottom edge", {0, -8, 0}, 1, {-0.5f, -7.75f}, kBlue},
      {"past all four, right half up", {-3, -6, 0}, 40, {2, 7}, kWhite},
      {"past all four, left half down", {3, 6, 0}, 40, {-2, -7}, kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    r->transform()->SetPosition(c.centre);
    r->transform()->SetLocalScale({c.scale, c.scale, 1});
    RenderFrame();
    EXPECT_TRUE(PixelAtWorld(c.probe.x, c.probe.y).Near(c.expected)) << PixelAtWorld(c.probe.x, c.probe.y);
  }
}

TEST_F(SpriteRendering, FollowsRotationAndScaleOfTheTransform) {
  // 1 x 0.2 units, pivot at its left end: turned 90 degrees it points up.
  auto* r = MakeSprite("bar", Solid("t_bar", 100, 20, Color(0, 0, 1), {0, 0.5f}));
  r->transform()->SetRotation(90);
  r->transform()->SetLocalScale({2, 1, 1});
  RenderFrame();
  EXPECT_TRUE(PixelAtWorld(0, 1.5f).Near(kBlue)) << PixelAtWorld(0, 1.5f);
  EXPECT_TRUE(PixelAtWorld(1, 0).Near(kBlack));
}

TEST_F(SpriteRendering, CullsToTheViewAndSkipsInvisibleRenderers) {
  const Sprite* red = Solid("t_red", 100, 100, Color(1, 0, 0));
  auto* inView = MakeSprite("in", red, {4.4f, 0, 0});    // overlaps the right edge (4.5)
  auto* outside = MakeSprite("out", red, {5.6f, 0, 0});  // entirely right of it
  auto* hidden = MakeSprite("hidden", red);
  hidden->gameObject()->SetActive(false);
  auto* disabled = MakeSprite("disabled", red);
  disabled->SetEnabled(false);
  auto* clear = MakeSprite("clear", red);
  clear->SetColor(Color::Clear());
  RenderFrame();
  const auto& drawn = RenderWorld::LastDrawn();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].owner, inView);
  EXPECT_TRUE(PixelAtWorld(0, 0).Near(kBlack));
  (void)outside;
}

TEST_F(SpriteRendering, FillsTheLetterboxedViewportOnly) {
  // A wider target: the 90 x 160 view sits in the middle of 110 x 160 with 10-pixel bars.
  SDL_Surface* wide = SDL_CreateRGBSurfaceWithFormat(0, 110, 160, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sw = SDL_CreateSoftwareRenderer(wide);
  renderer_->SetTarget(sw);
  renderer_->BeginFrame(Color::Black());
  renderer_->SetViewport({10, 0, 90, 160});
  camera_->SetBackgroundColor(Color(0, 0, 1));
  MakeSprite("red", Solid("t_red", 100, 100, Color(1, 0, 0)), {-4, 0, 0});
  engine.Tick(kDt);
  renderer_->EndFrame();
  SDL_RenderFlush(sw);
  auto pixel = [&](int x, int y) {
    const auto* p = static_cast<const std::uint8_t*>(wide->pixels) + (159 - y) * wide->pitch + x * 4;
    return Rgba{p[0], p[1], p[2], p[3]};
  };
  EXPECT_TRUE(pixel(5, 80).Near(kBlack)) << "left bar";
  EXPECT_TRUE(pixel(105, 80).Near(kBlack)) << "right bar";
  EXPECT_TRUE(pixel(55, 120).Near(kBlue)) << "the camera's background fills the view";
  EXPECT_TRUE(pixel(10 + 5, 80).Near(kRed)) << "world x -4 lands 5 px into the view";
  renderer_->SetTarget(sdl_);
  SDL_DestroyRenderer(sw);
  SDL_FreeSurface(wide);
}

TEST_F(SpriteRendering, WithoutATargetNothingIsDrawnButFramesRun) {
  renderer_->SetTarget(nullptr);
  MakeSprite("red", Solid("t_red", 100, 100, Color(1, 0, 0)));
  Frames(3);
  EXPECT_TRUE(RenderWorld::LastDrawn().empty());
  Renderer2D::SetCurrent(nullptr);  // no renderer at all, as in a headless run without screenshots
  Frames(3);
  EXPECT_TRUE(RenderWorld::LastDrawn().empty());
}

TEST_F(SpriteRendering, BatchesQuadsOfOneTextureIntoOneCall) {
  const Sprite* red = Solid("t_red", 10, 10, Color(1, 0, 0));
  const Sprite* blue = Solid("t_blue", 10, 10, Color(0, 0, 1));
  for (int i = 0; i < 20; ++i) MakeSprite("r", red, {0, i * 0.2f - 2, 0}, 0);
  for (int i = 0; i < 20; ++i) MakeSprite("b", blue, {1, i * 0.2f - 2, 0}, 1);
  RenderFrame();
  EXPECT_EQ(renderer_->quadCount(), 40);
  EXPECT_EQ(renderer_->drawCalls(), 2);
}

}  // namespace
}  // namespace eng::test
