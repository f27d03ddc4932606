#pragma once
// A scroll view: drags move `content` inside `viewport` (default: the scroll view's own rectangle).
// Released, the content coasts with its drag velocity, losing speed by `decelerationRate` per second
// (velocity × rate^dt each frame); past an end it springs back (Elastic, over `elasticity` seconds,
// and drags past an end are damped), stops at the end (Clamped) or goes on (Unrestricted). Runs in
// LateUpdate on real time, so it scrolls while the game is paused. The content is expected to be a
// direct child of the viewport without scale or rotation.
//
// normalizedPosition: 0 shows the content's bottom (left), 1 its top (right).
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class Scrollbar;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class EMovementType { Unrestricted, Elastic, Clamped };

  bool horizontal = false;  // scrolls sideways
  bool vertical = true;     // scrolls up and down
  EMovementType movementType = EMovementType::Elastic;
  float elasticity = 0.1f;          // spring-back time past an end, seconds
  bool inertia = true;              // coast after release
  float decelerationRate = 0.135f;  // share of velocity kept per second of coasting
  Event<Vec2> onValueChanged;       // normalized position, when the content moved

  RectTransform* content() const { return content_.get(); }
  void SetContent(RectTransform* c) { content_ = c; }
  RectTransform* viewport() const;
  void SetViewport(RectTransform* v) { viewport_ = v; }
  Scrollbar* verticalScrollbar() const { return verticalScrollbar_.get(); }
  void SetVerticalScrollbar(Scrollbar* s) { verticalScrollbar_ = s; }

  Vec2 velocity() const { return velocity_; }  // canvas units per second
  void SetVelocity(Vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  float verticalNormalizedPosition();
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
  float horizontalNormalizedPosition();
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  // What a vertical scrollbar shows: its value (the normalized position) and its handle size (the
  // visible share of the content, less any stretch past an end).
  float verticalScrollbarValue();
  float verticalScrollbarSize();

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Bounds {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
    bool operator==(const Bounds&) const = default;
  };
  void UpdateBounds();
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentAnchoredPosition(Vec2 p);
  void SetNormalizedPosition(float v, int axis);
  float NormalizedPosition(int axis);
  void UpdateScrollbar(Vec2 offset);
  static float RubberDelta(float overStretching, float viewSize);

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  Ref<Scrollbar> verticalScrollbar_;
  Vec2 velocity_;
  bool dragging_ = false;
  Vec2 pointerStartLocal_;
  Vec2 contentStartPosition_;
  Bounds viewBounds_, contentBounds_;
  Bounds prevViewBounds_, prevContentBounds_;
  Vec2 prevPosition_;
  bool hasPrev_ = false;
};

}  // namespace eng
