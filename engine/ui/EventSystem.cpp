/*
 * Turns a batch of pointer events into press, click, drag, enter and exit calls on the objects
 * under the pointer. Down raycasts, picks the press and drag targets and stores them per pointer
 * id in pointers_; Move and Up work from that record, and Up removes it. Ids in ignored_ have no
 * record, so their moves do nothing and their lift only drops the id. A handler may disable this
 * component in the middle of an event, which runs CancelAll and empties pointers_, so code after a
 * handler call must look the pointer up again.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace eng {
namespace {

bool Receives(const Component* c) {
  if (!c->IsAlive()) return false;
  if (auto* b = dynamic_cast<const Behaviour*>(c)) return b->isActiveAndEnabled();
  // A component that is not a Behaviour has no enabled flag, so its object's active state decides.
  return c->gameObject()->activeInHierarchy();
}

template <typename T>
std::vector<T*> HandlersOn(const GameObject* g) {
  std::vector<T*> out;
  if (!g || !g->IsAlive()) return out;
  for (const auto& c : g->components())
    if (auto* h = dynamic_cast<T*>(c.get()); h && Receives(c.get())) out.push_back(h);
  return out;
}

// The object at or above `g` that handles T.
template <typename T>
GameObject* HandlerOf(GameObject* g) {
  for (Transform* t = g ? g->transform() : nullptr; t; t = t->parent())
    if (!HandlersOn<T>(t->gameObject()).empty()) return t->gameObject();
  return nullptr;
}

template <typename T, typename F>
bool Execute(GameObject* g, F&& call) {
  // The list is taken before the first call, so handlers added meanwhile are not called this time.
  // One destroyed by an earlier handler is skipped, yet the result still counts it.
  const auto handlers = HandlersOn<T>(g);
  for (T* h : handlers)
    if (dynamic_cast<Component*>(h)->IsAlive()) call(*h);
  return !handlers.empty();
}

}  // namespace

EventSystem* EventSystem::current() { return UiSystem::Get().currentEventSystem(); }

void EventSystem::Awake() { UiSystem::Get().AddEventSystem(this); }

void EventSystem::OnEnable() {
  UiSystem::Get().MakeCurrent(this);
  // Pointers already down belong to no press here; they count again once lifted.
  ignored_.clear();
  for (const Touch& t : Input::touches())
    if (t.phase != ETouchPhase::Ended && t.phase != ETouchPhase::Canceled) ignored_.insert(t.fingerId);
  if (Input::IsPointerDown(Input::kMousePointer)) ignored_.insert(Input::kMousePointer);
}

void EventSystem::OnDisable() { CancelAll(); }

void EventSystem::OnDestroy() { UiSystem::Get().RemoveEventSystem(this); }

GameObject* EventSystem::RaycastTop(Vec2 p) const {
  const auto hits = UiSystem::Get().RaycastAll(p);
  return hits.empty() ? nullptr : hits.front().graphic->gameObject();
}

std::vector<GameObject*> EventSystem::RaycastAll(Vec2 p) const {
  std::vector<GameObject*> out;
  for (const UiDrawItem& h : UiSystem::Get().RaycastAll(p)) out.push_back(h.graphic->gameObject());
  return out;
}

const PointerEventData* EventSystem::GetPointer(int id) const {
  auto it = pointers_.find(id);
  return it == pointers_.end() ? nullptr : &it->second;
}

bool EventSystem::IsPointerOverGameObject(int id) const {
  if (const PointerEventData* d = GetPointer(id)) return RaycastTop(d->position) != nullptr;
  if (id == Input::kMousePointer) return RaycastTop(Input::mouseCanvasPosition()) != nullptr;
  for (const Touch& t : Input::touches())
    if (t.fingerId == id) return RaycastTop(t.position) != nullptr;
  return false;
}

void EventSystem::Process(const std::vector<PointerEvent>& events) {
  if (events.empty() || !isActiveAndEnabled()) return;
  UiSystem::Get().LayoutIfChanged();  // hit the rectangles as they are now
  for (const PointerEvent& e : events) {
    if (!isActiveAndEnabled()) break;  // a handler switched input off
    switch (e.phase) {
      case EPointerPhase::Down:
        Down(e);
        break;
      case EPointerPhase::Move:
        Move(e);
        break;
      case EPointerPhase::Up:
        Up(e);
        break;
    }
  }
}

void EventSystem::Down(const PointerEvent& e) {
  // The platform never repeats a Down: a pointer we still list lifted unseen (input was off).
  ignored_.erase(e.id);
  pointers_.erase(e.id);
  // With multi-touch off, a second finger is parked here: its moves find no record, and its lift
  // takes the id out again in Up.
  if (!multiTouchEnabled && !pointers_.empty()) {
    ignored_.insert(e.id);
    return;
  }
  // Handlers work on a copy (one may switch input off and end every press); it is stored back if
  // the pointer is still pressed afterwards.
  pointers_[e.id] = PointerEventData{};
  PointerEventData d;
  d.pointerId = e.id;
  d.position = d.pressPosition = e.position;
  GameObject* hit = RaycastTop(e.position);
  d.pointerCurrentRaycast = hit;
  d.rawPointerPress = hit;
  d.eligibleForClick = true;
  SetEnter(d, hit);
  GameObject* press = HandlerOf<IPointerDownHandler>(hit);
  GameObject* drag = HandlerOf<IDragHandler>(hit);
  if (press) Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  // An object that handles clicks but not presses still becomes the press target; otherwise Up
  // would have nothing to click.
  if (!press) press = HandlerOf<IPointerClickHandler>(hit);
  d.pointerPress = press;
  d.pointerDrag = drag;
  if (drag && pointers_.count(e.id))
    Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
  if (auto it = pointers_.find(e.id); it != pointers_.end()) it->second = d;
}

void EventSystem::Move(const PointerEvent& e) {
  auto it = pointers_.find(e.id);
  if (it == pointers_.end()) return;
  PointerEventData d = it->second;
  const auto still = [&] { return pointers_.count(e.id) > 0; };
  d.position = e.position;
  d.delta = e.delta;
  GameObject* hit = RaycastTop(e.position);
  d.pointerCurrentRaycast = hit;
  SetEnter(d, hit);
  if (still() && d.pointerDrag) {
    bool go = true;
    if (!d.dragging) {
      // A distance of exactly dragThreshold already starts the drag. It is measured from the press
      // point, so slow movement adds up over several moves.
      if (d.useDragThreshold && Vec2::Distance(d.position, d.pressPosition) < dragThreshold) {
        go = false;
      } else {
        d.dragging = true;
        Execute<IBeginDragHandler>(d.pointerDrag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
      }
    }
    // When a parent starts to scroll under a pressed child button, the button gets its up now and
    // loses the click. An object that is both press and drag target keeps the press and may still
    // be clicked at the release.
    if (go && still() && d.pointerPress && d.pointerPress.get() != d.pointerDrag.get()) {
      GameObject* press = d.pointerPress.get();
      d.eligibleForClick = false;
      // Cleared before the call and stored at the end, so Up does not call the press target a
      // second time.
      d.pointerPress = nullptr;
      d.rawPointerPress = nullptr;
      Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    }
    if (go && still() && d.pointerDrag)
      Execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
  }
  if (auto again = pointers_.find(e.id); again != pointers_.end()) again->second = d;
}

void EventSystem::Up(const PointerEvent& e) {
  if (ignored_.erase(e.id)) return;
  auto it = pointers_.find(e.id);
  if (it == pointers_.end()) return;
  PointerEventData d = it->second;
  // Removed before the handlers run: one that disables this component would otherwise make
  // CancelAll send a second OnPointerUp.
  pointers_.erase(it);
  d.position = e.position;
  d.delta = e.delta;
  d.cancelled = e.cancelled;
  GameObject* hit = RaycastTop(e.position);
  d.pointerCurrentRaycast = hit;
  GameObject* press = d.pointerPress.get();
  if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  // The release must lead to the same object as the press through the nearest click handler:
  // pressing a button's icon and lifting on its label, neither with handlers of its own, still
  // clicks the button.
  if (press && !e.cancelled && d.eligibleForClick && press == HandlerOf<IPointerClickHandler>(hit))
    Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  if (d.dragging && d.pointerDrag)
    Execute<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  d.dragging = false;
  d.pointerPress = nullptr;
  SetEnter(d, nullptr);
}

void EventSystem::SetEnter(PointerEventData& d, GameObject* target) {
  GameObject* old = d.pointerEnter.get();
  if (old == target) return;
  const Transform* common = nullptr;
  // Going from one child of a panel to its sibling finds the panel as common: the first child
  // exits, then the second enters, and the panel hears nothing. With no old object or no target,
  // common stays null and the whole chain up to the root is told.
  if (old && target)
    for (const Transform* t = old->transform(); t && !common; t = t->parent())
      if (target->transform()->IsChildOf(t)) common = t;
  d.pointerEnter = target;
  for (Transform* t = old ? old->transform() : nullptr; t && t != common; t = t->parent())
    Execute<IPointerExitHandler>(t->gameObject(), [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
  for (Transform* t = target ? target->transform() : nullptr; t && t != common; t = t->parent())
    Execute<IPointerEnterHandler>(t->gameObject(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
}

void EventSystem::CancelAll() {
  // Taking the records out first leaves pointers_ empty for the handlers, so GetPointer returns
  // null for these ids and a nested CancelAll has nothing to send twice.
  auto pressed = std::move(pointers_);
  // A moved-from container is left in an unspecified state, hence the explicit clear.
  pointers_.clear();
  for (auto& entry : pressed) {
    PointerEventData& d = entry.second;  // a named reference: lambdas below capture it
    d.cancelled = true;
    d.eligibleForClick = false;
    if (d.pointerPress)
      Execute<IPointerUpHandler>(d.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    if (d.dragging && d.pointerDrag)
      Execute<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.dragging = false;
    SetEnter(d, nullptr);
  }
}

}  // namespace eng
