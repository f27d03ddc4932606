/*
 * Collects the sprite renderers below the object, inactive ones included, and tweens their alpha
 * together.
 */
#include "game/play/MagicCircle.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/SpriteTweens.h"
#include "engine/tween/Tweens.h"

void MagicCircle::Awake() {
  spriteRenderers.clear();
  for (eng::SpriteRenderer* r : gameObject()->GetComponentsInChildren<eng::SpriteRenderer>(true))
    spriteRenderers.emplace_back(r);
}

void MagicCircle::Fade(float from, float to, float duration, float delay) {
  for (const eng::Ref<eng::SpriteRenderer>& r : spriteRenderers) {
    if (!r) continue;
    // An earlier fade would otherwise keep writing the colour. The starting alpha shows at once,
    // even during the delay.
    eng::Tweens::Kill(r.get());
    r->SetColor({1, 1, 1, from});
    eng::SpriteTweens::ColorTo(r.get(), {1, 1, 1, to}, duration).SetDelay(delay).SetUpdate(true);
  }
}
