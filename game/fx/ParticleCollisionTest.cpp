#include "game/fx/ParticleCollisionTest.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/seq/Wait.h"
#include "game/audio/AudioManager.h"

namespace {
void Play(const std::string& name) {
  if (AudioManager* sfx = AudioManager::Instance()) sfx->PlaySFX(name);
}
}  // namespace

void ParticleCollisionTest::Awake() {
  if (!particle) particle = gameObject()->GetComponent<eng::ParticleSystem>();
}

void ParticleCollisionTest::OnEnable() {
  launches = 0;
  lifetimes_.clear();
  StartSequence("Launch", Launch());
}

eng::Sequence ParticleCollisionTest::Launch() {
  for (;;) {
    if (particle) particle->Play();
    Play("fireworks_ready");
    ++launches;
    co_await eng::wait::Seconds(eng::Random::Range(minPause, maxPause));
  }
}

void ParticleCollisionTest::LateUpdate() {
  if (!particle) return;
  const auto& ps = particle->GetParticles();
  if (lifetimes_.size() < ps.size()) lifetimes_.resize(ps.size(), 0);
  for (std::size_t i = 0; i < ps.size(); ++i) {
    const float left = ps[i].remainingLifetime;
    if (left > lifetimes_[i]) {
      ++burstsScheduled;
      const std::string bomb = "fireworks_bomb" + std::to_string(eng::Random::Range(1, 5));
      Invoke(
          "Bomb" + std::to_string(burstsScheduled), [bomb] { Play(bomb); }, left);
    }
    lifetimes_[i] = left;
  }
  lifetimes_.resize(ps.size());
}
