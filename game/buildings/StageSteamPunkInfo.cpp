/*
 * Enabling the factory theme first runs StageInfo::OnEnable for the camera colour, then selects
 * the theme on the spawner.
 */
#include "game/buildings/StageSteamPunkInfo.h"

#include "game/buildings/BuildingManager.h"

void StageSteamPunkInfo::Awake() { instance_ = this; }

void StageSteamPunkInfo::OnEnable() {
  StageInfo::OnEnable();
  if (BuildingManager* bm = BuildingManager::Instance()) bm->SetSelectStageInfo(this);
}

void StageSteamPunkInfo::OnDestroy() {
  if (instance_.get() == this) instance_.reset();
}
