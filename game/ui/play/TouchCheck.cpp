/*
 * Adds up the vertical movement of the one pointer it tracks, and forgets that pointer through a
 * delayed or an immediate clear.
 */
#include "game/ui/play/TouchCheck.h"

#include "engine/seq/Wait.h"
#include "engine/ui/PointerEventData.h"

void TouchCheck::OnPointerDown(eng::PointerEventData& e) {
  if (pointerID != kNoPointer) return;
  distY = 0;
  pointerID = e.pointerId;
  isNowTouching_ = true;
  if (onPressed) onPressed();
}

// Without the threshold, small first movements count in distY too.
void TouchCheck::OnInitializePotentialDrag(eng::PointerEventData& e) { e.useDragThreshold = false; }

void TouchCheck::OnDrag(eng::PointerEventData& e) {
  if (e.pointerId == pointerID) distY += e.delta.y;
}

void TouchCheck::OnPointerUp(eng::PointerEventData& e) {
  if (e.pointerId == pointerID) Reset();
}

void TouchCheck::Reset() { StartSequence("ClearNextFrame", ClearNextFrame()); }

eng::Sequence TouchCheck::ClearNextFrame() {
  // Until this frame has passed, distY can still be read and a new press is refused.
  co_await eng::wait::Frame();
  Clear();
  if (onCleared) onCleared();
}

void TouchCheck::Clear() {
  isNowTouching_ = false;
  pointerID = kNoPointer;
  distY = 0;
}

void TouchCheck::OnDisable() {
  Clear();
  if (onDisabledClear) onDisabledClear();
}
