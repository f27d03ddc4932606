/*
 * Tweens the height of one UI element for a screen wipe and keeps a flag in step with it.
 */
#include "engine/fx/BlackOut.h"

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace eng {

void BlackOut::Awake() { RegisterInstance(); }

void BlackOut::BlackOutOn() {
  blackOutOver = true;
  if (!blackOut) return;
  // Stops a wipe still under way, so the new one starts from the height reached.
  UiTweens::Kill(blackOut.get());
  const Vec2 size = blackOut->sizeDelta();
  UiTweens::SizeDelta(blackOut.get(), {size.x, 1.2f * CanvasScaler::kReferenceHeight}, kDuration).SetUpdate(true);
}

void BlackOut::BlackOutOff() {
  if (!blackOut) {
    blackOutOver = false;
    return;
  }
  UiTweens::Kill(blackOut.get());
  const Vec2 size = blackOut->sizeDelta();
  // The behaviour may be destroyed before the tween completes, so the callback checks a Ref.
  Ref<BlackOut> self = this;
  UiTweens::SizeDelta(blackOut.get(), {size.x, 0}, kDuration).SetUpdate(true).OnComplete([self] {
    if (self) self->blackOutOver = false;
  });
}

}  // namespace eng
