#pragma once
// Tweens of UI values, on top of Tweens::To: anchored moves (whole or one axis), sizes, fill amounts,
// colours and fades of graphics (Image, Text) and canvas groups. Like the Transform tweens, the
// anchored move and size tweens target the object's Transform, so Tweens::Kill(rt->transform())
// (or UiTweens::Kill(rt)) stops them together with its scale or rotation tweens; the others target
// the graphic or group they animate. Start values are read when a tween starts, after its delay.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

class RectTransform;
class Graphic;
class Image;
class CanvasGroup;

class UiTweens {
 public:
  static Tween& AnchorMove(RectTransform* rt, Vec2 end, float duration);
  static Tween& AnchorMoveX(RectTransform* rt, float x, float duration);
  static Tween& AnchorMoveY(RectTransform* rt, float y, float duration);
  static Tween& SizeDelta(RectTransform* rt, Vec2 end, float duration);
  static Tween& FillAmount(Image* image, float end, float duration);
  // The whole colour, alpha included, of an Image or a Text.
  static Tween& ColorTo(Graphic* g, Color end, float duration);
  // The alpha only; the other channels keep their live values.
  static Tween& Fade(Graphic* g, float alpha, float duration);
  static Tween& Fade(CanvasGroup* group, float alpha, float duration);
  // Kills the anchored move and size tweens of `rt` (and any other tween of its Transform).
  static int Kill(RectTransform* rt, bool complete = false);
};

}  // namespace eng
