/*
 * Builds colour and alpha tweens from getter and setter lambdas that dereference the renderer,
 * which must not be null; SetTarget ties each tween to it.
 */
#include "engine/tween/SpriteTweens.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace eng {

Tween& SpriteTweens::ColorTo(SpriteRenderer* r, Color end, float duration) {
  return Tweens::To([r] { return r->color(); }, [r](Color c) { r->SetColor(c); }, end, duration).SetTarget(r);
}

Tween& SpriteTweens::Fade(SpriteRenderer* r, float alpha, float duration) {
  auto set = [r](float a) {
    Color c = r->color();
    c.a = a;
    r->SetColor(c);
  };
  return Tweens::To([r] { return r->color().a; }, set, alpha, duration).SetTarget(r);
}

}  // namespace eng
