/*
 * Polls an animator every frame and ends the object once its state has played through; with no
 * animator found, the object stays as it is.
 */
#include "engine/fx/AutoSyncDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"

namespace eng {
namespace {
bool PlayedThrough(const Animator* a) { return a && a->GetCurrentStateInfo(0).normalizedTime >= 1; }
}  // namespace

void AutoSyncDestroy::Update() {
  if (PlayedThrough(gameObject()->GetComponentInChildren<Animator>())) Destroy(gameObject());
}

void AutoSyncInActive::Update() {
  if (PlayedThrough(gameObject()->GetComponent<Animator>())) gameObject()->SetActive(false);
}

}  // namespace eng
