#pragma once
// Routes the frame's pointer events (Input::PointerEvents) to UI handlers.
//
// For each event the canvases are raycast from the top: the layer with the highest sorting order
// first (of equal orders, the one drawn last), and within it the graphic drawn last. The first
// raycast target whose rectangle holds the point, inside the masks above it and under no CanvasGroup
// that lets raycasts through, is the target; its object or the nearest parent with a handler gets
// the event (EventHandlers.h):
//   Down: PointerDown (the handling object becomes pointerPress; without a down handler the click
//         handler takes the press), InitializePotentialDrag to the drag handler.
//   Move: once past dragThreshold BeginDrag, then Drag per move. When the drag handler is not the
//         pressed object, the press ends there: PointerUp, and no click will follow.
//   Up:   PointerUp to pointerPress; Click when the release is over the same handler (and not
//         cancelled); EndDrag if dragging.
// Pointer ids are tracked separately. With multiTouchEnabled false only the first pointer counts:
// one that goes down while another is pressed is ignored until it lifts.
//
// Disabling the component (EventSystem::current()->SetEnabled(false)) stops all UI input; presses in
// progress are ended at once (PointerUp and EndDrag, never a click) so no control stays held, and
// pointers still down when it is enabled again are ignored until they lift.
#include <map>
#include <set>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/platform/PointerEvent.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

class EventSystem : public Behaviour {
 public:
  bool multiTouchEnabled = true;  // false: one pointer at a time (the first down)
  float dragThreshold = 15.f;     // canvas units a press moves before a drag begins

  // The event system that receives input: the last one enabled (it stays current while disabled,
  // so it can be enabled again through here). nullptr when none exists.
  static EventSystem* current();

  // Whether the pointer (its current or last known position) is over a raycast target.
  bool IsPointerOverGameObject(int pointerId = 0) const;
  // The topmost target at a canvas point (nullptr: nothing), and all of them, topmost first.
  GameObject* RaycastTop(Vec2 canvasPoint) const;
  std::vector<GameObject*> RaycastAll(Vec2 canvasPoint) const;
  // The data of a pressed pointer (nullptr when that pointer is not pressed here).
  const PointerEventData* GetPointer(int pointerId) const;
  int pressedCount() const { return static_cast<int>(pointers_.size()); }

  // Engine side (the UI's Input-phase system): dispatches one frame's events.
  void Process(const std::vector<PointerEvent>& events);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Down(const PointerEvent& e);
  void Move(const PointerEvent& e);
  void Up(const PointerEvent& e);
  void SetEnter(PointerEventData& d, GameObject* target);
  void CancelAll();

  std::map<int, PointerEventData> pointers_;  // pressed pointers by id
  std::set<int> ignored_;                     // down but not taken (multi-touch off, or down while disabled)
};

}  // namespace eng
