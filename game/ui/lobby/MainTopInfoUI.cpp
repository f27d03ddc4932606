/*
 * Polls the shown balances once a frame and compares them with the values drawn last, so no code
 * has to notify the counters of a change.
 */
#include "game/ui/lobby/MainTopInfoUI.h"

#include "engine/ui/Text.h"
#include "game/content/BigInteger.h"
#include "game/save/PlayerInfo.h"

namespace {
void Draw(const eng::Ref<eng::Text>& label, int value) {
  if (label) label->SetText(BigInteger(value).ToStringN0());
}
}  // namespace

// Draws without comparing: a balance of 0 equals the initial prevCoin, so LateUpdate alone would
// leave the label's old text.
void MainTopInfoUI::OnEnable() {
  const PlayerInfo* info = PlayerInfo::GetOrCreate();
  prevCoin = info->SHOWCOIN();
  prevCrystal = info->SHOWCRYSTAL();
  Draw(coinText, prevCoin);
  Draw(crystalText, prevCrystal);
}

void MainTopInfoUI::LateUpdate() {
  const PlayerInfo* info = PlayerInfo::GetOrCreate();
  if (coinText && info->SHOWCOIN() != prevCoin) {
    prevCoin = info->SHOWCOIN();
    Draw(coinText, prevCoin);
  }
  if (crystalText && info->SHOWCRYSTAL() != prevCrystal) {
    prevCrystal = info->SHOWCRYSTAL();
    Draw(crystalText, prevCrystal);
  }
}
