// BuildingManager: the wave rhythm of the spawn decisions, the start wave and the saved best wave,
// hit points by wave, the bonus-box chance, the nearest building, the boss and the stage
// transition, the game clear, the background switch and the tutorial's two buildings.
#include <cmath>
#include <limits>
#include <map>

#include "engine/prefs/PlayerPrefs.h"
#include "game/buildings/StageInfo.h"
#include "game/play/CameraFollow.h"
#include "game/play/PlayTemplates.h"
#include "game/save/MyData.h"
#include "tests/game/buildings/BuildingFixture.h"

namespace buildings_test {
namespace {

// A theme that spawns a two-floor building from every slot and records (slot, wave) of each.
class RecordingTheme : public StageInfo {
 public:
  struct Spawned {
    std::string slot;
    int wave;
    float y;  // where the building appeared
  };
  std::vector<Spawned> spawns;
  eng::Template building;

  void SpawnFirstNormal() override { Spawn("FirstNormal"); }
  void SpawnFirstSpecial() override { Spawn("FirstSpecial"); }
  void SpawnSecondNormal() override { Spawn("SecondNormal"); }
  void SpawnSecondSpecial() override { Spawn("SecondSpecial"); }
  void SpawnThirdNormal() override { Spawn("ThirdNormal"); }
  void SpawnThirdSpecial() override { Spawn("ThirdSpecial"); }
  void SpawnBoss() override { Spawn("Boss"); }

 protected:
  // Activating a background is what selects its theme, because the theme hands itself to the
  // manager as it is enabled. Without a manager nothing is selected.
  void OnEnable() override {
    StageInfo::OnEnable();
    if (BuildingManager* bm = BuildingManager::Instance()) bm->SetSelectStageInfo(this);
  }

 private:
  // Stands behind each slot override. Wave and height are read right after the spawn, before the
  // building has fallen, and a failed spawn is still recorded, with height 0. The slot also goes
  // into templateName, so that a test can tell where a live building came from.
  void Spawn(const char* slot) {
    Building* b = SpawnTemplate(building);
    spawns.push_back({slot, BuildingManager::Instance()->BUILDINGLEVEL(), b ? b->transform()->position().y : 0});
    if (b) b->templateName = slot;
  }
};

class SpawnerTest : public BuildingTest {
 protected:
  // `count` inactive backgrounds, each with a recording theme.
  std::vector<eng::Ref<eng::GameObject>> Backgrounds(int count) {
    std::vector<eng::Ref<eng::GameObject>> out;
    for (int i = 0; i < count; ++i) {
      eng::GameObject* bg = eng::GameObject::Create("Background" + std::to_string(i));
      // Deactivated before the theme is added, so that the theme is not enabled, and does not
      // select itself, while the backgrounds are still being built.
      bg->SetActive(false);
      auto* theme = bg->AddComponent<RecordingTheme>();
      BuildingSetup s;
      s.floors = {FloorTemplate(), FloorTemplate()};
      theme->building = BuildingTemplate(s);
      themes.push_back(theme);
      out.push_back(bg);
    }
    return out;
  }
  // The stage has to be set before the manager is made, because the start wave and background
  // follow from it. The bonus box comes from itemSrc and not from a theme, so it does not show up
  // in `spawns`.
  BuildingManager* Manager(int stage, int backgrounds = 6) {
    PlayerInfo::GetOrCreate()->selectStageNum = stage;
    bm = MakeManager(Backgrounds(backgrounds));
    BuildingSetup box;
    box.kind = EBuilding::ITEM;
    box.floors = {FloorTemplate()};
    bm->itemSrc = BuildingTemplate(box);
    return bm;
  }
  Building* Live() const { return bm->spawnBuildingList.empty() ? nullptr : bm->spawnBuildingList.back().get(); }
  // Removes the live buildings without telling the spawner (no new decision starts).
  void ClearLive() {
    for (auto& b : bm->spawnBuildingList)
      if (b) eng::Destroy(b->gameObject());
    bm->spawnBuildingList.clear();
  }
  std::vector<int> Waves(const RecordingTheme* t) const {
    std::vector<int> w;
    for (const auto& s : t->spawns) w.push_back(s.wave);
    return w;
  }

  BuildingManager* bm = nullptr;
  std::vector<RecordingTheme*> themes;
};

// SpawnStart makes the first building and each of the eight destructions brings another, so nine
// entries are compared: three of wave 1, four of wave 2 and the first two of wave 3.
TEST_F(SpawnerTest, TheFirstEightSpawnsOfAStageZeroRunBelongToWavesOneOneOneTwoTwoTwoTwoThree) {
  Manager(0);
  ASSERT_EQ(bm->selectStageInfo(), themes[0]);
  bm->SpawnStart();
  for (int i = 0; i < 8; ++i) {
    ASSERT_NE(Live(), nullptr) << "spawn " << i;
    Live()->DestroyBuilding();
    Frames(1);
  }
  EXPECT_EQ(Waves(themes[0]), (std::vector<int>{1, 1, 1, 2, 2, 2, 2, 3, 3}));
  EXPECT_EQ(ui->shownWave, 3);
  EXPECT_NEAR(ui->shownProgress, 3 / 60.f, 1e-6f);
  for (const auto& s : themes[0]->spawns) {
    EXPECT_TRUE(s.slot == "FirstNormal" || s.slot == "FirstSpecial") << s.slot;
    EXPECT_NEAR(s.y, -2.9f + BuildingManager::spawnHeight, 1e-4f) << "16 above the hero";
  }
}

// The start wave is ten times the stage plus one: 3 × 10 + 1 = 31. Its hit points are 2^30, one
// doubling for each wave after the first.
TEST_F(SpawnerTest, ARunStartedAtStageThreeBeginsAtWaveThirtyOneAndSavesTheBestWave) {
  Manager(3);
  EXPECT_EQ(bm->BUILDINGLEVEL(), 31);
  EXPECT_EQ(bm->BuildingMaxLevel(), 60);
  EXPECT_EQ(bm->BUILDINGHP(), BigInteger(1) * (std::int64_t{1} << 30));
  EXPECT_EQ(bm->selectBackGroundNum, 3);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(bm->backGroundObjs[static_cast<std::size_t>(i)]->activeSelf(), i == 3);
  EXPECT_EQ(bm->selectStageInfo(), themes[3]);
  EXPECT_EQ(PlayerInfo::GetOrCreate()->myData.myBestWave, 31);
  // Reads the stored text back instead of the object in memory, so the check fails if the best
  // wave was raised but not written.
  const auto stored = MyData::FromBase64(eng::PlayerPrefs::GetString("MyData"));
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->myBestWave, 31) << "saved at once";

  bm->SpawnStart();
  ASSERT_NE(Live(), nullptr);
  EXPECT_EQ(Live()->LowestFloor()->nowHp(), bm->BUILDINGHP());
}

// Hit points are 2 to the power of the wave less one, with wave 0 held at 1: wave 10 gives 2^9 =
// 512.
TEST_F(SpawnerTest, HitPointsDoubleWithEveryWaveAndOutgrowSixtyFourBits) {
  Manager(0);
  const std::map<int, std::string> expected = {{0, "1"},    {1, "1"},           {2, "2"},
                                               {10, "512"}, {31, "1073741824"}, {60, "576460752303423488"}};
  // The map runs in rising order of waves, so wave 60 is still set when the boss is spawned below:
  // 20 × 2^59 is more than a signed 64-bit integer can hold.
  for (const auto& [wave, hp] : expected) {
    bm->SetBuildingLevel(wave);
    EXPECT_EQ(bm->BUILDINGHP().ToString(), hp) << wave;
  }
  BuildingSetup boss;
  boss.kind = EBuilding::BOSS;
  boss.floors = {FloorTemplate()};
  Building* b = Spawn(boss);
  EXPECT_EQ(b->LowestFloor()->nowHp().ToString(), "11529215046068469760");
  EXPECT_GT(b->LowestFloor()->nowHp(), BigInteger(std::numeric_limits<std::int64_t>::max()));
}

// The chance is 0 below a count of three, then a tenth for each wave plus 0.05, capped at 1: 3
// gives 0.35, 9 gives 0.95, and 10 would give 1.05 and becomes 1.
TEST_F(SpawnerTest, TheBonusBoxChanceGrowsWithTheWavesSinceTheLastBox) {
  Manager(0);
  bm->SetBuildingLevel(5);
  struct Case {
    int wavePlusCount;
    double chance;
  };
  constexpr int kRuns = 600;
  for (const Case& c :
       {Case{0, 0}, Case{2, 0}, Case{3, 0.35}, Case{4, 0.45}, Case{9, 0.95}, Case{10, 1}, Case{14, 1}}) {
    int boxes = 0;
    for (int i = 0; i < kRuns; ++i) {
      // Set again before each decision: a break count of 0 keeps the wave from rising, and the
      // wave count has to be restored because a box resets it.
      bm->breakBuildingCount = 0;
      bm->wavePlusCount = c.wavePlusCount;
      bm->SpawnStart();
      ASSERT_NE(Live(), nullptr);
      if (Live()->myBuildingType == EBuilding::ITEM) {
        ++boxes;
        EXPECT_EQ(bm->wavePlusCount, 0) << "a box resets the count";
      }
      ClearLive();
    }
    // Standard deviation of a share over 600 runs: for 0.35 it is about 0.0195, which allows an
    // error of 0.078. For chances 0 and 1 it is zero, so a single wrong result fails the test.
    const double sd = std::sqrt(c.chance * (1 - c.chance) / kRuns);
    EXPECT_NEAR(boxes / double(kRuns), c.chance, 4 * sd + 1e-9) << c.wavePlusCount;
  }
  EXPECT_EQ(bm->BUILDINGLEVEL(), 5) << "no decision here raised the wave";
}

TEST_F(SpawnerTest, TheBossWaveBringsTheBossAloneAfterTheWarningNeverABonusBox) {
  Manager(0);
  bm->SetBuildingLevel(9);
  // Three broken buildings complete the wave, so this decision moves on to 10, a boss wave. The
  // count of 20 would make a bonus box certain on an ordinary wave.
  bm->breakBuildingCount = 3;
  bm->wavePlusCount = 20;
  PlayEventLog log;
  bm->SpawnStart();
  EXPECT_EQ(bm->BUILDINGLEVEL(), 10);
  EXPECT_EQ(Live(), nullptr) << "the boss waits for the warning";
  EXPECT_EQ(log.bossBanners, 1) << "the hero stands on the ground: the warning at once";
  eng::Time::SetTimeScale(0);  // the 0.8 s before the boss run on real time
  // 0.8 s is 48 frames at 60 a second: after 46 the boss is still missing, after 50 he must be
  // there.
  Frames(46);
  EXPECT_EQ(Live(), nullptr);
  Frames(4);
  ASSERT_NE(Live(), nullptr);
  EXPECT_EQ(Live()->templateName, "Boss");
  EXPECT_EQ(bm->spawnBuildingList.size(), 1u);
}

TEST_F(SpawnerTest, TheNearestBuildingIsTheClosestOneNotBelowTheHeroTheEarlierOnATie) {
  Manager(0);
  struct Case {
    std::vector<float> ys;  // building heights, in list order
    int nearest;            // index of the one chosen, −1 for none
  };
  const Case cases[] = {
      {{-5}, 0},          // alone it is always the one, even below him
      {{5, 5}, 0},        // a tie goes to the earlier
      {{8, -2.9f}, 1},    // level with the hero still counts
      {{9, -3.5f}, 0},    // below the hero never counts, however near
      {{-4, -3.5f}, -1},  // nothing qualifies
  };
  for (const Case& c : cases) {
    std::vector<Building*> list;
    for (float y : c.ys) {
      Building* b = SpawnPlain(1, y);
      // Kinematic bodies do not fall, so the heights stay as the case gives them.
      b->rigidbody2D->SetBodyType(eng::ERigidbodyType2D::Kinematic);
      list.push_back(b);
    }
    // The answer has to be yes for the chosen building alone. An index of −1 matches none of them,
    // so there each answer must be no.
    for (std::size_t i = 0; i < list.size(); ++i)
      EXPECT_EQ(bm->IsBetterNearBuilding(list[i]), static_cast<int>(i) == c.nearest) << c.ys.size() << " " << i;
    ClearLive();
  }
}

TEST_F(SpawnerTest, AddAndRemoveIgnoreDuplicatesAndStrangers) {
  Manager(0);
  Building* b = SpawnPlain(1);
  bm->AddBuilding(b);
  EXPECT_EQ(bm->spawnBuildingList.size(), 1u);
  Building* stranger = eng::Instantiate<Building>(
      BuildingTemplate({EBuilding::NONE, EFloorAnchor::ALL, false, {FloorTemplate()}, 0}), {0, 5, 0}, 0);
  // Removing a building that is not listed must not start a decision, or an extra building would
  // enter the run.
  bm->RemoveBuilding(stranger);
  EXPECT_EQ(bm->spawnBuildingList.size(), 1u);
  EXPECT_EQ(bm->SpawnDecisionCount(), 0) << "no decision starts for a building it never listed";
  bm->RemoveBuilding(b);
  EXPECT_EQ(bm->SpawnDecisionCount(), 1) << "the list ran empty: the next decision";
  EXPECT_FALSE(ui->floorBarActive);
}

TEST_F(SpawnerTest, NextBackGroundWalksTheStagesAndStopsAtTheLast) {
  Manager(4);
  EXPECT_FALSE(bm->IsLast());
  // The call itself moves the stage on: the old background goes inactive, the new one active, and
  // its theme becomes the selected one. On the last stage it returns false and changes nothing.
  EXPECT_TRUE(bm->NextBackGround());
  EXPECT_EQ(bm->selectBackGroundNum, 5);
  EXPECT_FALSE(bm->backGroundObjs[4]->activeSelf());
  EXPECT_TRUE(bm->backGroundObjs[5]->activeSelf());
  EXPECT_EQ(bm->selectStageInfo(), themes[5]);
  EXPECT_TRUE(bm->IsLast());
  EXPECT_FALSE(bm->NextBackGround());
  EXPECT_EQ(bm->selectBackGroundNum, 5);
  EXPECT_TRUE(bm->backGroundObjs[5]->activeSelf());
}

// Six stages of ten waves end at 60, so a decision at that wave means the last boss has fallen.
// With no next stage, the game clear takes the place of the transition.
TEST_F(SpawnerTest, TheLastBossEndsTheRunWithTheGameClearAndNothingMore) {
  Manager(5);
  // Starts at −1 so that a missing call shows up. The callback gets the stage counted from 1, so
  // index 5 arrives as 6.
  int achievement = -1;
  BuildingServices::waveClearAchievementCheck = [&](int stage) { achievement = stage; };
  bm->SetBuildingLevel(60);
  PlayEventLog log;
  bm->SpawnStart();
  Frames(30);
  EXPECT_EQ(log.gameClears, 1);
  EXPECT_TRUE(RunState::Current().gameClear) << "the screen began the game-clear show";
  EXPECT_EQ(achievement, 6);
  EXPECT_EQ(Live(), nullptr);
  EXPECT_TRUE(themes[5]->spawns.empty());
  EXPECT_FALSE(PlayerInfo::GetOrCreate()->IsClearStage(6)) << "the game-clear screen records the last clear";
  EXPECT_EQ(bm->BUILDINGLEVEL(), 60);
}

// After a boss: the hero is carried into the next stage and the next wave waits for his landing.
TEST_F(SpawnerTest, TheStageTransitionRunsOnItsClockAndTheNextWaveWaitsForTheLanding) {
  Manager(0);
  std::map<std::string, long long> at;
  const long long start = eng::Time::FrameCount();
  // emplace keeps the first value for a key, so a stamp repeated frame after frame still holds the
  // frame in which the step was first seen.
  auto stamp = [&](const std::string& what) { at.emplace(what, eng::Time::FrameCount() - start); };
  BuildingServices::loadingOn = [&] { stamp("LoadingOn"); };
  BuildingServices::loadingOff = [&] { stamp("LoadingOff"); };
  // A camera rig on the hero: it zooms in when he crouches for the jump.
  auto* cam = BuildCameraRig(hero->transform())->GetComponent<CameraFollow>();
  // Starts outside the middle lane, so that the return to lane 1 at the end can be seen.
  hero->SetLane(2);
  bm->SetBuildingLevel(10);
  PlayEventLog log;
  bm->SpawnStart();  // the wave-10 boss has just been destroyed: n mod 10 = 0
  EXPECT_EQ(log.touchBlockOn, 1);
  EXPECT_TRUE(ui->isTouchBlock());
  float lowest = 100;
  bool spawnedBeforeLanding = false;
  // Runs until the new stage's theme spawns. The limit of 1200 frames, 20 s, turns a stalled
  // transition into failed checks instead of an endless loop.
  for (int i = 0; i < 1200 && themes[1]->spawns.empty(); ++i) {
    Frames(1);
    if (cam->isCameraFollowPause) stamp("JumpReady");
    if (body->isJump()) stamp("Jump");
    if (log.stageBanners == 1) stamp("StageMessage");
    if (!themes[1]->spawns.empty() && body->isJump()) spawnedBeforeLanding = true;
    lowest = std::min(lowest, hero->transform()->position().y);
  }
  // Real-time waits 0.6, 0.6, 0.8, 0.4, then 0.6 s of game time.
  EXPECT_NEAR(at["JumpReady"], 36, 2);
  // The waits add up at 60 frames a second: 0.6 s is frame 36, 1.2 s is 72, 2.0 s is 120, 2.4 s is
  // 144 and 3.0 s is 180. A step that never came reads as 0 through operator[] and fails its
  // check.
  EXPECT_NEAR(at["Jump"], 72, 2);
  EXPECT_NEAR(at["LoadingOn"], 120, 3);
  EXPECT_NEAR(at["LoadingOff"], 144, 3);
  EXPECT_NEAR(at["StageMessage"], 180, 4);
  EXPECT_TRUE(PlayerInfo::GetOrCreate()->IsClearStage(1));
  EXPECT_EQ(bm->selectBackGroundNum, 1);
  EXPECT_EQ(bm->selectStageInfo(), themes[1]);
  ASSERT_EQ(themes[1]->spawns.size(), 1u) << "the new stage's first wave";
  EXPECT_EQ(themes[1]->spawns[0].wave, 11);
  EXPECT_FALSE(spawnedBeforeLanding);
  EXPECT_FALSE(body->isJump());
  EXPECT_NEAR(lowest, -2.9f, 0.1f) << "he came down onto the ground";
  EXPECT_NEAR(hero->transform()->position().y, -2.9f, 1e-3f);
  EXPECT_EQ(hero->positionIndex, 1) << "he re-enters in the middle lane, where he is drawn";
  EXPECT_EQ(log.touchBlockOff, 1);
  EXPECT_FALSE(ui->isTouchBlock());
  EXPECT_TRUE(themes[0]->spawns.empty());
}

TEST_F(SpawnerTest, TheTutorialSpawnsExactlyTwoBuildingsAndPaysWhenDone) {
  std::vector<eng::Ref<eng::GameObject>> panels;
  for (int i = 0; i < 5; ++i) {
    eng::GameObject* p = eng::GameObject::Create("Panel" + std::to_string(i));
    p->SetActive(false);
    panels.push_back(p);
  }
  // Stage −1 selects the tutorial and, like any stage here, must be set before the manager is
  // made.
  PlayerInfo::GetOrCreate()->selectStageNum = -1;
  bm = MakeManager(Backgrounds(1));
  bm->tutorialBuildingSrc =
      BuildingTemplate({EBuilding::NONE, EFloorAnchor::ALL, false, {FloorTemplate(), FloorTemplate()}, 0});
  bm->tutorial01 = panels[0];
  bm->tutorial02 = panels[1];
  bm->tutorial03 = panels[2];
  bm->tutorial04 = panels[3];
  bm->tutorialCompletePopup = panels[4];
  EXPECT_EQ(bm->BUILDINGLEVEL(), 1);
  const int coins = PlayerInfo::GetOrCreate()->myData.coin;

  bm->SpawnStart();
  eng::Ref<Building> first = Live();
  ASSERT_TRUE(first);
  ASSERT_TRUE(RunUntil([&] { return panels[0]->activeSelf(); }));
  EXPECT_LE(first->transform()->position().y, 6);
  EXPECT_EQ(eng::Time::TimeScale(), 0);
  Frames(10);
  EXPECT_TRUE(panels[0]->activeSelf()) << "waits for the player";
  bm->Tutorial01Progress();
  ASSERT_TRUE(RunUntil([&] { return panels[1]->activeSelf(); }, 60));
  EXPECT_FALSE(panels[0]->activeSelf());
  bm->Tutorial02Progress();
  Frames(2);
  EXPECT_EQ(eng::Time::TimeScale(), 1);
  // Breaking the first building brings the second within the same call, which is why Live is read
  // without a frame in between.
  first->DestroyBuilding();

  eng::Ref<Building> second = Live();
  ASSERT_TRUE(second);
  ASSERT_TRUE(RunUntil([&] { return panels[2]->activeSelf(); }));
  EXPECT_LE(second->transform()->position().y, -1);
  bm->Tutorial03Progress();
  ASSERT_TRUE(RunUntil([&] { return panels[3]->activeSelf(); }, 120));
  bm->Tutorial04Progress();
  // The panel closes although game time stands still, but the last wait before the popup does not
  // advance until the scale is put back to 1.
  Frames(120);
  EXPECT_FALSE(panels[3]->activeSelf());
  EXPECT_FALSE(panels[4]->activeSelf()) << "the last wait runs only once time runs again";
  eng::Time::SetTimeScale(1);
  Frames(60);
  EXPECT_TRUE(panels[4]->activeSelf());
  EXPECT_EQ(PlayerInfo::GetOrCreate()->myData.coin, coins + 2000);
  EXPECT_TRUE(PlayerInfo::GetOrCreate()->myData.isShowTutorials);
  EXPECT_TRUE(PlayerInfo::GetOrCreate()->myData.isShowSecondTutorialsGoShop);

  // The building may be gone by now, so it is tested first. Its end starts a third sequence, which
  // raises the count to 3 without a building.
  if (second) second->DestroyBuilding();
  Frames(30);
  EXPECT_EQ(Live(), nullptr) << "a third sequence only restores the time scale";
  EXPECT_EQ(bm->tutorialBuildingSpawnNum, 3);
  EXPECT_EQ(eng::Time::TimeScale(), 1);
}

}  // namespace
}  // namespace buildings_test
