/*
 * Chooses the clock again at each update, so a change of time scale is followed without any
 * notification; with no particle system it does nothing.
 */
#include "engine/fx/ParticleUnscaledTime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

namespace eng {

void ParticleUnscaledTime::Awake() {
  if (!particle) particle = gameObject()->GetComponent<ParticleSystem>();
}

void ParticleUnscaledTime::Update() {
  if (particle) particle->useUnscaledTime = Time::TimeScale() < 1;
}

}  // namespace eng
