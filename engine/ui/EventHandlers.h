#pragma once
// The interfaces a component implements to receive pointer events from the EventSystem. A target
// object is found by raycast; each event goes to the nearest object at or above it that has an
// enabled component implementing the interface, and to every such component on that object.
// Handlers run inside the Input phase; they may destroy or deactivate objects (use Destroy).
#include "engine/ui/PointerEventData.h"

namespace eng {

// The pointer went down on this object (or a child without its own handler).
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};

// The pointer that went down on this object came up (wherever it is now), unless a drag of another
// object took it over first.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};

// Down and up on the same object, with no drag of another object in between.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};

// A pressed pointer entered / left this object's rectangle (touch pointers exit when they lift).
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};

// Sent at the press to the object that would receive a drag (a scroll view stops its fling here).
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};

// The pressed pointer moved past the drag threshold: BeginDrag once, Drag per move, EndDrag at the
// release (or when the event system is disabled).
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace eng
