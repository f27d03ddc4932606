#pragma once
// A burst of 18 to 23 coin or diamond icons that appear over the screen and fly into the coin or
// diamond counter. One instance lives on each screen that pays rewards (the play screen keeps it in
// UIGameManager::getItemDirectionManager). In the lobby a burst blocks the page strip's touches
// while it runs (through the lobbyTouchBlock hooks); in play it blocks nothing.
//
// Bursts may overlap (a second reward within the 2.4 s of the first): each burst keeps the icons it
// made and moves and releases exactly those; an icon that has arrived is gone and is never touched
// again. moveList holds the icons of every burst still in progress.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/seq/Sequence.h"

namespace eng {
class RectTransform;
struct Sprite;
}  // namespace eng
class GetItemDirectionMove;

class GetItemDirection : public eng::Behaviour {
 public:
  static constexpr int kMinIcons = 18, kMaxIcons = 23;  // icons per burst, both included
  static constexpr float kMaxBoingDelay = 0.4f;         // each icon pops in after up to this
  static constexpr float kMoveAfter = 0.8f;             // the icons leave this long after the burst ...
  static constexpr float kReleaseAfter = 1.6f;          // ... and the burst lets go of them this long after that

  eng::Template imageSrc;  // an icon: a UI element with an Image and a GetItemDirectionMove
  const eng::Sprite* diamondSprite = nullptr;
  const eng::Sprite* coinSprite = nullptr;
  eng::Ref<eng::RectTransform> diamondTarget, coinTarget;
  std::vector<eng::Ref<GetItemDirectionMove>> moveList;
  // The lobby's touch block around a burst; empty outside the lobby.
  std::function<void()> lobbyTouchBlockOn, lobbyTouchBlockOff;

  // A plain icon (80 canvas units, the sprite set per burst) for screens that have no icon of
  // their own in a layout.
  static eng::Template PlainIcon();
  // Sets the icon and the coin and diamond pictures to the plain ones.
  void UsePlainIcons();

  void GetDiamond() { Burst(diamondSprite, diamondTarget.get()); }
  void GetCoin() { Burst(coinSprite, coinTarget.get()); }

 private:
  void Burst(const eng::Sprite* sprite, eng::RectTransform* target);
  eng::Sequence MoveSequence(std::vector<eng::Ref<GetItemDirectionMove>> icons);
};
