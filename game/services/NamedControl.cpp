/*
 * Registers a callback that works out the object's centre when called, so a moved object is still
 * hit where it is now.
 */
#include "game/services/NamedControl.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/RectTransform.h"

void NamedControl::OnEnable() {
  if (controlName.empty()) return;
  token_ = eng::Input::RegisterControl(controlName, {[this]() -> std::optional<eng::Vec2> {
                                         return eng::RectTransform::Of(gameObject())->WorldRect().Center();
                                       }});
}

void NamedControl::OnDisable() {
  // Zero means not registered, as with an empty name.
  if (token_) eng::Input::UnregisterControl(token_);
  token_ = 0;
}
