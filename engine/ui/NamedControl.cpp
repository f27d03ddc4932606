/*
 * Registers a callback that yields the rectangle's centre while the behaviour is enabled, and
 * unregisters it by token on disable.
 */
#include "engine/ui/NamedControl.h"

#include <optional>

#include "engine/platform/Input.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void NamedControl::OnEnable() {
  if (controlName.empty()) return;
  Ref<RectTransform> rect = RectTransform::Of(gameObject());
  token_ = Input::RegisterControl(controlName, {[rect]() -> std::optional<Vec2> {
                                    // The centre is worked out when asked, so it follows a moved
                                    // rectangle.
                                    if (!rect) return std::nullopt;
                                    return rect->WorldRect().Center();
                                  }});
}

void NamedControl::OnDisable() {
  if (token_) Input::UnregisterControl(token_);
  token_ = 0;
}

}  // namespace eng
