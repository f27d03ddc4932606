// Whole play scenes, built as the program builds them and driven through the named controls of the
// play screen (the path a finger takes through the event system), headless with a fixed dt and seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/app/ScriptPlayer.h"
#include "engine/platform/Input.h"
#include "engine/ui/Text.h"
#include "game/buildings/Building.h"
#include "game/buildings/BuildingManager.h"
#include "game/buildings/BuildingServices.h"
#include "game/buildings/Floor.h"
#include "game/i18n/LanguageManager.h"
#include "game/play/GameManager.h"
#include "game/play/PlayerController.h"
#include "game/play/RunState.h"
#include "game/play/WeaponBase.h"
#include "game/save/PlayerInfo.h"
#include "game/scenes/AutoPlayer.h"
#include "game/scenes/GameOptions.h"
#include "game/scenes/GameScenes.h"
#include "game/services/ADManager.h"
#include "game/ui/lobby/FrontUI.h"
#include "game/ui/play/PlayScreen.h"
#include "game/ui/play/UIGameManager.h"
#include "tests/game/ui/PlaySceneFixture.h"

namespace {

using nlohmann::json;

// The tests read what happened from `events` and `lastLine`, so the constructor turns the dump
// reading on. GoogleTest constructs the fixture before it calls SetUp, which means the flag is
// already set when any scene is started.
class PlayScene : public play_screen_test::PlaySceneTest {
 protected:
  PlayScene() { readDump = true; }

  // Gives one entry per spawn event in the order they were dumped, so a wave number repeats once
  // for each building of that wave.
  std::vector<int> SpawnWaves() const {
    std::vector<int> waves;
    for (const json& e : events)
      if (e["type"] == "spawn") waves.push_back(e["wave"].get<int>());
    return waves;
  }
};

TEST_F(PlayScene, AStageZeroRunSpawnsThreeThenFourBuildingsAWave) {
  Start(0);
  UntilRunStarts();
  UIGameManager::Instance()->invincible = true;
  // The counter grows by 8, so at most 2500 attacks are made. A run that stops spawning ends the
  // loop, and the size check below then fails instead of the test hanging.
  for (int i = 0; i < 20000 && SpawnWaves().size() < 8; i += 8) {
    Tap("attack");
    Frames(6);
  }
  std::vector<int> waves = SpawnWaves();
  ASSERT_GE(waves.size(), 8u);
  // More than eight spawns may have been collected by now, so the list is cut before comparing.
  // Three buildings of wave 1 and four of wave 2 make seven. The eighth must belong to wave 3,
  // which proves that wave 2 stopped at four.
  waves.resize(8);
  EXPECT_EQ(waves, (std::vector<int>{1, 1, 1, 2, 2, 2, 2, 3}));
  EXPECT_GT(GameManager::Instance()->score, 0);
  EXPECT_GT(PlayerInfo::GetOrCreate()->myData.coin, 0);
}

TEST_F(PlayScene, AStageThreeRunStartsAtWaveThirtyOneAndRecordsIt) {
  Start(3);
  UntilRunStarts();
  EXPECT_EQ(BuildingManager::Instance()->BUILDINGLEVEL(), 31);
  // Checked before any strike, so reaching the starting wave is enough to record it.
  EXPECT_GE(PlayerInfo::GetOrCreate()->myData.myBestWave, 31);
  for (int i = 0; i < 600 && BuildingManager::Instance()->spawnBuildingList.empty(); ++i) Frames(1);
  ASSERT_FALSE(BuildingManager::Instance()->spawnBuildingList.empty());
  const Building* b = BuildingManager::Instance()->spawnBuildingList.front().get();
  ASSERT_FALSE(b->floorList.empty());
  // Floors get 2^30 hit points, times their authored ratio.
  const BigInteger hp = b->floorList.back()->maxHp;
  // The shift stays within a 32-bit int: 1 << 30 is 1,073,741,824, while one more doubling would
  // overflow before BigInteger saw it.
  EXPECT_GE(hp, BigInteger(1 << 30));
  EXPECT_EQ(events.front()["type"], "spawn");
  // The dump tells the storey height the building measured from its art: 3.79 units.
  ASSERT_FALSE(lastLine["buildings"].empty());
  EXPECT_NEAR(lastLine["buildings"][0]["floorHeight"].get<float>(), 3.79f, 0.01f);
}

// Scripts are checked against the declared names before the run: the list must be what the
// screen registers.
TEST_F(PlayScene, ThePlayScreenRegistersItsControlsAndOnlyDeclaredOnes) {
  Start(0);
  // The two loops check opposite directions: first that each play screen control is registered,
  // then that nothing is registered beyond the names a script may use.
  for (std::string_view name : kPlayScreenControls) EXPECT_TRUE(eng::Input::HasControl(name)) << name;
  for (const std::string& name : eng::Input::ControlNames()) {
    const auto declared = GameScenes::ControlNames();
    EXPECT_NE(std::find(declared.begin(), declared.end(), name), declared.end()) << name << " is not declared";
  }
}

TEST_F(PlayScene, WhilePausedTheKeyboardNeitherAttacksMovesNorShields) {
  Start(0);
  UntilRunStarts();
  // A building has to be up before the pause. Without one the floor sum would be 0 both before and
  // after, and comparing the two would prove nothing.
  for (int i = 0; i < 600 && BuildingManager::Instance()->spawnBuildingList.empty(); ++i) Frames(1);
  PlayerController* hero = PlayerController::Instance();
  Tap("pause");
  ASSERT_TRUE(GameManager::Instance()->IsPaused());
  const int lane = hero->positionIndex;
  const BigInteger damage = hero->MyDamage();
  // Sums over the floors of all spawned buildings, so damage to any one of them shows. Empty floor
  // entries are skipped.
  auto floorHp = [] {
    BigInteger sum = 0;
    for (const auto& b : BuildingManager::Instance()->spawnBuildingList)
      for (const auto& f : b->floorList)
        if (f) sum += f->nowHp();
    return sum;
  };
  const BigInteger hp = floorHp();
  eng::Input::InjectKey("X", true);
  eng::Input::InjectKey("Left", true);
  eng::Input::InjectKey("Down", true);
  Frames(120);
  EXPECT_EQ(hero->positionIndex, lane);
  EXPECT_FALSE(hero->isShielding);
  EXPECT_EQ(floorHp(), hp) << "no floor was hit";
  EXPECT_EQ(GameManager::Instance()->combo(), 0);
  // The keys are let go while still paused, and one frame runs before the resume. Otherwise a key
  // still held could act as soon as play continues and spoil the lane check below.
  eng::Input::InjectKey("X", false);
  eng::Input::InjectKey("Left", false);
  eng::Input::InjectKey("Down", false);
  Frames(1);
  Tap("resume");
  ASSERT_FALSE(GameManager::Instance()->IsPaused());
  eng::Input::InjectKey("Left", true);
  Frames(2);
  eng::Input::InjectKey("Left", false);
  Frames(15);
  // The hero starts in lane 1, so one press to the left leads to lane 0. From lane 0 there would
  // be no lane to move to and this check could not hold.
  EXPECT_EQ(hero->positionIndex, lane - 1) << "the keys work again after the pause";
  EXPECT_EQ(hero->MyDamage(), damage);
}

TEST_F(PlayScene, TheSideButtonsMoveTheHeroBetweenLanes) {
  Start(0);
  UntilRunStarts();
  PlayerController* hero = PlayerController::Instance();
  ASSERT_EQ(hero->positionIndex, 1);
  Tap("left");
  // The frames give the slide time to finish, since the position is compared to within 0.001
  // units.
  Frames(15);
  EXPECT_EQ(hero->positionIndex, 0);
  EXPECT_NEAR(hero->transform()->position().x, -2.8f, 1e-3f);
  Tap("left");  // already at the edge
  EXPECT_EQ(hero->positionIndex, 0);
  // Two taps in a row take him from lane 0 through 1 to 2, with no wait for the first slide to
  // end.
  Tap("right");
  Tap("right");
  Frames(15);
  EXPECT_EQ(hero->positionIndex, 2);
  EXPECT_NEAR(hero->transform()->position().x, 2.8f, 1e-3f);
}

TEST_F(PlayScene, ScriptTapsLandWhereAScreenshotShowsTheButtons) {
  Start(0);
  UntilRunStarts();
  // Read off a screenshot scaled to 1242 x 2208: the left button's centre is at (130, 2083), the
  // right button's at (345, 2083).
  eng::ScriptPlayer script;
  std::string error;
  ASSERT_TRUE(script.Parse(R"({"frame":0,"tap":[130,2083]})"
                           "\n"
                           R"({"frame":30,"tap":[345,2083]})",
                           error))
      << error;
  PlayerController* hero = PlayerController::Instance();
  std::vector<int> lanes;
  // Here `f` is the script's own frame number, counted from the start of this loop. Each step is
  // applied before its frame runs.
  for (long long f = 0; f < 60; ++f) {
    script.Apply(f);
    Frames(1);
    // Frame 20 lies between the taps at 0 and 30, and frame 59 well after the second, so the lanes
    // read 1 to 0, then back to 1.
    if (f == 20 || f == 59) lanes.push_back(hero->positionIndex);
  }
  EXPECT_EQ(lanes, (std::vector<int>{0, 1}));
}

TEST_F(PlayScene, TheHudSpeaksTheChosenLanguage) {
  // Chosen before the scene is started, so that the HUD is built with this language already in
  // force.
  LanguageManager::ForceLanguage("ko");
  Start(0);
  UntilRunStarts();
  const eng::Text* wave = UIGameManager::Instance()->waveNumText.get();
  ASSERT_NE(wave, nullptr);
  EXPECT_EQ(wave->text(), "웨이브 1");
  EXPECT_EQ(wave->font(), "NanumGothicBold");
}

TEST_F(PlayScene, TheStageChangeRaisesAndLiftsTheCoversInFront) {
  Start(0);
  UntilRunStarts();
  ASSERT_NE(FrontUI::Instance(), nullptr) << "built with the first scene";
  BuildingServices::LoadingOn();
  EXPECT_TRUE(FrontUI::Instance()->IsLoadingShown());
  BuildingServices::LoadingOff();
  Frames(30);
  EXPECT_FALSE(FrontUI::Instance()->IsLoadingShown());
}

TEST_F(PlayScene, AdsNoneMeansNoVideoIsEverReady) {
  for (const char* ads : {"ready", "none"}) {
    SCOPED_TRACE(ads);
    Start(0, ads);
    EXPECT_EQ(ADManager::GetOrCreate()->provider().IsRewardedVideoReady(), std::string(ads) == "ready");
    // Each pass closes its own scene so the next starts afresh. GoogleTest calls TearDown once
    // more after the body, so it must bear being run twice in a row.
    TearDown();
  }
}

TEST_F(PlayScene, LosingEveryHeartEndsTheRunOnce) {
  Start(0);
  UntilRunStarts();
  // The first building lands on the hero; each strike while pinned breaks its lowest floor, so the
  // building drops onto him again.
  for (int i = 0; i < 200 && !GameManager::Instance()->isGameOver; ++i) {
    Tap("attack");
    Frames(40);
  }
  ASSERT_TRUE(GameManager::Instance()->isGameOver);
  // Counted from the events because the isGameOver flag would look the same after a second game
  // over.
  int gameOvers = 0, heartsLost = 0;
  for (const json& e : events) {
    gameOvers += e["type"] == "gameOver";
    heartsLost += e["type"] == "heartLost";
  }
  EXPECT_EQ(heartsLost, 3);
  EXPECT_EQ(gameOvers, 1);
  EXPECT_EQ(RunState::Current().characterHp, 0);
}

// The control "skill" (what a script presses) fires a full gauge; the dump reports the skill and the
// mode it switches on. The bot presses it by itself once the gauge is full.
TEST_F(PlayScene, AFullGaugeFiresBySkillControlAndTheDumpTellsIt) {
  for (const bool bot : {false, true}) {
    SCOPED_TRACE(bot ? "autoplay" : "script");
    Start(0);
    GameOptions::Current().autoplay = bot;
    // The scene is already built when the option is set, so the bot is added by hand.
    if (bot) eng::GameObject::Create("AutoPlayer")->AddComponent<AutoPlayer>();
    UntilRunStarts();
    WeaponBase* weapon = PlayerController::Instance()->myWeapon.get();
    ASSERT_EQ(weapon->weaponData.baseData.weaponSkill, ESkill::CRITICAL_BUFF) << "the first-run sword";
    // Filled directly, so the test does not depend on how many strikes a full gauge takes.
    weapon->skillGaugeNow = weapon->skillGauge;
    if (!bot) Tap("skill");
    for (int i = 0; i < 120 && !lastLine["hero"]["criticalMode"].get<bool>(); ++i) Frames(1);
    Frames(60);  // the backdrop's last 0.85 s
    std::vector<json> skills;
    for (const json& e : events)
      if (e["type"] == "skill") skills.push_back(e);
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(skills[0]["skill"], "CRITICAL_BUFF");
    EXPECT_EQ(skills[0]["tier"], "C");
    EXPECT_TRUE(lastLine["hero"]["criticalMode"].get<bool>());
    EXPECT_FALSE(lastLine["hero"]["dragonMode"].get<bool>());
    EXPECT_EQ(lastLine["timeScale"].get<float>(), 1) << "the backdrop has given time back";
    TearDown();
    // Without this the second pass would also count the first pass's skill event and find two.
    events.clear();
  }
}

}  // namespace
