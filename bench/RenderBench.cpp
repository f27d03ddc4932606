// Frames drawn by the software renderer at 540 x 960, through the engine's render pass (collect,
// cull, sort, batch, rasterise): a world of 2000 sprites from one atlas page and 500 particles; and a
// canvas of 300 images, alone (Arg 0), under a backdrop that stretches a small sprite from the far
// corner of a large page over the whole view (Arg 1), which the renderer cuts into pieces SDL draws
// correctly, or under a plain-colour backdrop of the same size (Arg 2, what that cutting is measured
// against). Run with --benchmark_repetitions=N to get the median ms per frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace eng;

// A 512 x 512 page of 64 x 64 cells, each a soft-edged disc of its own colour.
std::unique_ptr<Texture> MakePage() {
  constexpr int n = 512, cell = 64;
  std::vector<std::uint8_t> px(n * n * 4);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const int cx = x % cell, cy = y % cell, id = (y / cell) * 8 + x / cell;
      const float dx = (cx - 31.5f) / 32, dy = (cy - 31.5f) / 32;
      const float a = std::clamp((1.f - std::sqrt(dx * dx + dy * dy)) * 8.f, 0.f, 1.f);
      std::uint8_t* p = &px[static_cast<std::size_t>(y * n + x) * 4];
      p[0] = static_cast<std::uint8_t>(40 + id * 3);
      p[1] = static_cast<std::uint8_t>(200 - id * 2);
      p[2] = static_cast<std::uint8_t>(90 + id);
      p[3] = static_cast<std::uint8_t>(a * 255);
    }
  return Texture::FromPixels(n, n, px.data(), "bench-page");
}

void BM_WorldFrame2000Sprites500Particles(benchmark::State& state) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sw = SDL_CreateSoftwareRenderer(surface);
  {
    Engine engine;
    Renderer2D renderer(sw);
    Renderer2D::SetCurrent(&renderer);
    Random::InitState(1);
    auto page = MakePage();
    std::vector<Sprite> sprites(64);
    for (int i = 0; i < 64; ++i) {
      sprites[i].texture = page.get();
      sprites[i].rect = {static_cast<float>(i % 8 * 64), static_cast<float>(i / 8 * 64), 64, 64};
    }
    auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 3.4f, -10});
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> x(-4.5f, 4.5f), y(-4.6f, 11.4f);
    for (int i = 0; i < 2000; ++i) {
      auto* g = GameObject::Create("s");
      g->transform()->SetPosition({x(rng), y(rng), 0});
      auto* r = g->AddComponent<SpriteRenderer>(&sprites[static_cast<std::size_t>(i % 64)]);
      r->SetSortingOrder(i % 7);
    }
    auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->rateOverTime = 0;
    ps->startLifetime = 1e6f;
    ps->startSpeed = {0.1f, 0.5f};
    ps->startSize = {0.2f, 0.5f};
    ps->shape = EParticleShape::Circle;
    ps->radius = 4;
    ps->transform()->SetPosition({0, 3.4f, 0});
    ps->Emit(500);
    for (auto _ : state) {
      renderer.BeginFrame(Color::Black());
      engine.Tick(1.0 / 60);
      renderer.EndFrame();
      SDL_RenderFlush(sw);
    }
    state.counters["quads"] = renderer.quadCount();
    state.counters["drawCalls"] = renderer.drawCalls();
    Renderer2D::SetCurrent(nullptr);
  }
  SDL_DestroyRenderer(sw);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_WorldFrame2000Sprites500Particles)->Unit(benchmark::kMillisecond);

void BM_CanvasFrame300Images(benchmark::State& state) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sw = SDL_CreateSoftwareRenderer(surface);
  {
    Engine engine;
    Renderer2D renderer(sw);
    Renderer2D::SetCurrent(&renderer);
    auto small = MakePage();
    auto large = Texture::Solid(2048, 1956, {0.2f, 0.3f, 0.5f, 1}, "bench-large-page");
    Sprite cells[64], corner;
    for (int i = 0; i < 64; ++i) {
      const int column = i % 8, row = i / 8;  // cells of the page, 64 px each
      cells[i].texture = small.get();
      cells[i].rect = {static_cast<float>(column * 64), static_cast<float>(row * 64), 64, 64};
    }
    corner.texture = large.get();
    corner.rect = {2040, 1948, 8, 8};
    RectTransform* root = GameObject::Create("Canvas")->AddComponent<Canvas>()->rectTransform();
    if (state.range(0) != 0) {
      RectTransform* backdrop = RectTransform::Create("Backdrop", root);
      backdrop->SetAnchors({0, 0}, {1, 1});
      backdrop->SetSizeDelta({0, 0});
      backdrop->gameObject()->AddComponent<Image>()->SetSprite(state.range(0) == 1 ? &corner : nullptr);
    }
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> x(0, 1100), y(0, 2060);
    for (int i = 0; i < 300; ++i) {
      RectTransform* rt = RectTransform::Create("image", root);
      rt->SetAnchors({0, 0}, {0, 0});
      rt->SetPivot({0, 0});
      rt->SetSizeDelta({140, 140});
      rt->SetAnchoredPosition({x(rng), y(rng)});
      rt->gameObject()->AddComponent<Image>()->SetSprite(&cells[i % 64]);
    }
    for (auto _ : state) {
      renderer.BeginFrame(Color::Black());
      engine.Tick(1.0 / 60);
      renderer.EndFrame();
      SDL_RenderFlush(sw);
    }
    Renderer2D::SetCurrent(nullptr);
  }
  SDL_DestroyRenderer(sw);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_CanvasFrame300Images)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
