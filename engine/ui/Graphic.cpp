/*
 * Gives a graphic its cached RectTransform, its canvas lookup and the default rectangle hit test.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

RectTransform* Graphic::rectTransform() const {
  if (!rect_) rect_ = RectTransform::Of(gameObject());
  return rect_.get();
}

// Walks up the parents on each call, so reparenting or disabling a canvas takes effect at once.
Canvas* Graphic::canvas() const {
  for (const Transform* t = transform(); t; t = t->parent())
    for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
      if (c->isActiveAndEnabled()) return c;
  return nullptr;
}

bool Graphic::IsRaycastLocationValid(Vec2 localPoint) const { return rectTransform()->rect().Contains(localPoint); }

void Graphic::Awake() { rectTransform(); }

}  // namespace eng
