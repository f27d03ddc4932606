/*
 * Keeps track of which pointer holds the button and whether it is inside; state() combines this
 * with the interactable checks, and ApplyState turns the result into a tint target or a sprite.
 * Update repeats ApplyState and then moves the tint along by unscaled time. OnDisable clears the
 * pointer fields and puts back a white tint and the unswapped sprite, while OnEnable applies the
 * look with no fade.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace eng {

bool Button::IsInteractable() const {
  if (!interactable_) return false;
  for (const Transform* t = transform(); t; t = t->parent()) {
    bool stop = false;
    for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!g->isActiveAndEnabled()) continue;
      if (!g->interactable()) return false;
      stop = stop || g->ignoreParentGroups();
    }
    // Breaking only after the loop lets the other groups on the same object still refuse, whatever
    // order the components are in.
    if (stop) break;
  }
  return true;
}

Graphic* Button::targetGraphic() const {
  if (!target_) target_ = gameObject()->GetComponent<Graphic>();
  return target_.get();
}

Button::EState Button::state() const {
  if (!IsInteractable()) return EState::Disabled;
  if (pressedBy_ >= 0 && inside_) return EState::Pressed;
  if (inside_) return EState::Highlighted;
  return EState::Normal;
}

void Button::OnPointerDown(PointerEventData& e) {
  if (pressedBy_ >= 0) return;  // one pointer at a time
  pressedBy_ = e.pointerId;
  inside_ = true;
  ApplyState(false);
}

void Button::OnPointerUp(PointerEventData& e) {
  if (e.pointerId != pressedBy_) return;
  pressedBy_ = -1;
  inside_ = false;
  ApplyState(false);
}

void Button::OnPointerClick(PointerEventData& e) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  // EventSystem sends the up before the click, so pressedBy_ is normally -1 here; another id means
  // a different pointer holds the button.
  if (e.pointerId != pressedBy_ && pressedBy_ >= 0) return;
  onClick.Raise();
}

void Button::OnPointerEnter(PointerEventData& e) {
  if (pressedBy_ >= 0 && e.pointerId != pressedBy_) return;
  inside_ = true;
  ApplyState(false);
}

void Button::OnPointerExit(PointerEventData& e) {
  if (pressedBy_ >= 0 && e.pointerId != pressedBy_) return;
  inside_ = false;
  ApplyState(false);
}

void Button::OnEnable() { ApplyState(true); }

void Button::OnDisable() {
  pressedBy_ = -1;
  inside_ = false;
  if (Graphic* g = targetGraphic()) g->SetTintColor(Color::White());
  // Forgets the target, so the next ApplyState sets a tint even when the colour equals tintTo_.
  tintSet_ = false;
  if (swapped_) {
    if (auto* img = dynamic_cast<Image*>(targetGraphic())) img->SetSprite(normalSprite_);
    swapped_ = false;
  }
}

void Button::ApplyState(bool instant) {
  Graphic* g = targetGraphic();
  if (!g) return;
  const EState s = state();
  if (transition == ETransition::ColorTint) {
    Color c = colors.normalColor;
    if (s == EState::Highlighted)
      c = colors.highlightedColor;
    else if (s == EState::Pressed)
      c = colors.pressedColor;
    else if (s == EState::Disabled)
      c = colors.disabledColor;
    c = {c.r * colors.colorMultiplier, c.g * colors.colorMultiplier, c.b * colors.colorMultiplier,
         c.a * colors.colorMultiplier};
    // Update calls this while enabled; without the return, tintTime_ would go back to 0 each time
    // and the fade would never finish.
    if (tintSet_ && c == tintTo_) return;
    tintFrom_ = g->tintColor();
    tintTo_ = c;
    tintTime_ = 0;
    tintSet_ = true;
    if (instant || colors.fadeDuration <= 0) g->SetTintColor(c);
  } else if (transition == ETransition::SpriteSwap) {
    auto* img = dynamic_cast<Image*>(g);
    if (!img) return;
    const Sprite* want = nullptr;
    if (s == EState::Highlighted)
      want = spriteState.highlightedSprite;
    else if (s == EState::Pressed)
      want = spriteState.pressedSprite;
    else if (s == EState::Disabled)
      want = spriteState.disabledSprite;
    if (want) {
      // Saved only on the first swap: going from highlighted to pressed would otherwise store the
      // highlighted sprite as the normal one.
      if (!swapped_) normalSprite_ = img->sprite();
      swapped_ = true;
      img->SetSprite(want);
    } else if (swapped_) {
      img->SetSprite(normalSprite_);
      swapped_ = false;
    }
  }
}

void Button::Update() {
  ApplyState(false);  // interactable may change through groups at any time
  Graphic* g = targetGraphic();
  if (!g || transition != ETransition::ColorTint || !tintSet_) return;
  if (g->tintColor() == tintTo_) return;
  tintTime_ += Time::UnscaledDeltaTime();
  // With the default 0.1 s, 0.025 s gives t = 0.25, so a channel going from 1 to 0.784 shows
  // 0.946.
  const float t = colors.fadeDuration > 0 ? Mathf::Clamp01(tintTime_ / colors.fadeDuration) : 1.f;
  g->SetTintColor(Color::Lerp(tintFrom_, tintTo_, t));
}

}  // namespace eng
