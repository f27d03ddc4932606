#pragma once
// The blink family: each blinks one visual property of its target between a resting value and a
// target value. When enabled it runs an endless sequence: every frame the frame time (real time
// when isUnScaledTime, else game time) is added to blinkTotalTime; t = clamp(total / interval, 0, 1);
// while visibleOn is false the value blends from the target to the resting value at t, while it is
// true from the resting value to the target. When the total reaches the interval it starts again
// from 0, visibleOn flips, and the value holds for blinkStopTime (same clock) and one more frame.
// So the first half-cycle runs from the target to the resting value.
//
//   BlinkAlphaCanvas  a canvas group's alpha (own, else the first below); 0.7 s, 0.2 s, real time
//   BlinkColorImage   an image's colour;                                    0.7 s, 0.2 s, real time
//   BlinkColorSprite  a sprite renderer's colour; always game time, so it stands still while play
//                     is frozen;                                            0.2 s, 0.05 s
//   BlinkColorText    a text's colour and the alpha of its outline;        0.7 s, 0.2 s, real time
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/seq/Sequence.h"

namespace eng {

class CanvasGroup;
class Image;
class SpriteRenderer;
class Text;

class BlinkBase : public Behaviour {
 public:
  float blinkIntervalTime = 0.7f;  // seconds of one half-cycle
  float blinkStopTime = 0.2f;      // seconds held at each end
  bool isUnScaledTime = true;      // real time (keeps blinking while play is frozen)
  bool visibleOn = false;          // which way the current half-cycle runs
  float blinkTotalTime = 0;

  void OnEnable() override;

 protected:
  // Shows the blend at `t` (0..1) of the current half-cycle.
  virtual void Apply(float t) = 0;
  // Looks for the target when the behaviour is enabled; false: nothing to blink.
  virtual bool FindTarget() = 0;

 private:
  Sequence BlinkLoop();
};

class BlinkAlphaCanvas : public BlinkBase {
 public:
  Ref<CanvasGroup> canvasGroup;
  float originalAlpha = 1, targetAlpha = 0;

  void Reset();  // back to originalAlpha

 protected:
  void Apply(float t) override;
  bool FindTarget() override;
};

class BlinkColorImage : public BlinkBase {
 public:
  Ref<Image> image;
  Color originalColor = Color::White(), targetColor = Color::White();

 protected:
  void Apply(float t) override;
  bool FindTarget() override;
};

class BlinkColorSprite : public BlinkBase {
 public:
  BlinkColorSprite();
  Ref<SpriteRenderer> spriteRenderer;
  Color originalColor = Color::White(), targetColor{1, 0, 0, 1};

 protected:
  void Apply(float t) override;
  bool FindTarget() override;
};

class BlinkColorText : public BlinkBase {
 public:
  Ref<Text> text;
  Color originalColor = Color::White(), targetColor = Color::White();

  // Ends the blink and Reset()s.
  void Stop();
  // The original colour, and the outline's alpha equal to the text's.
  void Reset();

 protected:
  void Apply(float t) override;
  bool FindTarget() override;
};

}  // namespace eng
