/*
 * Turns a permitted click into a flipped value, handing it through SetIsOn so the graphic is
 * updated before listeners hear of it.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace eng {

bool Toggle::IsInteractable() const {
  if (!interactable_) return false;
  for (const Transform* t = transform(); t; t = t->parent()) {
    bool stop = false;
    // Finishes checking the groups on one object before stop ends the walk, so a non-interactable
    // group still blocks beside one ignoring its parents.
    for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!g->isActiveAndEnabled()) continue;
      if (!g->interactable()) return false;
      stop = stop || g->ignoreParentGroups();
    }
    if (stop) break;
  }
  return true;
}

void Toggle::SetIsOn(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  Show();
  if (notify) onValueChanged.Raise(isOn_);
}

void Toggle::SetGraphic(Graphic* g) {
  graphic_ = g;
  Show();
}

void Toggle::Show() {
  if (Graphic* g = graphic_.get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

}  // namespace eng
