/*
 * Makes the hell theme the spawner's current one on each enable; OnDestroy clears instance_ only
 * while it still points here.
 */
#include "game/buildings/StageHellInfo.h"

#include "game/buildings/BuildingManager.h"

void StageHellInfo::Awake() { instance_ = this; }

void StageHellInfo::OnEnable() {
  StageInfo::OnEnable();
  if (BuildingManager* bm = BuildingManager::Instance()) bm->SetSelectStageInfo(this);
}

void StageHellInfo::OnDestroy() {
  if (instance_.get() == this) instance_.reset();
}
