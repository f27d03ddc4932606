// Particle counts, lifetimes, emission over time, bursts, spaces, clocks and determinism.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::test {
namespace {

// Steps ParticleSystem components through engine frames and checks their counts, playing state,
// positions, velocities and, in the last test, drawn pixels. Nearly all tests take a silent system
// from MakeBurstSystem, switch on just the settings under test, start it with Emit or Play, then
// advance it with Frames or engine.Tick. A step is 1/60 s, so frame counts convert directly to
// particle age. The random state and the time scale are set through static calls, not per system.
class Particles : public EngineTest {
 protected:
  // A fixed seed makes values drawn from ranges repeat, so the loose count bounds below give the
  // same result on every run.
  void SetUp() override { Random::InitState(7); }
  // An emit-only system: no timed emission, no start on enable.
  ParticleSystem* MakeBurstSystem(float lifetime = 1) {
    auto* g = GameObject::Create("fx");
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->rateOverTime = 0;
    ps->startLifetime = lifetime;
    return ps;
  }
};

TEST_F(Particles, ABurstLivesForItsLifetime) {
  auto* ps = MakeBurstSystem(0.5f);
  ps->Emit(22);
  EXPECT_EQ(ps->particleCount(), 22);
  EXPECT_FALSE(ps->isPlaying()) << "Emit works without playing";
  // The lifetime ends at frame 30 (30 / 60 = 0.5 s). Checking at 29 and 31 keeps rounding in the
  // summed time from deciding the result.
  Frames(29);  // 0.483 s
  EXPECT_EQ(ps->particleCount(), 22);
  Frames(2);  // past 0.5 s
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(Particles, LifetimesBetweenMinAndMaxDieInBetween) {
  auto* ps = MakeBurstSystem();
  ps->startLifetime = {0.2f, 0.8f};
  ps->Emit(200);
  Frames(6);  // 0.1 s: all alive
  EXPECT_EQ(ps->particleCount(), 200);
  // At 0.5 s, (0.8 - 0.5) / (0.8 - 0.2) = half of the 200 should live, about 100; 60 and 140 allow
  // for the random draw.
  Frames(24);  // 0.5 s: about half are gone
  EXPECT_GT(ps->particleCount(), 60);
  EXPECT_LT(ps->particleCount(), 140);
  Frames(20);  // 0.83 s: all gone
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(Particles, MaxParticlesCapsEveryEmission) {
  auto* ps = MakeBurstSystem();
  ps->maxParticles = 30;
  ps->Emit(20);
  ps->Emit(20);
  EXPECT_EQ(ps->particleCount(), 30);
}

TEST_F(Particles, EmitsOverTimeWhilePlayingAndFinishesANonLoopingCycle) {
  // A lifetime of 2 s outlasts the 1 s cycle, so nothing dies before the 1.25 s check and the
  // counts are plain sums of bursts and rate.
  auto* ps = MakeBurstSystem(2);
  ps->rateOverTime = 60;
  ps->duration = 1;
  ps->looping = false;
  ps->bursts = {{0, 5}, {0.5f, 7}};
  ps->Play();
  EXPECT_TRUE(ps->isPlaying());
  engine.Tick(kDt);
  EXPECT_EQ(ps->particleCount(), 5 + 1) << "the burst at 0 and one frame of the rate";
  Frames(44);  // 0.75 s
  EXPECT_NEAR(ps->particleCount(), 5 + 7 + 45, 1) << "the half-way burst came too";
  Frames(30);  // 1.25 s
  EXPECT_NEAR(ps->particleCount(), 5 + 7 + 60, 1) << "no emission after the cycle";
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying()) << "playing until the last particle dies";
  // The last particles are born near 1 s and die near 3 s; this runs to frame 195, 3.25 s.
  Frames(120);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(Particles, StopEndsEmissionAndClearRemovesParticles) {
  auto* ps = MakeBurstSystem(5);
  ps->rateOverTime = 30;
  ps->Play();
  Frames(60);
  const int n = ps->particleCount();
  EXPECT_NEAR(n, 30, 1);
  ps->Stop();
  // Unlike a cycle that runs out, Stop ends playing at once, even with particles alive.
  EXPECT_FALSE(ps->isPlaying());
  Frames(10);
  EXPECT_EQ(ps->particleCount(), n) << "stopping leaves live particles alone";
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
  ps->Play();
  Frames(10);
  ps->Stop(true, EStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(Particles, PlayOnAwakeStartsWhenEnabledAndDeactivationClears) {
  auto* g = GameObject::Create("looping");
  auto* ps = g->AddComponent<ParticleSystem>();
  ps->rateOverTime = 60;  // set after AddComponent: playOnAwake acts at the first step
  EXPECT_FALSE(ps->isPlaying());
  Frames(10);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_GT(ps->particleCount(), 0);
  // Deactivating clears within the call, with no frame between; starting again waits for the next
  // tick.
  g->SetActive(false);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  g->SetActive(true);
  engine.Tick(kDt);
  EXPECT_TRUE(ps->isPlaying());
}

TEST_F(Particles, TheObjectMovesTheEmitterAndLocalParticles) {
  for (ESimulationSpace space : {ESimulationSpace::Local, ESimulationSpace::World}) {
    SCOPED_TRACE(space == ESimulationSpace::Local ? "local" : "world");
    auto* ps = MakeBurstSystem(5);
    ps->simulationSpace = space;
    // No speed and an empty box put the particle exactly on the emitter: a world particle keeps
    // (3, 1), a local one keeps (0, 0), which TransformPoint maps to (-2, 4).
    ps->startSpeed = 0;
    ps->shape = EParticleShape::Box;
    ps->boxSize = {0, 0};
    ps->transform()->SetPosition({3, 1, 0});
    ps->Emit(1);
    ps->transform()->SetPosition({-2, 4, 0});
    engine.Tick(kDt);
    const Vec3 p = ps->GetParticles().at(0).position;
    if (space == ESimulationSpace::World) {
      EXPECT_EQ(p.xy(), (Vec2{3, 1})) << "world particles stay where they were emitted";
    } else {
      EXPECT_EQ(ps->transform()->TransformPoint(p).xy(), (Vec2{-2, 4})) << "local particles ride along";
    }
    Destroy(ps->gameObject());
    engine.Tick(kDt);
  }
}

TEST_F(Particles, TheShapeEmitsAlongTheObjectsUp) {
  auto* ps = MakeBurstSystem(5);
  ps->simulationSpace = ESimulationSpace::World;
  // Without cone or radius there is no random spread: up (0, 1) turned by -90 degrees is (1, 0),
  // times speed 2.
  ps->coneAngle = 0;
  ps->radius = 0;
  ps->startSpeed = 2;
  ps->transform()->SetRotation(-90);  // local up is world +x
  ps->Emit(1);
  EXPECT_NEAR(ps->GetParticles()[0].velocity.x, 2, 1e-4f);
  EXPECT_NEAR(ps->GetParticles()[0].velocity.y, 0, 1e-4f);
}

TEST_F(Particles, GravityPullsDown) {
  auto* ps = MakeBurstSystem(5);
  ps->simulationSpace = ESimulationSpace::World;
  ps->startSpeed = 0;
  ps->gravityModifier = 1;
  ps->Emit(1);
  // One second of gravity gives a fall of about 9.81 / 2 = 4.9 units; the -4.5 limit leaves room
  // for stepping error.
  Frames(60);
  EXPECT_NEAR(ps->GetParticles()[0].velocity.y, -9.81f, 0.01f);
  EXPECT_LT(ps->GetParticles()[0].position.y, -4.5f);
}

TEST_F(Particles, ScaledTimeFreezesAndUnscaledKeepsGoing) {
  auto* scaled = MakeBurstSystem(0.5f);
  auto* realtime = MakeBurstSystem(0.5f);
  realtime->useUnscaledTime = true;
  scaled->Emit(4);
  realtime->Emit(4);
  Time::SetTimeScale(0);
  // 40 frames are 0.67 s of real time, past the 0.5 s lifetime, but no scaled time at all.
  Frames(40);
  Time::SetTimeScale(1);
  EXPECT_EQ(scaled->particleCount(), 4);
  EXPECT_EQ(realtime->particleCount(), 0);
  // Simulate drives a frozen system by hand (what ParticleUnscaledTime does).
  scaled->Simulate(0.6f);
  EXPECT_EQ(scaled->particleCount(), 0);
}

TEST_F(Particles, TheSameSeedGivesTheSameParticles) {
  auto run = [&](std::uint32_t seed) {
    // Seeding comes before the system is made, so equal seeds start from equal random states.
    Random::InitState(seed);
    auto* ps = MakeBurstSystem(3);
    ps->startSpeed = {1, 4};
    ps->startSize = {0.5f, 1.5f};
    ps->shape = EParticleShape::Circle;
    ps->Emit(10);
    Frames(5);
    std::vector<float> out;
    for (const Particle& p : ps->GetParticles()) out.insert(out.end(), {p.position.x, p.position.y, p.startSize});
    Destroy(ps->gameObject());
    engine.Tick(kDt);
    return out;
  };
  EXPECT_EQ(run(11), run(11));
  EXPECT_NE(run(11), run(12));
}

class ParticleDrawing : public RenderTest {};

TEST_F(ParticleDrawing, DrawsParticlesWithColourOverLifetime) {
  const Sprite* dot = Solid("t_white", 100, 100, Color::White());
  auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
  ps->playOnAwake = false;
  ps->rateOverTime = 0;
  ps->startSpeed = 0;
  ps->radius = 0;
  ps->coneAngle = 0;
  ps->startLifetime = 1;
  ps->sprites = {dot};
  ps->colorOverLifetime = Gradient{{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 1}}};
  ps->Emit(1);
  RenderFrame();
  const Rgba early = PixelAtWorld(0, 0);
  EXPECT_GT(early.r, 240) << early;
  // RenderFrame ticks too, so the late picture comes 59 steps after the early one, where the
  // gradient is almost all blue.
  Frames(58);
  RenderFrame();
  const Rgba late = PixelAtWorld(0, 0);
  EXPECT_GT(late.b, 240) << late;
  EXPECT_LT(late.r, 15) << late;
  Frames(5);
  RenderFrame();
  EXPECT_TRUE(PixelAtWorld(0, 0).Near({0, 0, 0, 255})) << "dead particles are not drawn";
}

}  // namespace
}  // namespace eng::test
