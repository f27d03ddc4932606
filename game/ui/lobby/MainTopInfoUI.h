#pragma once
// The lobby's coin and diamond counters: they draw the shown balances (PlayerInfo::SHOWCOIN,
// SHOWCRYSTAL) with thousands separators, so a reward counts up visibly as the shown values roll
// towards the real balances. A label is redrawn only when its value changed (after all updates).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

class MainTopInfoUI : public eng::Behaviour {
 public:
  eng::Ref<eng::Text> coinText, crystalText;  // either may be missing
  int prevCoin = 0, prevCrystal = 0;          // the values drawn last

  void OnEnable() override;
  void LateUpdate() override;
};
