/*
 * Decides what falls next and keeps the wave level. Spawned buildings enter spawnBuildingList, and
 * removing the last one starts the next spawn sequence, so play advances by this loop of add,
 * remove and decide. The level drives hit points, progress and the choice between normal waves,
 * bonus boxes and bosses; clearing a boss runs the stage transition first. A selectStageNum of -1
 * runs the tutorial sequence instead.
 */
#include "game/buildings/BuildingManager.h"

#include <algorithm>

#include "engine/app/StateDump.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/seq/Wait.h"
#include "game/audio/BGMManager.h"
#include "game/buildings/Building.h"
#include "game/buildings/BuildingServices.h"
#include "game/buildings/StageInfo.h"
#include "game/content/ConstValue.h"
#include "game/play/CameraFollow.h"
#include "game/play/Character.h"
#include "game/play/PlayEvents.h"
#include "game/play/PlayerController.h"
#include "game/save/PlayerInfo.h"

namespace {

constexpr float kGroundTolerance = 1e-3f;  // the hero's y counts as on the ground within this
constexpr const char* kLastStageMusic = "Hollywood_Traffic_Jam";

Character* HeroCharacter() {
  PlayerController* hero = PlayerController::Instance();
  return hero ? hero->character.get() : nullptr;
}

// False without a hero, so the loops that wait for a landing end instead of hanging.
bool HeroJumping() {
  Character* body = HeroCharacter();
  return body && body->isJump();
}

// Without a hero this is a point on the ground, which also lets the boss sequence's wait for a
// landed hero end at once.
eng::Vec3 HeroPosition() {
  PlayerController* hero = PlayerController::Instance();
  return hero ? hero->transform()->position() : eng::Vec3{0, ConstValue::floorHeight, 0};
}

}  // namespace

void BuildingManager::Awake() {
  RegisterInstance();
  PlayerInfo* info = PlayerInfo::GetOrCreate();
  startStage_ = info->selectStageNum;
  if (startStage_ == -1) {
    SetBuildingLevel(1);
  } else {
    // Stage numbers count from 0 here: stage 0 starts at wave 1, stage 2 at 2 * waveChangeInterval
    // + 1.
    const int startWave = startStage_ * ConstValue::waveChangeInterval + 1;
    SetBuildingLevel(startWave);
    // Starting at a later stage counts as having reached its first wave. The save is written only
    // if the record rises.
    if (info->myData.myBestWave < startWave) {
      info->myData.myBestWave = startWave;
      info->SaveData();
    }
  }
  // All are switched off first, so only the chosen one is left active whatever the scene had set.
  for (const eng::Ref<eng::GameObject>& bg : backGroundObjs)
    if (bg) bg->SetActive(false);
  if (backGroundObjs.empty()) return;
  // The tutorial's -1 becomes background 0 and too high a stage becomes the last one. The list
  // must not be empty here, or the upper bound would be -1, below the lower one.
  selectBackGroundNum = std::clamp(startStage_, 0, static_cast<int>(backGroundObjs.size()) - 1);
  if (eng::GameObject* bg = backGroundObjs[static_cast<std::size_t>(selectBackGroundNum)].get()) bg->SetActive(true);
}

StageInfo* BuildingManager::selectStageInfo() const { return selectStageInfo_.get(); }

void BuildingManager::SetSelectStageInfo(StageInfo* info) { selectStageInfo_ = info; }

// Doubles with each level: level 1 gives 1, level 2 gives 2, level 5 gives 16. From level 65 on
// the result no longer fits 64 bits, hence BigInteger.
BigInteger BuildingManager::BUILDINGHP() const {
  BigInteger hp = 1;
  for (int i = 1; i < buildingLevel_; ++i) hp *= 2;
  return hp;
}

float BuildingManager::BuildingRatio() const {
  // Both sides are cast, since integer division would give 0 for every level below the maximum.
  return static_cast<float>(buildingLevel_) / static_cast<float>(buildingMaxLevel_);
}

void BuildingManager::TellPlayScreen() {
  PlayEvents& events = PlayEvents::Current();
  events.waveChanged.Emit(buildingLevel_);
  events.progressChanged.Emit(BuildingRatio());
  events.waveIconsChanged.Emit();
}

void BuildingManager::SetBuildingLevel(int startLevel) {
  buildingLevel_ = startLevel;
  buildingMaxLevel_ = kMaxLevel;
  TellPlayScreen();
}

void BuildingManager::BuildingLevelUp() {
  ++buildingLevel_;
  PlayerInfo* info = PlayerInfo::GetOrCreate();
  // Saves only when the record is beaten, so replaying earlier waves writes nothing.
  if (info->myData.myBestWave < buildingLevel_) {
    info->myData.myBestWave = buildingLevel_;
    info->SaveData();
  }
  TellPlayScreen();
}

bool BuildingManager::IsLast() const { return selectBackGroundNum + 1 >= static_cast<int>(backGroundObjs.size()); }

bool BuildingManager::NextBackGround() {
  // On the last background nothing changes and false is returned.
  if (selectBackGroundNum + 1 >= static_cast<int>(backGroundObjs.size())) return false;
  if (eng::GameObject* old = backGroundObjs[static_cast<std::size_t>(selectBackGroundNum)].get()) old->SetActive(false);
  ++selectBackGroundNum;
  if (eng::GameObject* next = backGroundObjs[static_cast<std::size_t>(selectBackGroundNum)].get())
    next->SetActive(true);
  // Tested after the index has moved, so the music changes on arriving at the last background.
  if (IsLast() && PlayerInfo::GetOrCreate()->myData.isMusicOn)
    BGMManager::GetOrCreate()->CrossFadeBGM(kLastStageMusic, 0.2f);
  return true;
}

void BuildingManager::SpawnStart() { StartNextSequence(); }

void BuildingManager::StartNextSequence() {
  // Unnamed on purpose: a tutorial sequence still waiting for its panels must go on while the next
  // one starts.
  if (PlayerInfo::GetOrCreate()->selectStageNum == -1)
    StartSequence(SpawnTutorialBuilding());
  else
    StartSequence(SpawnBuilding());
}

void BuildingManager::AddBuilding(Building* building) {
  if (!building) return;
  // A building already listed is ignored, so it is held once and its spawn is logged once.
  for (const eng::Ref<Building>& b : spawnBuildingList)
    if (b.get() == building) return;
  spawnBuildingList.push_back(building);
  eng::StateDump::Event("spawn", {{"wave", buildingLevel_}, {"template", building->templateName}});
}

void BuildingManager::RemoveBuilding(Building* building) {
  auto it = std::find_if(spawnBuildingList.begin(), spawnBuildingList.end(),
                         [building](const eng::Ref<Building>& b) { return b.get() == building; });
  // An unlisted building stops here, so removing the same one twice cannot start two spawn
  // sequences.
  if (!building || it == spawnBuildingList.end()) return;
  spawnBuildingList.erase(it);
  // Entries whose building is gone are dropped too; left in, they would keep the list from ever
  // becoming empty and no next building would come.
  std::erase_if(spawnBuildingList, [](const eng::Ref<Building>& b) { return !b || b->IsDestroyed(); });
  if (!spawnBuildingList.empty()) return;
  StartNextSequence();
  PlayEvents::Current().floorBarActive.Emit(false);
}

// Tells whether this is the building nearest to the hero among those not below him. With the hero
// at y 0 and others straight above at 3 and 5, the squared distances 9 and 25 pick the first. On a
// tie the earlier entry wins.
bool BuildingManager::IsBetterNearBuilding(const Building* building) const {
  int live = 0;
  const Building* only = nullptr;
  for (const eng::Ref<Building>& b : spawnBuildingList)
    if (b) {
      ++live;
      only = b.get();
    }
  // A lone building counts even when it has sunk below the hero, which the search further down
  // would skip.
  if (live == 1 && only == building) return true;
  const eng::Vec3 hero = HeroPosition();
  const Building* best = nullptr;
  float bestDistance = 0;
  for (const eng::Ref<Building>& b : spawnBuildingList) {
    if (!b) continue;
    const eng::Vec3 pos = b->transform()->position();
    if (pos.y - hero.y < 0) continue;
    const float d = (pos.xy() - hero.xy()).SqrLength();
    if (!best || d < bestDistance) {
      best = b.get();
      bestDistance = d;
    }
  }
  return best != nullptr && best == building;
}

void BuildingManager::SpawnBonusBox() {
  Building* box = eng::Instantiate<Building>(itemSrc, HeroPosition() + eng::Vec3{0, spawnHeight, 0}, 0);
  if (box) AddBuilding(box);
}

eng::Sequence BuildingManager::SpawnBuilding() {
  while (buildingSpawnPause) co_await eng::wait::Frame();
  // The level before this decision. It may rise below, so the later choices read buildingLevel_
  // again.
  const int n = buildingLevel_;
  eng::Log::Info("SpawnBuilding: wave digit {} of block {}", n % 10, n / 10);
  ++spawnDecisions_;

  if (n % ConstValue::bossInterval != 0) {
    ++breakBuildingCount;
    // Each kSpawnsPerWave-th pass through here raises the level, and wavePlusCount counts those
    // raises toward the next bonus box.
    if (breakBuildingCount % kSpawnsPerWave == 0) {
      breakBuildingCount = 0;
      BuildingLevelUp();
      ++wavePlusCount;
    }
  } else {
    // The boss of stage n / 10 (counted from 1) has just been destroyed.
    const int stage = n / ConstValue::bossInterval;
    eng::StateDump::Event("stageClear", {{"stage", stage}});
    if (IsLast()) {
      // After the last stage the sequence ends without a transition or a new building, once the
      // hero has landed.
      BuildingServices::WaveClearAchievementCheck(stage);
      while (HeroJumping()) co_await eng::wait::Frame();
      PlayEvents::Current().gameClear.Emit();
      co_return;
    }
    co_await StageTransition(stage);
  }

  const float r = eng::Random::Range(0.f, 100.f);
  // No bonus box takes the place of a boss.
  if (buildingLevel_ % ConstValue::bossInterval != 0) {
    const float q = eng::Random::Range(0.f, 100.f);
    // Zero for the first two raises, then 35 percent at 3, 45 at 4, and certain from 10 on, where
    // the formula gives 105. A box resets the count.
    const float chance = wavePlusCount < 3 ? 0.f : static_cast<float>((wavePlusCount - 2) * 10 + 25);
    if (q < chance) {
      wavePlusCount = 0;
      SpawnBonusBox();
      co_return;
    }
  }

  StageInfo* theme = selectStageInfo();
  if (!theme) {
    eng::Log::Info("SpawnBuilding: no stage theme is active");
    co_return;
  }
  // r was drawn once above, apart from the bonus roll q, so the two chances do not influence each
  // other.
  const bool normal = r <= kNormalPercent;
  switch (buildingLevel_ % ConstValue::bossInterval) {
    case 1:
    case 2:
    case 3:
      normal ? theme->SpawnFirstNormal() : theme->SpawnFirstSpecial();
      break;
    case 4:
    case 5:
    case 6:
      normal ? theme->SpawnSecondNormal() : theme->SpawnSecondSpecial();
      break;
    case 7:
    case 8:
    case 9:
      normal ? theme->SpawnThirdNormal() : theme->SpawnThirdSpecial();
      break;
    default:
      // The remainder is 0 here, a boss level. The boss gets a sequence of its own because it
      // waits for the hero to land.
      StartSequence(SpawnBossCorutine());
      break;
  }
}

// Carries the hero from a beaten boss to the next stage: record the clear, block touches, wait for
// the landing, let him jump away, swap the background and drop him in again. SpawnBuilding awaits
// all of it before choosing a building.
eng::Sequence BuildingManager::StageTransition(int clearedStage) {
  PlayerInfo* info = PlayerInfo::GetOrCreate();
  if (!info->IsClearStage(clearedStage)) info->ClearStage(clearedStage);
  BuildingServices::WaveClearAchievementCheck(clearedStage);
  PlayEvents& events = PlayEvents::Current();
  events.stageChangeStarted.Emit();
  events.touchBlockChanged.Emit(true);
  while (HeroJumping()) co_await eng::wait::Frame();
  // Paused only after the landing and released after the next one, so the camera stays put during
  // the jump out and the fall in.
  if (CameraFollow* cam = CameraFollow::Instance()) cam->isPause = true;
  co_await eng::wait::Realtime(0.6);
  if (PlayerController* hero = PlayerController::Instance()) hero->JumpReady();
  co_await eng::wait::Realtime(0.6);
  if (PlayerController* hero = PlayerController::Instance()) hero->Jump();
  co_await eng::wait::Realtime(0.8);
  BuildingServices::LoadingOn();
  if (PlayerController* hero = PlayerController::Instance()) hero->DropInPlace(true);
  co_await eng::wait::Realtime(0.4);
  // Swapped between LoadingOn and LoadingOff, while the loading cover is up.
  NextBackGround();
  BuildingServices::LoadingOff();
  co_await eng::wait::Seconds(0.6);
  if (PlayerController* hero = PlayerController::Instance()) hero->DropInFall();
  events.stageBanner.Emit();
  while (HeroJumping()) co_await eng::wait::Frame();
  if (CameraFollow* cam = CameraFollow::Instance()) cam->isPause = false;
  events.touchBlockChanged.Emit(false);
  // Moves off the boss level. Without it SpawnBuilding would see remainder 0 again and bring
  // another boss.
  BuildingLevelUp();
}

eng::Sequence BuildingManager::SpawnBossCorutine() {
  while (HeroPosition().y > ConstValue::floorHeight + kGroundTolerance) co_await eng::wait::Frame();
  PlayEvents::Current().bossBanner.Emit();
  co_await eng::wait::Realtime(0.8);
  // The theme is fetched after the waits, as it may have changed or gone meanwhile.
  if (StageInfo* theme = selectStageInfo()) theme->SpawnBoss();
}

// Time stands still while a panel is shown, so the tutorial waits for its progress flags frame by
// frame; a wait in scaled seconds would not advance. The time scale changes even if the panel is
// missing.
void BuildingManager::ShowPanel(const eng::Ref<eng::GameObject>& panel, bool show) {
  if (panel) panel->SetActive(show);
  eng::Time::SetTimeScale(show ? 0.f : 1.f);
}

eng::Sequence BuildingManager::SpawnTutorialBuilding() {
  // Counted up before any wait, so a later call gets its own step even if this one is still
  // waiting. Calls 0 and 1 drop a building; further calls only restore the time scale.
  const int k = tutorialBuildingSpawnNum++;
  if (k >= 2) {
    eng::Time::SetTimeScale(1);
    co_return;
  }
  // Held as a Ref because the building can be destroyed during the waits below.
  eng::Ref<Building> building =
      eng::Instantiate<Building>(tutorialBuildingSrc, HeroPosition() + eng::Vec3{0, spawnHeight, 0}, 0);
  if (building) AddBuilding(building.get());
  // A building that is already gone no longer holds the panels back.
  auto above = [&building](float y) { return building && building->transform()->position().y > y; };

  if (k == 0) {
    while (above(6)) co_await eng::wait::Frame();
    ShowPanel(tutorial01, true);
    while (!tutorial01Progress) co_await eng::wait::Frame();
    ShowPanel(tutorial01, false);
    co_await eng::wait::Seconds(0.3);
    ShowPanel(tutorial02, true);
    while (!tutorial02Progress) co_await eng::wait::Frame();
    ShowPanel(tutorial02, false);
    co_return;
  }

  while (above(-1)) co_await eng::wait::Frame();
  ShowPanel(tutorial03, true);
  while (!tutorial03Progress) co_await eng::wait::Frame();
  ShowPanel(tutorial03, false);
  co_await eng::wait::Seconds(1);
  ShowPanel(tutorial04, true);
  while (!tutorial04Progress) co_await eng::wait::Frame();
  // Hiding the last panel leaves time frozen: the next wait runs once the skill it asked for has
  // ended and restored the time scale.
  if (tutorial04) tutorial04->SetActive(false);
  co_await eng::wait::Seconds(0.8);
  if (tutorialCompletePopup) tutorialCompletePopup->SetActive(true);
  BuildingServices::GetCoinDirection();
  PlayerInfo* info = PlayerInfo::GetOrCreate();
  info->AddCoin(kTutorialCoins, true, 1.6f, 0.6f);
  info->myData.isShowTutorials = true;
  info->myData.isShowSecondTutorialsGoShop = true;
  // Coins and tutorial flags are saved before the endless wait that follows, since nothing after
  // it would run.
  info->SaveData();
  while (true) co_await eng::wait::Frame();
}
