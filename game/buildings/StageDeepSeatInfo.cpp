/*
 * Publishes the stage as the current instance and selects it in BuildingManager whenever it is
 * enabled.
 */
#include "game/buildings/StageDeepSeatInfo.h"

#include "game/buildings/BuildingManager.h"

void StageDeepSeatInfo::Awake() { instance_ = this; }

void StageDeepSeatInfo::OnEnable() {
  StageInfo::OnEnable();
  if (BuildingManager* bm = BuildingManager::Instance()) bm->SetSelectStageInfo(this);
}

void StageDeepSeatInfo::OnDestroy() {
  // Cleared only if it still points here, so a newer stage's entry survives this one's removal.
  if (instance_.get() == this) instance_.reset();
}
