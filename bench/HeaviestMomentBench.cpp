// The heaviest moment of a run: wave 60, the hell boss raining fireballs, the spear's dragon skill
// fired again and again and every particle system of the scene emitting, simulated alone, and
// simulated and drawn by the software renderer at 540 x 960 and 1080 x 1920. Each repetition is five seconds of frames
// (300); the moment is kept up inside them (the rain restarted when it ends, the skill fired again when it is over, the
// particle systems topped up). Reported as medians of the repetitions:
//   build/bench/HeaviestMomentBench
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteAtlas.h"
#include "game/buildings/BossBuilding.h"
#include "game/buildings/BuildingManager.h"
#include "game/buildings/StageInfo.h"
#include "game/play/GameManager.h"
#include "game/play/PlayerController.h"
#include "game/play/WeaponBase.h"
#include "game/scenes/GameOptions.h"
#include "game/scenes/GameScenes.h"

namespace heaviest {

constexpr double kDt = 1.0 / 60.0;
constexpr int kFramesPerRepetition = 300;
constexpr int kTopUpEvery = 30;  // frames between two bursts of every particle system
constexpr int kBurst = 40;       // particles each system emits per burst
constexpr int kSkillPause = 60;  // frames from the end of a skill to the next one

// A play scene at stage 5 with the wave-60 boss, an invincible hero holding the capped dragon spear.
class Moment {
 public:
  Moment(int width, int height) {
    eng::Screen::SetSizes(width, height, width, height);
    eng::PlayerPrefs::OpenTemporary();
    engine_.emplace();
    eng::SpriteAtlas::Main().SetAssetDir(SF_ASSET_DIR);
    GameOptions::Current() = GameOptions{};
    GameOptions::Current().scene = "play";
    GameOptions::Current().stage = 5;
    GameOptions::Current().stageGiven = true;
    GameOptions::Current().invincible = true;
    GameOptions::Current().weapon = "SPEAR_04";
    GameScenes::RegisterAll();
    eng::SceneManager::LoadSceneImmediate(GameScenes::kBoot);
    Tick(150);  // boot, then the hero's drop-in
    if (BuildingManager* bm = BuildingManager::Instance(); bm && bm->selectStageInfo()) {
      bm->SetBuildingLevel(60);
      bm->selectStageInfo()->SpawnBoss();
    }
    eng::Input::SetControl("attack", true);
    Tick(90);
  }
  ~Moment() {
    eng::Input::SetControl("attack", false);
    engine_.reset();
    eng::PlayerPrefs::Close();
    eng::SceneManager::ClearScenes();
  }

  bool Ready() const { return Boss() != nullptr; }

  // One frame of the moment, kept heavy.
  void Frame() {
    // The devil picks one of its two patterns when asked: asked again whenever it is idle, it spends
    // most of the time in the rain.
    if (BossBuilding* boss = Boss(); boss && boss->PatternName().empty()) boss->PartternStart();
    PlayerController* hero = PlayerController::Instance();
    const GameManager* gm = GameManager::Instance();
    const bool skillRunning = gm && gm->skillCoroutine && gm->IsSequenceRunning(gm->skillCoroutine);
    // The skill's backdrop freezes play while it shows: the skill is fired again a second after the
    // last one ended, so that the frames between see its strikes land in a running world.
    if (skillRunning) lastSkillFrame_ = frame_;
    if (skillHeld_) {
      eng::Input::SetControl(PlayerController::kSkillControl, false);
      skillHeld_ = false;
    } else if (hero && hero->myWeapon && !skillRunning && frame_ - lastSkillFrame_ >= kSkillPause) {
      hero->myWeapon->skillGaugeNow = hero->myWeapon->skillGauge;
      eng::Input::SetControl(PlayerController::kSkillControl, true);
      skillHeld_ = true;
    }
    if (++frame_ % kTopUpEvery == 0) TopUpParticles();
    if (const BossBuilding* boss = Boss(); boss && boss->PatternName() == "FireBallCoroutine") ++rainFrames_;
    if (skillRunning) ++skillFrames_;
    engine_->Tick(kDt);
  }

  // Shares of the frames so far with the rain falling and with a skill running.
  double RainShare() const { return frame_ > 0 ? static_cast<double>(rainFrames_) / frame_ : 0; }
  double SkillShare() const { return frame_ > 0 ? static_cast<double>(skillFrames_) / frame_ : 0; }

  int LiveParticles() const {
    int n = 0;
    for (eng::ParticleSystem* ps : Systems()) n += ps->particleCount();
    return n;
  }

 private:
  static BossBuilding* Boss() {
    BuildingManager* bm = BuildingManager::Instance();
    if (!bm) return nullptr;
    for (const eng::Ref<Building>& b : bm->spawnBuildingList)
      if (auto* boss = dynamic_cast<BossBuilding*>(b.get())) return boss;
    return nullptr;
  }
  static std::vector<eng::ParticleSystem*> Systems() {
    std::vector<eng::ParticleSystem*> all;
    if (eng::Scene* scene = eng::SceneManager::GetActiveScene())
      for (eng::GameObject* root : scene->RootObjects())
        if (root)
          for (eng::ParticleSystem* ps : root->GetComponentsInChildren<eng::ParticleSystem>()) all.push_back(ps);
    return all;
  }
  static void TopUpParticles() {
    for (eng::ParticleSystem* ps : Systems()) {
      if (!ps->isEmitting()) ps->Play(false);
      ps->Emit(kBurst);
    }
  }
  void Tick(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Tick(kDt);
  }

  std::optional<eng::Engine> engine_;
  int frame_ = 0, rainFrames_ = 0, skillFrames_ = 0, lastSkillFrame_ = -kSkillPause;
  bool skillHeld_ = false;
};

void BM_HeaviestMomentSimulated(benchmark::State& state) {
  Moment moment(540, 960);
  if (!moment.Ready()) {
    state.SkipWithError("the wave-60 boss did not come");
    return;
  }
  for (auto _ : state) moment.Frame();
  state.counters["particles"] = moment.LiveParticles();
  state.counters["rain"] = moment.RainShare();
  state.counters["skill"] = moment.SkillShare();
}
BENCHMARK(BM_HeaviestMomentSimulated)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kFramesPerRepetition)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_HeaviestMomentDrawn(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sw = SDL_CreateSoftwareRenderer(surface);
  {
    eng::Renderer2D renderer(sw);
    {
      Moment moment(w, h);  // set up undrawn: only the measured frames are drawn
      eng::Renderer2D::SetCurrent(&renderer);
      if (!moment.Ready()) {
        state.SkipWithError("the wave-60 boss did not come");
      } else {
        for (auto _ : state) {
          renderer.BeginFrame(eng::Color::Black());
          renderer.SetViewport({0, 0, static_cast<float>(w), static_cast<float>(h)});
          moment.Frame();
          renderer.EndFrame();
          SDL_RenderFlush(sw);
        }
        state.counters["particles"] = moment.LiveParticles();
        state.counters["rain"] = moment.RainShare();
        state.counters["skill"] = moment.SkillShare();
        state.counters["quads"] = renderer.quadCount();
        state.counters["drawCalls"] = renderer.drawCalls();
      }
    }
    eng::Renderer2D::SetCurrent(nullptr);
  }
  SDL_DestroyRenderer(sw);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_HeaviestMomentDrawn)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kFramesPerRepetition)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace heaviest

BENCHMARK_MAIN();
