/*
 * Looks up the option afresh on each call: with it on, a flash of 0.8 is shown at 0.35 and one of
 * 0.2 unchanged.
 */
#include "game/save/ComfortOptions.h"

#include <algorithm>

#include "game/save/PlayerInfo.h"

bool ComfortOptions::ReduceFlashesAndShakes() {
  const PlayerInfo* info = PlayerInfo::Instance();
  return info && info->myData.reduceFlashes;
}

float ComfortOptions::FlashAmount(float amount) {
  return ReduceFlashesAndShakes() ? std::min(amount, kFlashCap) : amount;
}

float ComfortOptions::ShakeStrength(float strength) { return ReduceFlashesAndShakes() ? strength * 0.5f : strength; }
