/*
 * Looks up the shield's sprite renderer among its children unless already set.
 */
#include "game/play/ShieldBase.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void ShieldBase::Awake() {
  if (!spriteRenderer) spriteRenderer = gameObject()->GetComponentInChildren<eng::SpriteRenderer>(true);
}
