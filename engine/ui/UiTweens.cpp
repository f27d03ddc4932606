/*
 * Builds each tween from a getter and a setter for one property, then gives it the target by which
 * it can later be found and stopped. The Tween reference from Tweens::To is handed back, so
 * callers can go on configuring it.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// The setters below capture raw pointers: a tween whose target is destroyed stops before it would
// call them again, and each target is (or shares the life of) the object written to.

Tween& UiTweens::AnchorMove(RectTransform* rt, Vec2 end, float duration) {
  // rt is used at once to find its Transform, so it must not be null even if the tween starts
  // later.
  return Tweens::To([rt] { return rt->anchoredPosition(); }, [rt](Vec2 v) { rt->SetAnchoredPosition(v); }, end,
                    duration)
      .SetTarget(rt->transform());
}

Tween& UiTweens::AnchorMoveX(RectTransform* rt, float x, float duration) {
  return Tweens::To([rt] { return rt->anchoredPosition().x; }, [rt](float v) { rt->SetAnchoredPositionX(v); }, x,
                    duration)
      .SetTarget(rt->transform());
}

Tween& UiTweens::AnchorMoveY(RectTransform* rt, float y, float duration) {
  return Tweens::To([rt] { return rt->anchoredPosition().y; }, [rt](float v) { rt->SetAnchoredPositionY(v); }, y,
                    duration)
      .SetTarget(rt->transform());
}

Tween& UiTweens::SizeDelta(RectTransform* rt, Vec2 end, float duration) {
  return Tweens::To([rt] { return rt->sizeDelta(); }, [rt](Vec2 v) { rt->SetSizeDelta(v); }, end, duration)
      .SetTarget(rt->transform());
}

Tween& UiTweens::FillAmount(Image* image, float end, float duration) {
  return Tweens::To([image] { return image->fillAmount(); }, [image](float v) { image->SetFillAmount(v); }, end,
                    duration)
      .SetTarget(image);
}

// Writes alpha as well, so beside a running Fade on the same graphic both set alpha and the later
// write of a frame stays.
Tween& UiTweens::ColorTo(Graphic* g, Color end, float duration) {
  return Tweens::To([g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, end, duration).SetTarget(g);
}

Tween& UiTweens::Fade(Graphic* g, float alpha, float duration) {
  return Tweens::To([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, duration).SetTarget(g);
}

// Changes only the group's value; UiSystem multiplies it into the draw items at and below the
// group, whose graphics keep their own colours.
Tween& UiTweens::Fade(CanvasGroup* group, float alpha, float duration) {
  return Tweens::To([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, alpha, duration)
      .SetTarget(group);
}

// Fill, colour and fade tweens have other targets and go on running.
int UiTweens::Kill(RectTransform* rt, bool complete) { return Tweens::Kill(rt->transform(), complete); }

}  // namespace eng
