#include "game/ui/play/ThumbButton.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "game/ui/play/UIGameManager.h"

void ThumbButton::OnEnable() {
  if (controlName.empty()) return;
  controlToken_ =
      eng::Input::RegisterControl(controlName, {[this]() -> std::optional<eng::Vec2> {
                                    return transform()->position().xy();  // canvas units: the pivot is the centre
                                  }});
}

void ThumbButton::OnDisable() {
  if (controlToken_) eng::Input::UnregisterControl(controlToken_);
  controlToken_ = 0;
  Release();
}

void ThumbButton::OnPointerDown(eng::PointerEventData& e) {
  if (isHeld()) return;
  if (auto* ui = UIGameManager::Instance(); ui && ui->isTouchBlock()) return;
  pointerId_ = e.pointerId;
  pressedThisFrame_ = true;
  ShowPressed(true);
  if (onDown) onDown();
}

void ThumbButton::OnPointerUp(eng::PointerEventData& e) {
  if (e.pointerId != pointerId_) return;
  Release();
}

void ThumbButton::Release() {
  if (!isHeld()) return;
  pointerId_ = kNoPointer;
  ShowPressed(false);
  if (onUp) onUp();
}

void ThumbButton::Update() {
  if (!isHeld()) return;
  if (pressedThisFrame_) {
    pressedThisFrame_ = false;
    return;
  }
  if (whileHeld) whileHeld();
}

void ThumbButton::ShowPressed(bool pressed) {
  auto* image = gameObject()->GetComponent<eng::Image>();
  if (!image || !normalSprite) return;
  image->SetSprite(pressed && pressedSprite ? pressedSprite : normalSprite);
}
