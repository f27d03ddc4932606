#pragma once
// A fresh engine with one root canvas and an event system; boxes are placed by their canvas rectangle
// (lower-left anchored), and pointers go through the platform's input path frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng::test {

// Writes every pointer event it receives as "down1", "up1", "click1", "enter1", … (1 = pointer id).
class Recorder : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  std::vector<std::string> events;
  void OnPointerDown(PointerEventData& e) override { events.push_back("down" + std::to_string(e.pointerId)); }
  void OnPointerUp(PointerEventData& e) override { events.push_back("up" + std::to_string(e.pointerId)); }
  void OnPointerClick(PointerEventData& e) override { events.push_back("click" + std::to_string(e.pointerId)); }
};

// Receives drags only.
class DragRecorder : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  std::vector<std::string> events;
  Vec2 dragged;  // sum of drag deltas
  void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
  void OnDrag(PointerEventData& e) override {
    events.push_back("drag");
    dragged += e.delta;
  }
  void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

class UiTest : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60.0;

  UiTest() {
    canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  }

  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Tick(kDt);
  }
  // A box with an Image covering `r` (canvas units) under `parent` (default: the canvas).
  RectTransform* Box(const std::string& name, Rect r, RectTransform* parent = nullptr) {
    RectTransform* rt = RectTransform::Create(name, parent ? parent : canvas->rectTransform());
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({r.w, r.h});
    rt->SetAnchoredPosition({r.x, r.y});
    rt->gameObject()->AddComponent<Image>();
    return rt;
  }
  Canvas* NewCanvas(const std::string& name, int sortingOrder) {
    Canvas* c = GameObject::Create(name)->AddComponent<Canvas>();
    c->SetSortingOrder(sortingOrder);
    return c;
  }
  // Pointer changes, applied at the next frame's Input phase.
  void Down(int id, Vec2 p) { Input::InjectPointer(id, EPointerPhase::Down, p); }
  void MoveTo(int id, Vec2 p) { Input::InjectPointer(id, EPointerPhase::Move, p); }
  void Up(int id, Vec2 p) { Input::InjectPointer(id, EPointerPhase::Up, p); }
  void Tap(int id, Vec2 p) {
    Down(id, p);
    Frames();
    Up(id, p);
    Frames();
  }

  Engine engine;
  Canvas* canvas = nullptr;
  EventSystem* events = nullptr;
};

}  // namespace eng::test
