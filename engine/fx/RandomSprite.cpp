/*
 * Finds the renderer when first needed and keeps it, then picks a new picture at each enabling.
 */
#include "engine/fx/RandomSprite.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

void RandomSprite::OnEnable() {
  if (spriteList.empty()) return;
  if (!spriteRenderer) spriteRenderer = gameObject()->GetComponent<SpriteRenderer>();
  if (!spriteRenderer) spriteRenderer = gameObject()->GetComponentInChildren<SpriteRenderer>(true);
  if (!spriteRenderer) return;
  // The integer range must exclude its upper bound, as size() is one past the last index.
  spriteRenderer->SetSprite(
      spriteList[static_cast<std::size_t>(Random::Range(0, static_cast<int>(spriteList.size())))]);
}

}  // namespace eng
