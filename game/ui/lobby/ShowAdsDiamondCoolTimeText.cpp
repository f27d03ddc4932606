/*
 * Polls the save for the remaining time each frame, and raises the event from the text value
 * alone, even when there is no text component to write to.
 */
#include "game/ui/lobby/ShowAdsDiamondCoolTimeText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/save/PlayerInfo.h"

void ShowAdsDiamondCoolTimeText::Awake() {
  if (!myText) myText = gameObject()->GetComponent<eng::Text>();
}

void ShowAdsDiamondCoolTimeText::LateUpdate() {
  const std::string left = PlayerInfo::GetOrCreate()->GetRewardVideoLeftCoolTime(rewardType);
  if (myText) myText->SetText(left);
  if (left == "00:00") overEvent.Raise();
}
