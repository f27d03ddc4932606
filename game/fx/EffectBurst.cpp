/*
 * Turns a burst description and its family's look into a configured particle system on a new child
 * object. Nothing is kept here, so later changes to the description do not reach the emitter.
 */
#include "game/fx/EffectBurst.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"

eng::ParticleSystem* EffectBurst::Add(eng::GameObject* root, const EffectBurst& b, const EffectBurstLook& look,
                                      const char* name) {
  eng::GameObject* g = eng::GameObject::Create(name, root->transform());
  g->transform()->SetLocalRotation(b.rotation);
  auto* ps = g->AddComponent<eng::ParticleSystem>();
  ps->looping = b.rate > 0;
  // A positive rate makes a looping one-second stream; otherwise a single 0.1 s run carries the
  // burst. Count and rate may both be set, and the burst then accompanies the stream.
  ps->duration = b.rate > 0 ? 1 : 0.1f;
  ps->rateOverTime = b.rate;
  if (b.count > 0) ps->bursts = {{0, b.count}};
  ps->playOnAwake = b.playOnAwake;
  ps->startSpeed = b.speed;
  ps->startLifetime = b.lifetime;
  ps->startSize = b.size;
  ps->startColor = b.color;
  ps->startColor2 = b.color2;
  ps->gravityModifier = b.gravity;
  ps->coneAngle = b.cone;
  // Tests whether the option is set, not its value, so an explicit radius of 0 overrides the look.
  ps->radius = b.radius.value_or(look.radius);
  ps->shape = look.shape;
  ps->drag = look.drag;
  ps->simulationSpace = eng::ESimulationSpace::World;
  ps->useUnscaledTime = b.unscaled.value_or(look.unscaled);
  ps->startRotation = {0, 360};
  ps->angularVelocity = look.spin;
  ps->colorOverLifetime = eng::Gradient::Fade(1, 0);
  ps->sizeOverLifetime = eng::Curve::Line(1, look.sizeTo);
  // Names the atlas does not find are left out.
  for (const std::string& n : b.sprites)
    if (const eng::Sprite* s = eng::SpriteAtlas::Main().Get(n)) ps->sprites.push_back(s);
  ps->SetSortingLayerName("Effect");
  ps->SetSortingOrder(b.order.value_or(look.order));
  return ps;
}
