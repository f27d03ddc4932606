#pragma once
// The play core's one-shot effect templates (hit sparks, skill activation, dust, shield flash,
// warning marker, lightning) and its persistent emitters (coin, diamond, red glow). Each one-shot
// effect plays its sprite frames and particles and removes itself.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {
class ParticleSystem;
class Transform;
}  // namespace eng

namespace PlayEffects {
// One instance of `t` at `pos`, turned `rot` degrees about z and scaled by `scale`; nothing when
// `t` is empty (a scene built without that effect).
void Spawn(const eng::Template& t, eng::Vec3 pos, float rot = 0, float scale = 1);

eng::GameObject* HitSpark();          // white-yellow spark and flecks
eng::GameObject* FireHitSpark();      // red-orange spark (pet attack bonus)
eng::GameObject* CriticalHitSpark();  // large golden burst (spawned at scale 2)
eng::GameObject* SkillActiveBlue();   // activation ring at the hero (buff skills)
eng::GameObject* SkillActiveRed();    // activation ring at the hero (one-punch, spell)
eng::GameObject* SkillDustBlue();     // full-screen motes while the skill backdrop runs
eng::GameObject* SkillDustRed();
eng::GameObject* ShieldFlash();  // where a shield bounce meets the building
eng::GameObject* Warning();      // marker ahead of a boss attack
eng::GameObject* DustLeft();     // ground dust thrown left by a landing building
eng::GameObject* DustRight();
eng::GameObject* JumpDust();              // small puff at the hero's feet
eng::GameObject* Lightning(int variant);  // critical-mode lightning, variants 0…2

// Persistent burst emitters (Emit on demand) created under `parent`.
eng::ParticleSystem* CoinEmitter(eng::Transform* parent);
eng::ParticleSystem* DiamondEmitter(eng::Transform* parent);
eng::ParticleSystem* RedGlowEmitter(eng::Transform* parent);
}  // namespace PlayEffects
