#include "game/content/DataManager.h"

#include "engine/core/GameObject.h"

DataManager::DataManager(GameTables tables) : GameTables(std::move(tables)), hasLists_(true) {
  // The maps start empty and are filled once, when the object is created in the scene.
  ClearMaps();
}

void DataManager::Awake() {
  if (!RegisterInstance()) return;  // a second copy: its object is on its way out
  eng::DontDestroyOnLoad(gameObject());
  if (!hasLists_) {
    static_cast<GameTables&>(*this) = GameTables::Load(contentFolder);
    hasLists_ = true;
  }
  BuildMaps();
}
