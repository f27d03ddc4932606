/*
 * Reads the best wave from the player's save on enabling and turns it into an index that picks one
 * backdrop object.
 */
#include "game/fx/BackbroundBG.h"

#include "engine/core/GameObject.h"
#include "game/save/PlayerInfo.h"

int BackbroundBG::IndexFor(int bestWave) {
  if (bestWave <= 10) return 0;
  if (bestWave <= 20) return 1;
  if (bestWave <= 30) return 2;
  if (bestWave <= 40) return 3;
  if (bestWave <= 50) return 4;
  return 5;
}

void BackbroundBG::OnEnable() {
  // The order must match IndexFor's results: wave 23 gives 2, the sky. Unset objects are skipped.
  const eng::Ref<eng::GameObject> all[] = {forestBGObj, aquaBGObj, skyBGObj, desertBGObj, steamBGObj, hellBGObj};
  for (const auto& g : all)
    if (g) g->SetActive(false);
  const int shown = IndexFor(PlayerInfo::GetOrCreate()->myData.myBestWave);
  if (all[shown]) all[shown]->SetActive(true);
}
