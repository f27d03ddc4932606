/*
 * Sums unscaled frame times, so a zero time scale cannot stall the count.
 */
#include "game/play/UnscaledDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void UnscaledDestroy::Update() {
  age_ += eng::Time::UnscaledDeltaTime();
  if (age_ >= life) eng::Destroy(gameObject());
}
