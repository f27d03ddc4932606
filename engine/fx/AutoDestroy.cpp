/*
 * Starts a countdown on enable, in game or real time, that ends in Die().
 */
#include "engine/fx/AutoDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace eng {

void AutoDestroy::OnEnable() {
  // Enabling again waits the full duration, not the remainder.
  elapsed_ = 0;
  if (!isUnscaleTime)
    Invoke(
        "Die", [this] { Die(); }, duration);
}

void AutoDestroy::OnDisable() { CancelInvoke("Die"); }

void AutoDestroy::Update() {
  if (!isUnscaleTime) return;
  elapsed_ += Time::UnscaledDeltaTime();
  if (elapsed_ >= duration) Die();
}

void AutoDestroy::Die() { Destroy(gameObject()); }

}  // namespace eng
