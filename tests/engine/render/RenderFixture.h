#pragma once
// A fresh engine with a software renderer drawing into a small RGBA surface (no display needed), a
// main camera at the origin and helpers to make sprites and read pixels.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tests/engine/core/EngineFixture.h"

namespace eng::test {

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
  bool Near(Rgba o, int tol = 3) const {
    return std::abs(r - o.r) <= tol && std::abs(g - o.g) <= tol && std::abs(b - o.b) <= tol && std::abs(a - o.a) <= tol;
  }
  friend std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "rgba(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
  }
};

// A 90 x 160 pixel view of the default camera (size 8): 10 pixels per world unit, world (0, 0) at
// the view's centre pixel (45, 80).
class RenderTest : public EngineTest {
 protected:
  static constexpr int kW = 90, kH = 160;

  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface_, nullptr);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(sdl_, nullptr);
    renderer_ = std::make_unique<Renderer2D>(sdl_);
    Renderer2D::SetCurrent(renderer_.get());
    cameraObject_ = GameObject::Create("Main Camera");
    cameraObject_->SetTag("MainCamera");
    camera_ = cameraObject_->AddComponent<Camera>();
    camera_->SetBackgroundColor(Color::Black());
  }
  void TearDown() override {
    renderer_.reset();  // releases GPU copies before their renderer goes
    Renderer2D::SetCurrent(nullptr);
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
    EngineTest::TearDown();
  }

  // Runs one frame with the renderer cleared first, as the app does.
  void RenderFrame() {
    renderer_->BeginFrame(Color::Black());
    engine.Tick(kDt);
    renderer_->EndFrame();
    SDL_RenderFlush(sdl_);
  }
  // Pixel at view position (x, y), y up from the bottom row.
  Rgba PixelAt(int x, int y) const {
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + (kH - 1 - y) * surface_->pitch;
    const std::uint8_t* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  // Pixel where a world point lands.
  Rgba PixelAtWorld(float wx, float wy) const {
    return PixelAt(static_cast<int>(45 + wx * 10), static_cast<int>(80 + wy * 10));
  }
  // A solid sprite of w x h pixels (100 per unit) owned by the main atlas.
  static const Sprite* Solid(const std::string& name, int w, int h, Color c, Vec2 pivot = {0.5f, 0.5f}) {
    return SpriteAtlas::Main().CreateSolidSprite(name, w, h, c, pivot);
  }
  SpriteRenderer* MakeSprite(const std::string& name, const Sprite* s, Vec3 pos = {}, int order = 0,
                             std::string layer = "Default") {
    auto* g = GameObject::Create(name);
    g->transform()->SetPosition(pos);
    auto* r = g->AddComponent<SpriteRenderer>(s);
    r->SetSortingOrder(order);
    r->SetSortingLayerName(std::move(layer));
    return r;
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer2D> renderer_;
  GameObject* cameraObject_ = nullptr;
  Camera* camera_ = nullptr;
};

}  // namespace eng::test
