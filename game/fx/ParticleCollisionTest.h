#pragma once
// A fireworks emitter: while enabled it launches its particle system again and again (with the
// sound "fireworks_ready", then a random 0.7–1.6 s pause), and each new particle bursts with a
// "fireworks_bomb1".."fireworks_bomb4" when its lifetime runs out. It tells a new particle by its
// slot's remaining lifetime going up since the last frame.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/seq/Sequence.h"

namespace eng {
class ParticleSystem;
}

class ParticleCollisionTest : public eng::Behaviour {
 public:
  float minPause = 0.7f, maxPause = 1.6f;  // seconds between launches
  eng::Ref<eng::ParticleSystem> particle;  // its own particle system when not set
  int launches = 0;                        // launches since it was enabled
  int burstsScheduled = 0;                 // bursts whose sound has been scheduled

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  eng::Sequence Launch();
  std::vector<float> lifetimes_;  // remaining lifetime per particle slot, last frame
};
