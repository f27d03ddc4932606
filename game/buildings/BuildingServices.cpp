/*
 * Forwards each call to its static callback slot if one is set; an empty std::function tests
 * false, so the call goes to Missing with a name for the log instead of throwing
 * std::bad_function_call.
 */
#include "game/buildings/BuildingServices.h"

#include "engine/core/Log.h"

namespace {
void Missing(std::string_view what) { eng::Log::Info("{} is not connected in this scene", what); }
}  // namespace

void BuildingServices::WaveClearAchievementCheck(int stage) {
  if (waveClearAchievementCheck)
    waveClearAchievementCheck(stage);
  else
    Missing("WaveClearAchievementCheck");
}

void BuildingServices::LoadingOn() {
  if (loadingOn)
    loadingOn();
  else
    Missing("LoadingOn");
}

void BuildingServices::LoadingOff() {
  if (loadingOff)
    loadingOff();
  else
    Missing("LoadingOff");
}

void BuildingServices::GetDiamondDirection() {
  if (getDiamondDirection)
    getDiamondDirection();
  else
    Missing("GetItemDirection.GetDiamond");
}

void BuildingServices::GetCoinDirection() {
  if (getCoinDirection)
    getCoinDirection();
  else
    Missing("GetItemDirection.GetCoin");
}

// The slots are static and outlive a scene, so without this a callback of the previous scene could
// still be called.
void BuildingServices::Reset() {
  waveClearAchievementCheck = nullptr;
  loadingOn = nullptr;
  loadingOff = nullptr;
  getDiamondDirection = nullptr;
  getCoinDirection = nullptr;
}
