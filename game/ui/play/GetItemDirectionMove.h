#pragma once
// One flying icon of a reward burst (GetItemDirection): it pops in where it was placed, flies to its
// target (the coin or diamond counter's icon) and, on arrival, pops the target, plays
// "ui_money_increase" and destroys itself. Its own flight runs on game time; the target's pop on
// real time.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
class RectTransform;
struct Sprite;
}  // namespace eng

class GetItemDirectionMove : public eng::Behaviour {
 public:
  static constexpr float kFlyTime = 0.7f;       // seconds from the start of the flight to the target
  static constexpr float kMaxMoveDelay = 0.8f;  // each icon leaves after a random delay up to this
  static constexpr float kShrinkAfter = 0.4f;   // it starts shrinking this long after leaving ...
  static constexpr float kShrinkTime = 0.3f;    // ... to nothing over this
  static constexpr float kTargetFrom = 50;      // the target pops from this size ...
  static constexpr float kTargetTo = 65;        // ... to this (canvas units, square)

  eng::Ref<eng::RectTransform> rectTransform;
  eng::Ref<eng::Image> myImage;
  eng::Ref<eng::RectTransform> targetTrans;
  bool arrived = false;  // TargetBoing has run (the icon is being destroyed)

  void Boing(float delayTime);
  void SetSprite(const eng::Sprite* sprite);
  void SetTarget(eng::RectTransform* target) { targetTrans = target; }
  void Move();
  void TargetBoing();

  void Awake() override;
};
