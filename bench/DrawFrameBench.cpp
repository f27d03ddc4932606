// One drawn frame at 540x960 and at 1080x1920: the engine's own CPU work (update, fixed steps,
// building the sprite, particle and UI geometry and handing it to SDL) apart from the time SDL's
// software rasteriser spends filling pixels.
//   BM_DrawnFrame      stage 0 with the bot playing, a busy early wave: buildings, breaking floors and
//                      their particles, the HUD counting up
//   BM_IdleLobbyFrame  the lobby's home page left alone after boot: sun rays turning, clouds
//                      drifting, the hero breathing; nothing is touched
//   outside_ms  engine work per frame (the targets: at most 2 ms in play, 1 ms idle in the lobby)
//   raster_ms   inside SDL's geometry calls (the software rasteriser; a GPU does this part)
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/GlyphCache.h"
#include "game/scenes/GameOptions.h"
#include "game/scenes/GameScenes.h"

namespace {

constexpr double kDt = 1.0 / 60.0;

struct DrawnRun {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::optional<eng::Renderer2D> renderer;
  std::optional<eng::Engine> engine;

  // `scene` as on the command line: "play" (stage 0, the bot playing) or "boot" (into the lobby).
  DrawnRun(int w, int h, const std::string& scene) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    sdl = SDL_CreateSoftwareRenderer(surface);
    renderer.emplace(sdl);
    eng::Renderer2D::SetCurrent(&*renderer);
    eng::Screen::SetSizes(w, h, w, h);
    eng::PlayerPrefs::OpenTemporary();
    engine.emplace();
    eng::SpriteAtlas::Main().SetAssetDir(SF_ASSET_DIR);
    eng::GlyphCache::SetFontDir(SF_ASSET_DIR "/fonts");
    GameOptions::Current() = GameOptions{};
    GameOptions::Current().scene = scene;
    if (scene == "play") {
      GameOptions::Current().stage = 0;
      GameOptions::Current().stageGiven = true;
      GameOptions::Current().autoplay = true;
      GameOptions::Current().invincible = true;
    }
    GameScenes::RegisterAll();
    eng::SceneManager::LoadSceneImmediate(GameScenes::kBoot);
    // Play: boot, the drop-in and the first waves, every page drawn once. Boot: the logo, then the
    // lobby with the opening cover faded out.
    for (int i = 0; i < 600; ++i) Frame();
  }
  ~DrawnRun() {
    engine.reset();
    eng::PlayerPrefs::Close();
    eng::SceneManager::ClearScenes();
    renderer->SetTarget(nullptr);
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  void Frame() {
    renderer->BeginFrame(eng::Color::Black());
    const eng::PixelRect vp = eng::Screen::viewport();
    renderer->SetViewport(eng::Rect{static_cast<float>(vp.x), static_cast<float>(vp.y), static_cast<float>(vp.w),
                                    static_cast<float>(vp.h)});
    engine->Tick(kDt);
    renderer->EndFrame();
  }
};

void Measure(benchmark::State& state, DrawnRun& run) {
  double total = 0, raster = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    run.Frame();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    raster += run.renderer->sdlDrawSeconds();
    ++frames;
  }
  state.counters["outside_ms"] = 1000 * (total - raster) / static_cast<double>(frames);
  state.counters["raster_ms"] = 1000 * raster / static_cast<double>(frames);
  state.counters["draw_calls"] = run.renderer->drawCalls();
}

void BM_DrawnFrame(benchmark::State& state) {
  DrawnRun run(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), "play");
  Measure(state, run);
}
BENCHMARK(BM_DrawnFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_IdleLobbyFrame(benchmark::State& state) {
  DrawnRun run(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), "boot");
  const eng::Scene* scene = eng::SceneManager::GetActiveScene();
  if (!scene || scene->name() != GameScenes::kLobbyName) {
    state.SkipWithError("boot did not reach the lobby");
    return;
  }
  Measure(state, run);
}
BENCHMARK(BM_IdleLobbyFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
