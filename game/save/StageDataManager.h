#pragma once
// The stage data file tool: holds one StageData and two events, `saveButton` (writes the record to
// its file) and `loadButton` (reads it from the game's text resources); an authoring scene binds
// them to two buttons. Process-wide singleton: the first one created becomes Instance and survives
// scene changes; a later one destroys its own object and leaves the first in place.
//
// Files: the save path is "{saveFolder}/StageJson/Stage_{saveStageNum}.json"; the load side reads
// the text resource "StageJson/Stage_{0}" with stage 1, which is the file
// "{resourceFolder}/StageJson/Stage_1.json". Both hold myCrypt's Base64 text of the record's JSON.
//
// Failures: a missing resource empties `stageData` and writes "Json is Null". A resource that does
// not decode, decrypt or parse is refused with one error line naming the resource and the reason,
// and `stageData` keeps its value. A save that cannot be written logs an error and leaves any
// earlier file whole (the text goes to a temporary file that replaces the old one only once it is
// complete).
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "game/save/StageData.h"

class StageDataManager : public eng::Behaviour,
                         public eng::SceneSingleton<StageDataManager, eng::ESingletonDuplicate::DestroyNew> {
 public:
  static constexpr const char* kSavePattern = "{0}/StageJson/Stage_{1}.json";
  static constexpr const char* kResourcePattern = "StageJson/Stage_{0}";
  static constexpr int kLoadStageNum = 1;  // the stage LoadStage reads

  // The first StageDataManager created, or null before one is (and once it is destroyed).
  // Where the game's text resources live: $SF_CONTENT_DIR, else the repository's content folder.
  static std::filesystem::path DefaultResourceFolder();

  std::optional<StageData> stageData;  // the current record; empty when none is loaded
  eng::Event<> saveButton;             // fired by execute(); SaveData listens
  eng::Event<> loadButton;             // fired by execute2(); LoadStage listens

  // Configured fields.
  std::filesystem::path resourceFolder = DefaultResourceFolder();  // root of the text resources
  std::filesystem::path saveFolder = DefaultResourceFolder();      // {0} of the save path
  int saveStageNum = 1;                                            // {1} of the save path

  void execute() { saveButton.Raise(); }
  void execute2() { loadButton.Raise(); }
  // Writes `stageData` (the empty text when there is none) to the save path. False, logged, when
  // the file cannot be created or written.
  bool SaveData();
  // Reads `stageData` from the resource. False when the resource is missing or refused.
  bool LoadStage();

  // The file SaveData writes, and the file behind a text resource name.
  std::filesystem::path SavePath() const;
  std::filesystem::path ResourcePath(const std::string& resourceName) const;

  void Awake() override;
  void OnDestroy() override;

 private:
  eng::Event<>::Token saveToken_ = 0, loadToken_ = 0;
};
