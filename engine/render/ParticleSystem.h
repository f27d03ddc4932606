#pragma once
// A particle emitter drawn in the world pass: bursts (Emit), timed emission while playing, motion
// under speed, gravity and drag, size and colour over each particle's lifetime.
//
// The emitter is its object's transform: moving, turning or scaling the object moves the emitter.
// With ESimulationSpace::Local live particles move with the object; with World they stay where
// they were emitted. Particles are simulated in the AfterUpdate phase on scaled time (real time with
// `useUnscaledTime`), every draw comes from eng::Random, so a run is a pure function of the seed.
// Live particles keep moving whether or not the system is playing: Emit works on a stopped system.
//
// Units: world units, seconds, degrees (counter-clockwise, like Transform). The shape emits along
// the object's local +y ("up"): a cone of half-angle `coneAngle` around it, or radially from a
// circle, or up from a box.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Curve.h"
#include "engine/render/Renderable.h"
#include "engine/render/Renderer2D.h"

namespace eng {

struct Sprite;

// A value drawn uniformly between min and max (equal for a constant).
struct MinMax {
  float min = 0, max = 0;
  constexpr MinMax() = default;
  constexpr MinMax(float v) : min(v), max(v) {}  // NOLINT: a constant converts implicitly
  constexpr MinMax(float lo, float hi) : min(lo), max(hi) {}
  float Sample() const;
};

enum class EParticleShape { Cone, Circle, Box };
enum class ESimulationSpace { Local, World };
enum class EStopBehavior { StopEmitting, StopEmittingAndClear };

struct Particle {
  Vec3 position{};     // in the simulation space
  Vec2 velocity{};     // units per second, in the simulation space
  float rotation = 0;  // degrees
  float angularVelocity = 0;
  float startSize = 1;
  Color startColor = Color::White();
  float remainingLifetime = 1;
  float startLifetime = 1;
  int spriteIndex = 0;
  float age() const { return startLifetime - remainingLifetime; }
};

struct ParticleBurst {
  float time = 0;  // seconds into the cycle
  int count = 10;
};

class ParticleSystem : public Renderable {
 public:
  // --- main ---
  float duration = 5;                 // seconds of one emission cycle
  bool looping = true;                // repeat the cycle while playing
  bool playOnAwake = true;            // Play() at the first step after becoming active and enabled
  float startDelay = 0;               // seconds between Play() and the first emission
  MinMax startLifetime{5};            // seconds a particle lives
  MinMax startSpeed{5};               // initial speed along the shape's direction
  MinMax startSize{1};                // size multiplier (1: the sprite's own size; 1 unit without)
  MinMax startRotation{0};            // degrees
  MinMax angularVelocity{0};          // degrees per second
  Color startColor = Color::White();  // with startColor2: a random blend of the two per particle
  Color startColor2 = Color::White();
  float gravityModifier = 0;    // multiples of 9.81 units/s² pulling down (world -y)
  float drag = 0;               // fraction of velocity lost per second (0..)
  Vec2 velocityOverLifetime{};  // constant velocity added every step (simulation space)
  ESimulationSpace simulationSpace = ESimulationSpace::Local;
  bool useUnscaledTime = false;  // simulate on real time (keeps moving while time is frozen)
  int maxParticles = 1000;       // emission stops at this many live particles
  // --- emission ---
  float rateOverTime = 10;            // particles per second while playing
  std::vector<ParticleBurst> bursts;  // counts emitted at times of each cycle
  // --- shape ---
  EParticleShape shape = EParticleShape::Cone;
  float coneAngle = 25;       // half-angle in degrees around local +y
  float radius = 1;           // cone base / circle radius (units)
  bool emitFromEdge = false;  // circle: from the rim only
  Vec2 boxSize{1, 1};         // box: width and height (units)
  // --- over lifetime (t = age / lifetime, 0..1) ---
  Curve sizeOverLifetime;      // size multiplier; empty: 1
  Gradient colorOverLifetime;  // colour multiplier; empty: white
  // --- renderer ---
  std::vector<const Sprite*> sprites;  // one picked at random per particle; empty: a soft dot
  EBlend blend = EBlend::Alpha;

  ParticleSystem();
  ~ParticleSystem() override;

  // Starts (or resumes) timed emission; restarts the cycle when it had stopped.
  void Play(bool withChildren = true);
  // Stops timed emission; StopEmittingAndClear also removes live particles.
  void Stop(bool withChildren = true, EStopBehavior behavior = EStopBehavior::StopEmitting);
  // Removes every live particle.
  void Clear(bool withChildren = true);
  // Emits `count` particles at once, playing or not (capped by maxParticles).
  void Emit(int count);
  // Advances this system by `dt` seconds now, as a frame would (ParticleUnscaledTime-style drivers).
  void Simulate(float dt, bool withChildren = true);

  // Playing: Play() was called and the system has not finished (a non-looping system finishes
  // when its cycle is over and its last particle died).
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return time_; }
  // Live particles (simulation space), for behaviours that watch them.
  const std::vector<Particle>& GetParticles() const { return particles_; }

  // Becoming active arms playOnAwake (so fields set right after AddComponent still count);
  // becoming inactive stops and clears.
  void OnEnable() override;
  void OnDisable() override;
  void CollectDrawItems(std::vector<eng::DrawItem>& out) override;
  void DrawItem(RenderContext& ctx, const eng::DrawItem& item) override;

  // Engine side: steps every live, active system (the AfterUpdate system).
  static void StepAll();

 private:
  void Step(float dt);
  void EmitOne();
  std::vector<ParticleSystem*> Family(bool withChildren);
  Rect WorldBounds() const;

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  float time_ = 0;  // seconds since Play, start delay included
  float emitAccumulator_ = 0;
  bool autoPlayPending_ = false;
};

}  // namespace eng
