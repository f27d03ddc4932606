#pragma once
// The game's read-only catalogue as a scene singleton: placed on an object of the first scene, it
// registers itself as Instance(), survives scene changes and turns its eight authored lists into the
// keyed maps when it awakes (GameTables::BuildMaps). It must exist before the save state and the
// weapon inventory load. A second DataManager (a later scene that also holds one) destroys its own
// object and leaves the first in place.
//
// The lists come either from a GameTables handed to the constructor (the program validates the
// content folder at start-up, so broken content stops it before any scene exists) or, when none is
// given, from `contentFolder` at Awake; that load throws ContentError.
#include <filesystem>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "game/content/ContentFolder.h"
#include "game/content/GameTables.h"

// Instance(): the first DataManager that awoke, or null before one has (and after it is destroyed).
class DataManager : public eng::Behaviour,
                    public GameTables,
                    public eng::SceneSingleton<DataManager, eng::ESingletonDuplicate::DestroyNew> {
 public:
  DataManager() = default;
  // Uses the lists of `tables`; its maps are dropped and rebuilt at Awake.
  explicit DataManager(GameTables tables);

  // Where Awake reads the lists from when none were handed over.
  std::filesystem::path contentFolder = ContentFolder::Get();

  void Awake() override;

 private:
  bool hasLists_ = false;
};
