/*
 * Queues a named delayed call on enable and cancels it by that name on disable.
 */
#include "engine/fx/AutoInActive.h"

#include "engine/core/GameObject.h"

namespace eng {

void AutoInActive::OnEnable() {
  Invoke(
      "Inactive", [this] { Inactive(); }, duration);
}

void AutoInActive::OnDisable() { CancelInvoke("Inactive"); }

void AutoInActive::Inactive() { gameObject()->SetActive(false); }

}  // namespace eng
