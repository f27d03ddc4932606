// One simulated frame of a run (update, fixed steps, no rendering) at wave 60 with the hell boss
// falling on a hero who keeps attacking, and the headless simulation speed in frames per second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SpriteAtlas.h"
#include "game/buildings/BuildingManager.h"
#include "game/buildings/StageInfo.h"
#include "game/scenes/GameOptions.h"
#include "game/scenes/GameScenes.h"

namespace {

constexpr double kDt = 1.0 / 60.0;

// A play scene at stage 5 with the wave-60 boss spawned and the attack button held.
struct Run {
  std::optional<eng::Engine> engine;
  Run() {
    eng::PlayerPrefs::OpenTemporary();
    engine.emplace();
    eng::SpriteAtlas::Main().SetAssetDir(SF_ASSET_DIR);
    GameOptions::Current() = GameOptions{};
    GameOptions::Current().scene = "play";  // boot leads to the lobby otherwise
    GameOptions::Current().stage = 5;
    GameOptions::Current().stageGiven = true;
    GameScenes::RegisterAll();
    eng::SceneManager::LoadSceneImmediate(GameScenes::kBoot);
    for (int i = 0; i < 150; ++i) engine->Tick(kDt);  // boot, then the hero's drop-in
    BuildingManager* bm = BuildingManager::Instance();
    if (bm && bm->selectStageInfo()) {
      bm->SetBuildingLevel(60);
      bm->selectStageInfo()->SpawnBoss();
    }
    eng::Input::SetControl("attack", true);
    for (int i = 0; i < 60; ++i) engine->Tick(kDt);
  }
  ~Run() {
    engine.reset();
    eng::PlayerPrefs::Close();
    eng::SceneManager::ClearScenes();
  }
};

void BM_PlayFrameAtWave60(benchmark::State& state) {
  Run run;
  if (!BuildingManager::Instance()) {
    state.SkipWithError("the play scene did not start");
    return;
  }
  for (auto _ : state) run.engine->Tick(kDt);
  state.counters["wave"] = BuildingManager::Instance() ? BuildingManager::Instance()->BUILDINGLEVEL() : 0;
}
BENCHMARK(BM_PlayFrameAtWave60)->Unit(benchmark::kMicrosecond);

void BM_HeadlessFramesPerSecond(benchmark::State& state) {
  Run run;
  constexpr int kFrames = 600;  // ten seconds of play
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) run.engine->Tick(kDt);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["fps"] = kFrames / seconds;
  }
}
BENCHMARK(BM_HeadlessFramesPerSecond)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
