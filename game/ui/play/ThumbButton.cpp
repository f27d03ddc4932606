/*
 * Turns pointer events into one press at a time: the first pointer down owns the button until its
 * own release or a disable, both ending in Release().
 */
#include "game/ui/play/ThumbButton.h"

#include "engine/ui/PointerEventData.h"
#include "game/ui/play/UIGameManager.h"

void ThumbButton::OnDisable() { Release(); }

void ThumbButton::OnPointerDown(eng::PointerEventData& e) {
  if (isHeld()) return;
  if (auto* ui = UIGameManager::Instance(); ui && ui->isTouchBlock()) return;
  pointerId_ = e.pointerId;
  pressedThisFrame_ = true;
  if (onDown) onDown();
}

void ThumbButton::OnPointerUp(eng::PointerEventData& e) {
  if (e.pointerId != pointerId_) return;
  Release();
}

void ThumbButton::Release() {
  if (!isHeld()) return;
  // Cleared before onUp runs, so isHeld() is already false inside it.
  pointerId_ = kNoPointer;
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
