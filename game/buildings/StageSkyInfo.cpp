/*
 * Sets instance_ when the sky theme wakes and hands the theme to the spawner on every enable.
 */
#include "game/buildings/StageSkyInfo.h"

#include "game/buildings/BuildingManager.h"

void StageSkyInfo::Awake() { instance_ = this; }

void StageSkyInfo::OnEnable() {
  StageInfo::OnEnable();
  if (BuildingManager* bm = BuildingManager::Instance()) bm->SetSelectStageInfo(this);
}

void StageSkyInfo::OnDestroy() {
  if (instance_.get() == this) instance_.reset();
}
