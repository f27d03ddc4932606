#pragma once
// What the event system tells a handler about one pointer. Positions are canvas units (y up from the
// view's bottom-left), like PointerEvent. The object fields read null once their object is destroyed.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

struct PointerEventData {
  int pointerId = 0;                      // 0 = mouse, >= 1 touches (the platform's ids)
  Vec2 position;                          // where the pointer is now
  Vec2 pressPosition;                     // where it went down
  Vec2 delta;                             // moved since the previous event of this pointer
  Ref<GameObject> pointerPress;           // the object that took the press (nullptr once a drag took over)
  Ref<GameObject> rawPointerPress;        // the object hit at the press, whether or not it handles it
  Ref<GameObject> pointerDrag;            // the object that receives drag events
  Ref<GameObject> pointerEnter;           // the object the pointer is over (while pressed)
  Ref<GameObject> pointerCurrentRaycast;  // the topmost target under the pointer now
  bool dragging = false;                  // BeginDrag was sent and EndDrag not yet
  bool eligibleForClick = false;          // cleared when a drag takes the pointer from the press
  bool useDragThreshold = true;           // a handler may clear it in OnInitializePotentialDrag
  bool cancelled = false;                 // on Up: the platform cancelled the pointer (no click follows)
};

}  // namespace eng
