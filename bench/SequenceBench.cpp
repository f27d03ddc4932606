// The sequence scheduler with many live sequences: one frame's resume cost.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/seq/Wait.h"

namespace {

// Measures ticks while endless coroutines wait on frames or on seconds, and separately the cost of
// starting one under a fixed name. The loops share a counter that they raise after each wait, from
// which the resumes per frame are worked out.
struct Host : eng::Behaviour {};

eng::Sequence FrameLoop(int* counter) {
  for (;;) {
    co_await eng::wait::Frame();
    ++*counter;
  }
}

eng::Sequence SecondsLoop(int* counter) {
  for (;;) {
    co_await eng::wait::Seconds(0.05);
    ++*counter;
  }
}

void BM_TickWithLiveSequences(benchmark::State& state) {
  eng::Engine engine;
  const int n = static_cast<int>(state.range(0));
  int counter = 0;
  std::vector<Host*> hosts;
  for (int i = 0; i < n / 10; ++i) hosts.push_back(eng::GameObject::Create("host")->AddComponent<Host>());
  for (int i = 0; i < n; ++i) {
    // There must be at least 10 sequences, or hosts is empty and this divides by zero.
    Host* h = hosts[static_cast<std::size_t>(i) % hosts.size()];
    h->StartSequence(i % 2 ? FrameLoop(&counter) : SecondsLoop(&counter));
  }
  for (auto _ : state) engine.Tick(1.0 / 60.0);
  state.counters["resumes/frame"] =
      benchmark::Counter(static_cast<double>(counter) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TickWithLiveSequences)->Arg(1000)->Arg(10000);

void BM_StartAndStop(benchmark::State& state) {
  eng::Engine engine;
  Host* h = eng::GameObject::Create("host")->AddComponent<Host>();
  int counter = 0;
  for (auto _ : state) {
    // No Tick runs in this loop, so no frame passes between starts.
    h->StartSequence("restart", FrameLoop(&counter));
  }
}
BENCHMARK(BM_StartAndStop);

}  // namespace

BENCHMARK_MAIN();
