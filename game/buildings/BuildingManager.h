#pragma once
// The play scene's spawner: the wave counter BUILDINGLEVEL (1 to 60 over a run), the hit points of the
// current wave, the live buildings, and the two sequences that decide what falls next (SpawnBuilding
// for runs, SpawnTutorialBuilding for the first-run tutorial). It never spawns while a building is
// alive: each sequence makes one spawn decision and is started again when the last live building
// leaves the list. It switches the stage background after each boss and ends the run with the
// game-clear screen after the last one.
//
// What the screen shows of it (wave, progress, banners, the floor bar closing, the touch block of a
// stage change, the game clear) is raised on the scene's PlayEvents.
//
// Scene-bound singleton: Instance() is set when the object wakes and reads null once it is gone.
// Configure backGroundObjs, the templates and the tutorial objects before the object wakes (inside
// the template that builds it, see BuildingTemplates.h).
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "engine/seq/Sequence.h"
#include "game/content/BigInteger.h"

class Building;
class StageInfo;

class BuildingManager : public eng::Behaviour, public eng::SceneSingleton<BuildingManager> {
 public:
  static constexpr float spawnHeight = 16;     // above the hero, where buildings appear (ConstValue::spawnHeight)
  static constexpr int kMaxLevel = 60;         // BuildingMaxLevel after SetBuildingLevel
  static constexpr int kSpawnsPerWave = 4;     // ordinary spawns that raise the wave
  static constexpr float kNormalPercent = 65;  // r ≤ this picks the Normal slot, else the Special one
  static constexpr int kTutorialCoins = 2000;  // paid when the tutorial completes

  int breakBuildingCount = 0;                             // ordinary spawns counted within the current wave
  bool buildingSpawnPause = false;                        // while true a spawning sequence holds before it chooses
  std::vector<eng::Ref<eng::GameObject>> backGroundObjs;  // stage backgrounds in stage order, each with its theme
  int selectBackGroundNum = 0;                            // index of the active background
  std::vector<eng::Ref<Building>> spawnBuildingList;      // the live buildings, no duplicates
  eng::Template tutorialBuildingSrc;                      // the tutorial building
  int tutorialBuildingSpawnNum = 0;                       // how many times the tutorial sequence has run
  eng::Ref<eng::GameObject> tutorial01, tutorial02, tutorial03, tutorial04;  // the four tutorial panels
  eng::Ref<eng::GameObject> tutorialCompletePopup;                           // shown when the tutorial is done
  bool tutorial01Progress = false;  // set by the controls of the matching tutorial panel
  bool tutorial02Progress = false;
  bool tutorial03Progress = false;
  bool tutorial04Progress = false;
  int wavePlusCount = 0;  // waves raised since the last bonus box
  eng::Template itemSrc;  // the bonus box (a building of kind ITEM)

  StageInfo* selectStageInfo() const;
  void SetSelectStageInfo(StageInfo* info);
  int BUILDINGLEVEL() const { return buildingLevel_; }
  int BuildingMaxLevel() const { return buildingMaxLevel_; }
  // 2^(BUILDINGLEVEL − 1), recomputed on every read by doubling from 1 (1 at wave 1 or below).
  BigInteger BUILDINGHP() const;
  // BUILDINGLEVEL ÷ BuildingMaxLevel.
  float BuildingRatio() const;

  // Starts the tutorial sequence (selected stage −1) or the spawning sequence.
  void SpawnStart();
  // Appends the building unless it is listed already.
  void AddBuilding(Building* building);
  // Unlists the building; when the list becomes empty, starts the next sequence and hides the
  // floor hit-point bar. A building not in the list is ignored.
  void RemoveBuilding(Building* building);
  // Whether `building` is the one the hero should treat as the building above him.
  bool IsBetterNearBuilding(const Building* building) const;
  void SetBuildingLevel(int startLevel);
  void BuildingLevelUp();
  // Activates the next stage background; false (nothing changes) past the last one.
  bool NextBackGround();
  bool IsLast() const;
  void SpawnBonusBox();
  void Tutorial01Progress() { tutorial01Progress = true; }
  void Tutorial02Progress() { tutorial02Progress = true; }
  void Tutorial03Progress() { tutorial03Progress = true; }
  void Tutorial04Progress() { tutorial04Progress = true; }

  // The stage the run was started from (PlayerInfo's selectStageNum when the manager woke).
  int StartStage() const { return startStage_; }
  // How many spawn decisions the spawning sequence has made (tests, the dump).
  int SpawnDecisionCount() const { return spawnDecisions_; }

 protected:
  // Sets Instance, the start wave (raising the saved best wave) and activates the start background.
  void Awake() override;

 private:
  eng::Sequence SpawnBuilding();
  eng::Sequence StageTransition(int clearedStage);
  eng::Sequence SpawnBossCorutine();
  eng::Sequence SpawnTutorialBuilding();
  void StartNextSequence();
  void TellPlayScreen();
  // Hides or shows a tutorial panel and sets the time scale (0 while a panel waits for the player).
  static void ShowPanel(const eng::Ref<eng::GameObject>& panel, bool show);

  eng::Ref<StageInfo> selectStageInfo_;
  int buildingLevel_ = 1;
  int buildingMaxLevel_ = kMaxLevel;
  int startStage_ = 0;
  int spawnDecisions_ = 0;
};
