/*
 * Fades a target back and forth between two looks, resting at each end. BlinkBase owns the timing
 * loop, while the classes for canvas groups, images, sprites and text supply FindTarget, which
 * decides whether the loop starts, and Apply, which draws a phase from 0 to 1. The loop flips the
 * shared visibleOn after each fade, and Apply reads it for the direction.
 */
#include "engine/fx/Blink.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/seq/Wait.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng {
namespace {
// The target on the behaviour's own object, else the first below it.
template <typename T>
T* OwnOrChild(GameObject* g) {
  if (T* own = g->GetComponent<T>()) return own;
  return g->GetComponentInChildren<T>(true);
}
}  // namespace

// blinkTotalTime and visibleOn are not reset here, so a new loop goes on from their last values.
void BlinkBase::OnEnable() {
  if (!FindTarget()) return;
  StartSequence("Blink", BlinkLoop());
}

Sequence BlinkBase::BlinkLoop() {
  for (;;) {
    blinkTotalTime += isUnScaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // The clamp makes a fade finish exactly on its end value: 0.25 s into a 0.2 s interval gives
    // 1, not 1.25. An interval of 0 also gives 1, a straight jump without a division by zero.
    Apply(std::clamp(blinkIntervalTime > 0 ? blinkTotalTime / blinkIntervalTime : 1.f, 0.f, 1.f));
    if (blinkTotalTime >= blinkIntervalTime) {
      blinkTotalTime = 0;
      // Swapping the ends as the time returns to 0 keeps the look unchanged: phase 0 of the next
      // fade equals phase 1 of this one.
      visibleOn = !visibleOn;
      if (isUnScaledTime)
        co_await wait::Realtime(blinkStopTime);
      else
        co_await wait::Seconds(blinkStopTime);
    }
    // Gives up control on every pass; without it the endless loop would never let the frame
    // finish.
    co_await wait::Frame();
  }
}

// --- canvas group alpha ---

bool BlinkAlphaCanvas::FindTarget() {
  if (!canvasGroup) canvasGroup = OwnOrChild<CanvasGroup>(gameObject());
  return canvasGroup != nullptr;
}

void BlinkAlphaCanvas::Apply(float t) {
  if (!canvasGroup) return;
  const float from = visibleOn ? originalAlpha : targetAlpha, to = visibleOn ? targetAlpha : originalAlpha;
  canvasGroup->SetAlpha(Mathf::Lerp(from, to, t));
}

void BlinkAlphaCanvas::Reset() {
  if (canvasGroup) canvasGroup->SetAlpha(originalAlpha);
}

// --- image colour ---

bool BlinkColorImage::FindTarget() {
  if (!image) image = OwnOrChild<Image>(gameObject());
  return image != nullptr;
}

void BlinkColorImage::Apply(float t) {
  if (!image) return;
  image->SetColor(visibleOn ? Color::Lerp(originalColor, targetColor, t) : Color::Lerp(targetColor, originalColor, t));
}

// --- sprite colour ---

BlinkColorSprite::BlinkColorSprite() {
  blinkIntervalTime = 0.2f;
  blinkStopTime = 0.05f;
  isUnScaledTime = false;
}

// Runs on each enable, so isUnScaledTime set to true beforehand is put back to false before the
// loop starts.
bool BlinkColorSprite::FindTarget() {
  isUnScaledTime = false;  // a world sprite freezes with the game
  if (!spriteRenderer) spriteRenderer = OwnOrChild<SpriteRenderer>(gameObject());
  return spriteRenderer != nullptr;
}

void BlinkColorSprite::Apply(float t) {
  if (!spriteRenderer) return;
  spriteRenderer->SetColor(visibleOn ? Color::Lerp(originalColor, targetColor, t)
                                     : Color::Lerp(targetColor, originalColor, t));
}

// --- text colour and outline ---

bool BlinkColorText::FindTarget() {
  if (!text) text = OwnOrChild<Text>(gameObject());
  return text != nullptr;
}

void BlinkColorText::Apply(float t) {
  if (!text) return;
  const Color c = visibleOn ? Color::Lerp(originalColor, targetColor, t) : Color::Lerp(targetColor, originalColor, t);
  text->SetColor(c);
  // The outline keeps its own colour and takes only the alpha, so it fades together with the text.
  Color outline = text->outlineColor();
  outline.a = c.a;
  text->SetOutlineColor(outline);
}

void BlinkColorText::Stop() {
  // The loop is stopped before the colour is restored, so that no later Apply overwrites it.
  StopSequence("Blink");
  Reset();
}

void BlinkColorText::Reset() {
  if (!text) return;
  text->SetColor(originalColor);
  Color outline = text->outlineColor();
  outline.a = text->color().a;
  text->SetOutlineColor(outline);
}

}  // namespace eng
