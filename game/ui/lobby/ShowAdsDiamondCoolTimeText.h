#pragma once
// The time left of a free video's cool-down, "mm:ss", written every frame after the updates
// (PlayerInfo::GetRewardVideoLeftCoolTime). While it reads exactly "00:00" it raises `overEvent`,
// every frame: the store wires that to bring the free-video button back.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/content/Enums.h"

namespace eng {
class Text;
}

class ShowAdsDiamondCoolTimeText : public eng::Behaviour {
 public:
  eng::Ref<eng::Text> myText;  // empty: the text on its own object
  ERewardVideo rewardType = ERewardVideo::FREE_DIAMOND;
  eng::Event<> overEvent;

  void Awake() override;
  void LateUpdate() override;
};
