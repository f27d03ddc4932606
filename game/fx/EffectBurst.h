#pragma once
// A burst of particles (or a steady stream) on the effect layer, the way the hit sparks, the skills
// and the hazards all throw them: a short world-space emission whose particles turn at random, slow
// by drag, fade out and shrink. What one family of effects shares (drag, how far they shrink, the
// shape, spin and its usual order, radius and clock) is its `EffectBurstLook`; what differs from one
// effect to the next is the `EffectBurst`, whose unset optional fields fall back to the look.
#include <optional>
#include <string>
#include <vector>

#include "engine/render/ParticleSystem.h"

namespace eng {
class GameObject;
}

// The parts of a burst that a whole family of effects has in common.
struct EffectBurstLook {
  float drag = 1.2f;    // fraction of velocity lost per second
  float sizeTo = 0.5f;  // a particle's size at the end of its life, as a fraction of its start size
  eng::EParticleShape shape = eng::EParticleShape::Cone;
  eng::MinMax spin{0};    // degrees per second
  float radius = 0.2f;    // of the emitting shape, world units
  int order = 12;         // sorting order on the effect layer
  bool unscaled = false;  // simulate on real time (keeps moving while time is frozen)
};

struct EffectBurst {
  std::vector<std::string> sprites;  // atlas names; a particle draws one of them at random
  int count = 12;                    // particles at once at the start; 0 for none
  eng::MinMax speed{2, 6};           // units per second
  eng::MinMax lifetime{0.4f, 0.9f};  // seconds
  eng::MinMax size{0.3f, 0.7f};      // world units
  eng::Color color = eng::Color::White();
  eng::Color color2 = eng::Color::White();  // each particle's start colour lies between the two
  float gravity = 0;
  float cone = 180;                            // half-angle in degrees around the emitter's local +y
  std::optional<float> radius = std::nullopt;  // the look's when unset
  float rotation = 0;                          // the emitter's z turn (degrees): the cone points along its local +y
  std::optional<bool> unscaled = std::nullopt;
  bool playOnAwake = true;
  std::optional<int> order = std::nullopt;
  float rate = 0;  // particles per second while playing; above 0 the emitter loops

  // Adds the emitter on a child `name` of `root` and returns it.
  static eng::ParticleSystem* Add(eng::GameObject* root, const EffectBurst& b, const EffectBurstLook& look,
                                  const char* name = "Particles");
};
