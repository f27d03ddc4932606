#pragma once
// A fireworks emitter: when started it plays its particle system with "fireworks_ready" again and
// again, a random 0.7-1.6 s apart; after every frame's updates it spots each new particle (a slot
// whose remaining lifetime went up) and plays "fireworks_bomb1".."fireworks_bomb4" when that
// particle bursts, at the end of its lifetime (game time).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/seq/Sequence.h"

namespace eng {
class ParticleSystem;
}

class ParticleCollisionTest : public eng::Behaviour {
 public:
  eng::Ref<eng::ParticleSystem> particle;  // own when not set
  int burstsScheduled = 0;                 // bursts whose sound is on its way (for the state dump)

  void Start() override;
  void LateUpdate() override;

 private:
  eng::Sequence Launches();
  std::vector<float> lifetimes_;
};
