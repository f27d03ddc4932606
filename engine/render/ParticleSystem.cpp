/*
 * Simulates and draws particle emitters. StepAll goes through a shared list, which constructor and
 * destructor maintain, and starts systems armed by OnEnable before stepping them. Step ages and
 * moves the live particles, drops the dead, then works out how many the rate and bursts owe; Emit
 * applies the cap and EmitOne rolls each particle's starting values. DrawItem changes no particle
 * and derives size and colour from age. Emitting ends with the cycle or Stop, while playing can
 * last until the final particle dies.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/EngineSystems.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {
constexpr float kGravity = 9.81f;
constexpr int kParticleOrder = 20;  // after tweens (0) and animators (10)

std::vector<ParticleSystem*>& ParticleSystems() {
  static std::vector<ParticleSystem*> all;
  return all;
}
EngineSystems& ParticleSystemHooks() {
  static EngineSystems s;
  return s;
}

// The picture of a particle without sprites: a soft round dot one unit across.
const Sprite& SoftDot() {
  static std::unique_ptr<Texture> tex;
  static Sprite dot;
  if (!tex) {
    constexpr int n = 32;
    std::vector<std::uint8_t> px(n * n * 4);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
        const float d = std::sqrt(dx * dx + dy * dy);
        // Opaque out to half the radius, then fading to nothing at the rim; squaring softens the
        // slope, so at d = 0.75 alpha is 0.5 squared, stored as 63.
        const float a = Mathf::Clamp01((1.f - d) * 2.f);
        std::uint8_t* p = &px[static_cast<std::size_t>(y * n + x) * 4];
        p[0] = p[1] = p[2] = 255;
        p[3] = static_cast<std::uint8_t>(a * a * 255.f);
      }
    tex = Texture::FromPixels(n, n, px.data(), "particle-dot");
    dot.name = "particle-dot";
    dot.texture = tex.get();
    dot.rect = {0, 0, n, n};
    dot.pixelsPerUnit = n;
  }
  return dot;
}

Vec2 Rotate(Vec2 v, float degrees) {
  const float r = degrees * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}
}  // namespace

// A constant returns without drawing a random number, so it leaves the sequence of later draws
// alone. Bounds given in reverse order work too.
float MinMax::Sample() const { return min == max ? min : Random::Range(std::min(min, max), std::max(min, max)); }

ParticleSystem::ParticleSystem() {
  ParticleSystems().push_back(this);
  ParticleSystemHooks().Ensure({{EPhase::AfterUpdate, kParticleOrder, [] { StepAll(); }}});
}

ParticleSystem::~ParticleSystem() { std::erase(ParticleSystems(), this); }

void ParticleSystem::OnEnable() { autoPlayPending_ = true; }

void ParticleSystem::OnDisable() {
  autoPlayPending_ = false;
  playing_ = emitting_ = false;
  particles_.clear();
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
  if (!withChildren) return {this};
  return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* p : Family(withChildren)) {
    // A system already emitting is left alone, so repeated calls don't restart its cycle. One that
    // finished emitting but still has live particles begins again at time zero.
    if (p->playing_ && p->emitting_) continue;
    p->playing_ = p->emitting_ = true;
    p->time_ = 0;
    p->emitAccumulator_ = 0;
  }
}

void ParticleSystem::Stop(bool withChildren, EStopBehavior behavior) {
  for (ParticleSystem* p : Family(withChildren)) {
    p->playing_ = p->emitting_ = false;
    if (behavior == EStopBehavior::StopEmittingAndClear) p->particles_.clear();
  }
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* p : Family(withChildren)) p->particles_.clear();
}

void ParticleSystem::Emit(int count) {
  // The cap is checked before each particle, so a request for 50 with 980 of 1000 alive adds 20.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) EmitOne();
}

void ParticleSystem::Simulate(float dt, bool withChildren) {
  for (ParticleSystem* p : Family(withChildren)) p->Step(dt);
}

void ParticleSystem::EmitOne() {
  Vec2 pos, dir{0, 1};
  switch (shape) {
    case EParticleShape::Cone: {
      // Across the base, each particle leans out by its place: the cone fans out like a spray.
      const float u = Random::Range(-1.f, 1.f);
      pos = {u * radius, 0};
      dir = Rotate({0, 1}, -u * coneAngle);
      break;
    }
    case EParticleShape::Circle: {
      const float a = Random::Range(0.f, 360.f) * Mathf::Deg2Rad;
      dir = {std::cos(a), std::sin(a)};
      // The square root spreads particles evenly over the disc: a draw of 0.25 gives half the
      // radius, which encloses a quarter of the area.
      const float r = emitFromEdge ? radius : radius * std::sqrt(Random::Value());
      pos = dir * r;
      break;
    }
    case EParticleShape::Box:
      pos = {Random::Range(-boxSize.x / 2, boxSize.x / 2), Random::Range(-boxSize.y / 2, boxSize.y / 2)};
      break;
  }
  Particle p;
  const float speed = startSpeed.Sample();
  p.startSize = startSize.Sample();
  p.rotation = startRotation.Sample();
  p.angularVelocity = angularVelocity.Sample();
  p.startColor = Color::Lerp(startColor, startColor2, Random::Value());
  // The floor keeps the lifetime above zero, since DrawItem divides by it.
  p.startLifetime = p.remainingLifetime = std::max(startLifetime.Sample(), 1e-4f);
  p.spriteIndex = sprites.empty() ? 0 : Random::Range(0, static_cast<int>(sprites.size()));
  if (simulationSpace == ESimulationSpace::World) {
    const Affine2 m = transform()->LocalToWorld();
    const Vec3 s = transform()->lossyScale();
    p.position = m.Apply(Vec3(pos));
    // Normalizing removes the object's scale from the direction, so speed stays in world units; a
    // direction that scale collapsed to zero falls back to the unturned one.
    Vec2 d = m.ApplyVector(dir).Normalized();
    if (d.SqrLength() == 0) d = dir;
    p.velocity = d * speed;
    p.startSize *= (std::fabs(s.x) + std::fabs(s.y)) / 2;
    p.rotation += transform()->rotation();
  } else {
    p.position = Vec3(pos);
    p.velocity = dir * speed;
  }
  particles_.push_back(p);
}

void ParticleSystem::Step(float dt) {
  if (dt <= 0) return;
  // Gravity pulls down the world; local particles feel it through the object's inverse map.
  Vec2 g{0, -kGravity * gravityModifier};
  if (simulationSpace == ESimulationSpace::Local && gravityModifier != 0)
    g = transform()->LocalToWorld().Inverse().ApplyVector(g);
  // Clamped at zero so a long step halts a particle rather than reversing it: drag 2 keeps 0.8 of
  // the velocity over 0.1 s and none from 0.5 s up.
  const float keep = std::max(0.f, 1.f - drag * dt);
  for (Particle& p : particles_) {
    p.remainingLifetime -= dt;
    p.velocity += g * dt;
    p.velocity *= keep;
    const Vec2 v = p.velocity + velocityOverLifetime;
    p.position.x += v.x * dt;
    p.position.y += v.y * dt;
    p.rotation += p.angularVelocity * dt;
  }
  // Removing the dead before emission frees their places under maxParticles; particles emitted
  // below first move in the next step.
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });

  if (playing_ && emitting_) {
    const float prev = time_ - startDelay;
    time_ += dt;
    const float now = time_ - startDelay;
    if (now > 0) {
      const float end = looping ? now : std::min(now, duration);
      // Only time past the start delay and, without looping, inside the cycle counts: going from
      // 0.01 s before the delay ends to 0.02 s after it gives a span of 0.02.
      const float span = end - std::max(prev, 0.f);
      int n = 0;
      if (span > 0 && rateOverTime > 0) {
        // Fractions carry over between steps: rate 10 over 0.016 s adds 0.16, so the seventh step
        // reaches 1.12, emits one and keeps 0.12.
        emitAccumulator_ += rateOverTime * span;
        n = static_cast<int>(emitAccumulator_);
        emitAccumulator_ -= static_cast<float>(n);
      }
      // Bursts fire in the step whose [prev, now) holds their time in some cycle.
      for (const ParticleBurst& b : bursts) {
        if (duration <= 0) break;
        const float lo = std::max(prev, 0.f);
        if (!looping) {
          if (b.time >= lo && b.time < now && b.time <= duration) n += b.count;
          continue;
        }
        // Starts at the last cycle whose burst is not after lo and walks forward, so a long step
        // catches several: with duration 1 and a burst at 0.5, the step [0.2, 2.2) fires at 0.5
        // and 1.5.
        for (float k = std::floor((lo - b.time) / duration);; k += 1) {
          const float at = k * duration + b.time;
          if (at >= now) break;
          if (at >= lo) n += b.count;
        }
      }
      Emit(n);
      if (!looping && now >= duration) emitting_ = false;
    }
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::StepAll() {
  auto& all = ParticleSystems();
  for (std::size_t i = 0; i < all.size(); ++i) {
    ParticleSystem* p = all[i];
    if (!p->IsAlive() || !p->isActiveAndEnabled()) continue;
    if (p->autoPlayPending_) {
      // Cleared before playOnAwake is read, so each OnEnable gives at most one automatic start.
      // Play(false) suffices because child systems are armed by their own OnEnable.
      p->autoPlayPending_ = false;
      if (p->playOnAwake) p->Play(false);
    }
    p->Step(p->useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
  }
}

void ParticleSystem::CollectDrawItems(std::vector<eng::DrawItem>& out) {
  if (particles_.empty()) return;
  out.push_back(MakeItem({0, 0, -1, -1}));  // culled per particle when drawn
}

void ParticleSystem::DrawItem(RenderContext& ctx, const eng::DrawItem&) {
  if (!ctx.renderer) return;
  const bool local = simulationSpace == ESimulationSpace::Local;
  const Affine2 objectToWorld = local ? transform()->LocalToWorld() : Affine2{};
  ctx.renderer->SetBlend(blend);
  const Rect& view = ctx.visibleWorld;
  for (const Particle& p : particles_) {
    const float t = Mathf::Clamp01(p.age() / p.startLifetime);
    const float size = p.startSize * sizeOverLifetime.Evaluate(t, 1.f);
    if (size <= 0) continue;
    const Sprite& sprite = sprites.empty() || !sprites[static_cast<std::size_t>(p.spriteIndex)]
                               ? SoftDot()
                               : *sprites[static_cast<std::size_t>(p.spriteIndex)];
    SpriteDraw d;
    d.sprite = &sprite;
    d.world = objectToWorld * Affine2::TRS(p.position, p.rotation, {size, size, 1});
    const Rect b = RenderWorld::SpriteBounds(sprite, d.world);
    if (b.x > view.x + view.w || b.x + b.w < view.x || b.y > view.y + view.h || b.y + b.h < view.y) continue;
    d.color = p.startColor * colorOverLifetime.Evaluate(t);
    if (d.color.a <= 0) continue;
    RenderWorld::DrawSprite(ctx, d);
  }
  // Put back so that items drawn later don't inherit this system's blend mode.
  ctx.renderer->SetBlend(EBlend::Alpha);
}

}  // namespace eng
