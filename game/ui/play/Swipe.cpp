/*
 * Follows one pointer from press to verdict: the handlers record positions, Update counts the
 * time, and whichever comes first, release or time limit, calls Judge and then Reset.
 */
#include "game/ui/play/Swipe.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"

void Swipe::Reset() {
  pointerId = kNoPointer;
  totalTime = 0;
}

void Swipe::OnPointerDown(eng::PointerEventData& e) {
  if (pointerId != kNoPointer) return;
  pointerId = e.pointerId;
  touchDown = lastTouchPos = e.position;
  totalTime = 0;
}

// With no threshold small movements are reported too, so lastTouchPos is up to date when Update
// judges.
void Swipe::OnInitializePotentialDrag(eng::PointerEventData& e) { e.useDragThreshold = false; }

void Swipe::OnDrag(eng::PointerEventData& e) {
  if (e.pointerId == pointerId) lastTouchPos = e.position;
}

void Swipe::OnPointerUp(eng::PointerEventData& e) {
  // Once Update has judged, pointerId is kNoPointer, so the later release raises no second event.
  if (e.pointerId != pointerId) return;
  lastTouchPos = e.position;
  if (totalTime < limitTime) Judge();
  Reset();
}

void Swipe::Update() {
  if (pointerId == kNoPointer) return;
  totalTime += eng::Time::UnscaledDeltaTime();
  if (totalTime < limitTime) return;
  Judge();
  Reset();
}

void Swipe::Judge() {
  const eng::Vec2 d = lastTouchPos - touchDown;
  // A drag of (130, 40) raises swipeRight; (90, 80) raises nothing, since 90 is under 110.
  if (std::fabs(d.x) > std::fabs(d.y)) {
    if (std::fabs(d.x) < kMinDistance) return;
    (d.x > 0 ? swipeRight : swipeLeft).Raise();
  } else {
    if (std::fabs(d.y) < kMinDistance) return;
    (d.y > 0 ? swipeUp : swipeDown).Raise();
  }
}
