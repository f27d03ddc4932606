// One physics step with 50 boxes falling onto a floor and stacking there, with a kinematic trigger
// sweeping through them. Every 150 steps (3 s: the fall and the settling) the boxes go back to the
// top, outside the timing, so each figure averages a whole fall-and-stack cycle.
//   BM_WorldStep50Boxes        the bare Box2D step
//   BM_EngineFixedStep50Boxes  the engine's whole fixed step: scene sync, step, write-back,
//                              trigger overlaps and callbacks
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

constexpr int kBoxes = 50;
constexpr int kCycleSteps = 150;

struct Counter : eng::Behaviour {
  int* enters = nullptr;
  void OnTriggerEnter2D(eng::Collider2D*) override { ++*enters; }
};

struct Scene {
  std::vector<eng::Rigidbody2D*> boxes;
  eng::Rigidbody2D* sweeper = nullptr;
  int enters = 0;

  Scene() {
    eng::GameObject* floor = eng::GameObject::Create("floor");
    floor->transform()->SetPosition({0, -1});
    floor->AddComponent<eng::BoxCollider2D>(eng::Vec2{30, 1});
    for (int i = 0; i < kBoxes; ++i) {
      eng::GameObject* box = eng::GameObject::Create("box");
      auto* rb = box->AddComponent<eng::Rigidbody2D>();
      rb->SetMass(1000);
      box->AddComponent<eng::BoxCollider2D>();
      boxes.push_back(rb);
    }
    eng::GameObject* s = eng::GameObject::Create("sweeper");
    sweeper = s->AddComponent<eng::Rigidbody2D>();
    sweeper->SetBodyType(eng::ERigidbodyType2D::Kinematic);
    s->AddComponent<eng::BoxCollider2D>(eng::Vec2{1, 4})->SetIsTrigger(true);
    s->AddComponent<Counter>()->enters = &enters;
    Reset();
  }

  // Five columns of ten boxes, slightly turned, above the floor; the sweeper back at the left.
  void Reset() {
    for (int i = 0; i < kBoxes; ++i) {
      eng::Transform* t = boxes[static_cast<std::size_t>(i)]->transform();
      t->SetPosition({static_cast<float>(i % 5) * 2.5f - 5.f, 1.f + static_cast<float>(i / 5) * 1.2f});
      t->SetRotation(static_cast<float>(i % 7) * 3.f);
      boxes[static_cast<std::size_t>(i)]->SetVelocity({0, 0});
      boxes[static_cast<std::size_t>(i)]->SetAngularVelocity(0);
    }
    sweeper->transform()->SetPosition({-8, 2});
    sweeper->SetVelocity({5, 0});
    eng::Physics2D::SyncTransforms();
  }
};

void BM_WorldStep50Boxes(benchmark::State& state) {
  eng::Engine engine;
  Scene scene;
  b2World& world = eng::Physics2D::Instance().World();
  int step = 0;
  for (auto _ : state) {
    if (++step % kCycleSteps == 0) {
      state.PauseTiming();
      scene.Reset();
      state.ResumeTiming();
    }
    world.Step(eng::Time::kFixedDeltaTime, 8, 3);
  }
  state.counters["bodies"] = world.GetBodyCount();
}
BENCHMARK(BM_WorldStep50Boxes);

void BM_EngineFixedStep50Boxes(benchmark::State& state) {
  eng::Engine engine;
  Scene scene;
  int step = 0;
  for (auto _ : state) {
    if (++step % kCycleSteps == 0) {
      state.PauseTiming();
      scene.Reset();
      state.ResumeTiming();
    }
    engine.Tick(eng::Time::kFixedDeltaTime);  // exactly one fixed step
  }
  state.counters["triggerEnters/cycle"] =
      static_cast<double>(scene.enters) * kCycleSteps / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EngineFixedStep50Boxes);

}  // namespace

BENCHMARK_MAIN();
