#pragma once
// Tracks one drag on the lobby's scroll area so the lobby can tell a scroll from a tap: distY is the
// vertical distance dragged since the press (canvas units). A press is taken only when no pointer
// is tracked. At the release of that pointer, or on Reset(), the tracker clears one frame later
// (onCleared runs then: the lobby clears its drag flags and its scroll limiter); when the object is
// disabled it clears at once (onDisabledClear runs instead).
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/seq/Sequence.h"
#include "engine/ui/EventHandlers.h"

class TouchCheck : public eng::Behaviour,
                   public eng::IPointerDownHandler,
                   public eng::IInitializePotentialDragHandler,
                   public eng::IDragHandler,
                   public eng::IPointerUpHandler {
 public:
  static constexpr int kNoPointer = -99;

  int pointerID = kNoPointer;
  float distY = 0;
  bool isNowTouching() const { return isNowTouching_; }

  std::function<void()> onPressed;        // a press was taken (the lobby resets its scroll limiter's drag)
  std::function<void()> onCleared;        // the delayed clear after a release or Reset()
  std::function<void()> onDisabledClear;  // the immediate clear when disabled

  void Reset();

  void OnDisable() override;
  void OnPointerDown(eng::PointerEventData& e) override;
  void OnInitializePotentialDrag(eng::PointerEventData& e) override;
  void OnDrag(eng::PointerEventData& e) override;
  void OnPointerUp(eng::PointerEventData& e) override;

 private:
  eng::Sequence ClearNextFrame();
  void Clear();
  bool isNowTouching_ = false;
};
