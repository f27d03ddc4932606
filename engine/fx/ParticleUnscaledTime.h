#pragma once
// Keeps a particle system moving while play is slowed or frozen: while the time scale is below 1 the
// system runs on real time, and once the scale is back to 1 it runs on game time again.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {

class ParticleSystem;

class ParticleUnscaledTime : public Behaviour {
 public:
  Ref<ParticleSystem> particle;  // own when not set

  void Awake() override;
  void Update() override;
};

}  // namespace eng
