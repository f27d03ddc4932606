#pragma once
// Turns a short drag on its object into one of four direction events. A press is taken only when no
// pointer is tracked; the gesture is judged once: at the release when it comes within limitTime of
// the press, else as soon as limitTime has passed, from the last dragged position. The larger of
// |Δx| and |Δy| decides (vertical when they are equal); under kMinDistance canvas units nothing is
// raised. Time is counted on real time, so a swipe reads the same while play is frozen.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"

class Swipe : public eng::Behaviour,
              public eng::IPointerDownHandler,
              public eng::IInitializePotentialDragHandler,
              public eng::IDragHandler,
              public eng::IPointerUpHandler {
 public:
  static constexpr int kNoPointer = -99;
  static constexpr float kMinDistance = 110;  // canvas units a swipe must travel along its axis

  float limitTime = 0.1f;  // seconds after the press at which the gesture is judged at the latest
  int pointerId = kNoPointer;
  eng::Vec2 touchDown, lastTouchPos;  // canvas units
  float totalTime = 0;

  eng::Event<> swipeLeft, swipeRight, swipeUp, swipeDown;

  void Reset();

  void Update() override;
  void OnDisable() override { Reset(); }
  void OnPointerDown(eng::PointerEventData& e) override;
  void OnInitializePotentialDrag(eng::PointerEventData& e) override;
  void OnDrag(eng::PointerEventData& e) override;
  void OnPointerUp(eng::PointerEventData& e) override;

 private:
  void Judge();
};
