#pragma once
// A burst of 18 to 23 coin or diamond icons that pop up anywhere over the screen and fly into the
// coin or diamond counter: what a screen shows when it pays a reward. One lives on each screen
// that pays rewards (the play screen, the lobby, the store).
//
// Each burst keeps its own icons: a second burst that starts while one flies moves and releases
// only its own, and never touches an icon that has already arrived. `moveList` is the latest
// burst's icons until it is released. All waits are scaled time.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/seq/Sequence.h"

namespace eng {
class RectTransform;
}
class GetItemDirectionMove;

class GetItemDirection : public eng::Behaviour {
 public:
  static constexpr int kMinIcons = 18;  // icons in a burst, both ends included
  static constexpr int kMaxIcons = 23;
  static constexpr float kMoveAfter = 0.8f;     // seconds from the pop-in to the flight
  static constexpr float kReleaseAfter = 1.6f;  // seconds from the flight to the release
  static constexpr float kIconSize = 110;       // canvas units

  std::string diamondSprite = "icon/diamond";
  std::string coinSprite = "icon/coin";
  eng::Ref<eng::RectTransform> diamondTarget;  // the counters' icons the icons fly to
  eng::Ref<eng::RectTransform> coinTarget;
  std::vector<eng::Ref<GetItemDirectionMove>> moveList;  // the latest burst's icons
  // The lobby's touch block (true at the start of a burst, false at its release); empty outside
  // the lobby, where a burst blocks nothing.
  std::function<void(bool)> touchBlock;

  void GetDiamond() { Burst(true); }
  void GetCoin() { Burst(false); }

 private:
  void Burst(bool diamond);
  eng::Sequence MoveSequence(std::vector<eng::Ref<GetItemDirectionMove>> icons);
};
