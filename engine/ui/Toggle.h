#pragma once
// An on/off switch: a click (EventSystem) flips `isOn` while interactable (own flag and the
// CanvasGroups above) and raises onValueChanged with the new value. The `graphic` (a check mark) is
// shown only while on.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Toggle : public Behaviour, public IPointerClickHandler {
 public:
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Sets the value; raises onValueChanged when it changes and `notify` is true.
  void SetIsOn(bool on, bool notify = true);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  bool IsInteractable() const;
  Graphic* graphic() const { return graphic_.get(); }
  void SetGraphic(Graphic* g);

  void OnPointerClick(PointerEventData& e) override;

 private:
  void Show();

  bool isOn_ = false;
  bool interactable_ = true;
  Ref<Graphic> graphic_;
};

}  // namespace eng
