/*
 * Runs two independent parts: a sequence that keeps launching, and a per-frame scan that compares
 * each particle slot with its lifetime from the previous frame and schedules a burst sound.
 */
#include "game/fx/ParticleCollisionTest.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/seq/Wait.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"

void ParticleCollisionTest::Start() {
  if (!particle) particle = gameObject()->GetComponent<eng::ParticleSystem>();
  StartSequence("Launches", Launches());
}

eng::Sequence ParticleCollisionTest::Launches() {
  for (;;) {
    if (particle) particle->Play();
    AudioManager::GetOrCreate()->PlaySFX("fireworks_ready");
    co_await eng::wait::Seconds(eng::Random::Range(0.7f, 1.6f));
  }
}

void ParticleCollisionTest::LateUpdate() {
  if (!particle) return;
  const std::vector<eng::Particle>& live = particle->GetParticles();
  // New slots start at 0, so any particle with time left counts as new.
  if (lifetimes_.size() < live.size()) lifetimes_.resize(live.size(), 0);
  for (std::size_t i = 0; i < live.size(); ++i) {
    const float left = live[i].remainingLifetime;
    // Lifetimes only run down, so 0.30 to 0.28 is the same particle, while 0.28 to 2.0 means the
    // slot was reused.
    if (left > lifetimes_[i]) {  // a new particle in this slot
      ++burstsScheduled;
      // The integer upper bound is exclusive, giving 1 to 4.
      const std::string sound = "fireworks_bomb" + std::to_string(eng::Random::Range(1, 5));
      eng::Ref<ParticleCollisionTest> self = this;
      eng::Tweens::DelayedCall(left, [self, sound] {
        if (!self) return;
        --self->burstsScheduled;
        AudioManager::GetOrCreate()->PlaySFX(sound);
      }).SetTarget(this);
    }
    lifetimes_[i] = left;
  }
  // Dropping dead slots makes them start from 0 when they return.
  lifetimes_.resize(live.size());
}
