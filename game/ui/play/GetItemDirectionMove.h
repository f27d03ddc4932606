#pragma once
// One flying icon of a reward burst (GetItemDirection): it pops in, waits, flies to its target
// (the coin or diamond counter), shrinks on the way and, on arrival, makes the target pop and plays
// "ui_money_increase" before it goes. Its pop-in and flight run on scaled time; the target's pop
// runs on real time, so it plays while the game is frozen.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
class RectTransform;
}  // namespace eng

class GetItemDirectionMove : public eng::Behaviour {
 public:
  eng::Ref<eng::RectTransform> rectTransform;  // its own rectangle, found when it wakes
  eng::Ref<eng::Image> myImage;                // its own picture, found when it wakes
  eng::Ref<eng::RectTransform> targetTrans;    // where it flies

  // Scale 0, then after `delayTime` up to a random 0.7..1.2 over 0.2 s (out-back).
  void Boing(float delayTime);
  void SetSprite(std::string_view sprite);
  void SetTarget(eng::RectTransform* target) { targetTrans = target; }
  // After a random 0..0.8 s flies to where the target is now over 0.7 s (in-back), shrinking to 0
  // over 0.3 s from 0.4 s into the flight; arrival calls TargetBoing.
  void Move();
  // The target pops from 50 × 50 to 65 × 65 over 0.2 s of real time, the sound plays, the icon goes.
  void TargetBoing();
  bool arrived() const { return arrived_; }

  void Awake() override;

 private:
  bool arrived_ = false;
};
