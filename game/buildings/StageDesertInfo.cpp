/*
 * Tracks the live desert theme in instance_ and makes it the spawner's current theme on each
 * enable.
 */
#include "game/buildings/StageDesertInfo.h"

#include "game/buildings/BuildingManager.h"

void StageDesertInfo::Awake() { instance_ = this; }

void StageDesertInfo::OnEnable() {
  StageInfo::OnEnable();
  if (BuildingManager* bm = BuildingManager::Instance()) bm->SetSelectStageInfo(this);
}

void StageDesertInfo::OnDestroy() {
  if (instance_.get() == this) instance_.reset();
}
