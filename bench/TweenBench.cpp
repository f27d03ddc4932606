// The tween manager with many live tweens: one frame's update cost, and the cost of making tweens.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace {

// Measures a tick over a steady set of looping tweens, then the full life of short ones from
// creation to completion. Both report items per second, so the figures are per tween.
void BM_TickWithLiveTweens(benchmark::State& state) {
  eng::Engine engine;
  const int n = static_cast<int>(state.range(0));
  std::vector<eng::Transform*> objects;
  for (int i = 0; i < n / 4; ++i) objects.push_back(eng::GameObject::Create("o")->transform());
  for (int i = 0; i < n; ++i) {
    // With 1000 tweens there are 250 objects, so object 0 gets i = 0, 250, 500 and 750: two moves
    // and two rotations. With 10000 each object gets four tweens of one kind.
    eng::Transform* t = objects[static_cast<std::size_t>(i) % objects.size()];
    switch (i % 4) {
      case 0:
        // Without the endless loops these one-second tweens would run out after about 60 ticks.
        eng::Tweens::LocalMoveX(t, 5, 1).SetLoops(-1, eng::ELoopType::Yoyo);
        break;
      case 1:
        eng::Tweens::Scale(t, 2.f, 1).SetLoops(-1, eng::ELoopType::Yoyo).SetEase(eng::EEase::OutBack);
        break;
      case 2:
        eng::Tweens::LocalRotate(t, 90, 1).SetLoops(-1, eng::ELoopType::Restart);
        break;
      default:
        eng::Tweens::ShakePosition(t, 1, 0.5f, 20).SetLoops(-1);
        break;
    }
  }
  for (auto _ : state) engine.Tick(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TickWithLiveTweens)->Arg(1000)->Arg(10000);

void BM_MakeAndFinishShortTweens(benchmark::State& state) {
  eng::Engine engine;
  eng::Transform* t = eng::GameObject::Create("o")->transform();
  for (auto _ : state) {
    // 0.01 s is shorter than the 1/60 s tick, so no tweens pile up between iterations.
    for (int i = 0; i < 100; ++i) eng::Tweens::LocalMoveY(t, 1, 0.01f).OnComplete([] {});
    engine.Tick(1.0 / 60.0);  // every one of them ends in this frame
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_MakeAndFinishShortTweens);

}  // namespace

BENCHMARK_MAIN();
