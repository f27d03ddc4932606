// PlayerInfo: the first run, the save record across restarts, costume/pet/stage/pack entries, the
// count animations of the shown balances, the free-video cool-downs and recovery from a stored
// record that cannot be read.
#include <charconv>
#include <climits>
#include <cmath>

#include "engine/app/StateDump.h"
#include "engine/platform/Screen.h"
#include "game/save/Base64.h"
#include "game/save/BinaryRecord.h"
#include "game/save/PlayerInfo.h"
#include "game/save/SaveStateDump.h"
#include "tests/game/save/SaveFixture.h"

namespace save_test {
namespace {

using eng::ELogLevel;

// Runs the player's saved record against a real store and a stepped clock. A change to a balance
// reaches myData at once, while the shown value counts after it over later frames, so the tests
// look at the two separately. Stored decodes the record through PlayerPrefs, whereas OnDisk looks
// at the file itself and shows whether a delayed save has arrived. Frames advances the game by
// sixtieths of a second, which turns each duration into an exact number of frames. Costumes, pets,
// stages, packs and cool-downs live under keys of their own beside the record.
class PlayerInfoTest : public SaveTest {
 protected:
  // The record as it sits in the store now.
  static MyData Stored() {
    auto d = MyData::FromBase64(PlayerPrefs::GetString("MyData"));
    EXPECT_TRUE(d.has_value()) << "\"MyData\" holds no readable record";
    // The check above does not end the helper, so an unreadable record gives a default one here
    // instead of reading an empty optional.
    return d.value_or(MyData{});
  }
  // Sets the coin balance and lets its count settle.
  void SetCoins(int coins) {
    auto* p = PlayerInfo::GetOrCreate();
    // AddCoin takes a change and not a target, so the difference to the current balance is passed.
    // A balance of 3000 set to 1000 adds -2000.
    p->AddCoin(coins - p->myData.coin, true, 0, 0);
    Frames(1);
    ASSERT_EQ(p->SHOWCOIN(), coins);
  }
};

TEST_F(PlayerInfoTest, FirstRunWritesTheRecordAndGrantsTheDefaultCostumes) {
  // Both settings start out different from what is expected below, so 60 frames and a screen that
  // stays on can only come from creating PlayerInfo.
  eng::Time::SetTargetFrameRate(30);
  eng::Screen::SetNeverSleep(false);
  ASSERT_EQ(PlayerInfo::Instance(), nullptr);

  PlayerInfo* p = PlayerInfo::GetOrCreate();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(PlayerInfo::GetOrCreate(), p);
  EXPECT_EQ(p->gameObject()->name(), "@PlayerInfo");
  EXPECT_EQ(p->gameObject()->scene(), &engine->PersistentScene()) << "survives scene changes";
  EXPECT_EQ(eng::Time::TargetFrameRate(), 60);
  EXPECT_TRUE(eng::Screen::NeverSleep());

  EXPECT_EQ(p->myData, MyData{});
  EXPECT_TRUE(p->myData.isSoundOn);
  EXPECT_TRUE(p->myData.isMusicOn);
  EXPECT_EQ(p->SHOWCOIN(), 0);
  EXPECT_EQ(p->SHOWCRYSTAL(), 0);
  // Nothing was changed or saved by the test, so the record in the store was written by the first
  // run itself.
  EXPECT_EQ(Stored(), MyData{});
  for (const char* key :
       {"COSTUME_HEAD_0", "COSTUME_CLOTHES_0", "COSTUME_PANTS_0", "COSTUME_HAT_0", "COSTUME_SHIELD_0"})
    EXPECT_TRUE(PlayerPrefs::GetBool(key)) << key;
  EXPECT_TRUE(p->IsHaveCostume(ECostumeHat::NONE));
  EXPECT_FALSE(p->IsHaveCostume(ECostumeHead::Purple));
  // MinValue stands for a video that was never watched. It lies in the past, so the time left is
  // 00:00.
  EXPECT_EQ(p->diamondRewardVideoCoolTime, eng::LocalDateTime::MinValue());
  EXPECT_EQ(p->GetRewardVideoLeftCoolTime(ERewardVideo::FREE_GOLDBOX), "00:00");
}

TEST_F(PlayerInfoTest, ASecondCopyRemovesItselfAndAGoneInstanceReadsAsAbsent) {
  PlayerInfo* first = PlayerInfo::GetOrCreate();
  first->AddCoin(70, true, 0, 0);
  auto* placed = eng::GameObject::Create("scene copy");
  // The copy removes its own object during AddComponent, and the balance of 70 shows that the
  // first instance was neither replaced nor reloaded.
  placed->AddComponent<PlayerInfo>();
  EXPECT_FALSE(placed->IsAlive());
  Frames(1);
  EXPECT_EQ(PlayerInfo::GetOrCreate(), first);
  EXPECT_EQ(first->myData.coin, 70);

  // The instance is destroyed without a restart. A frame passes before Instance is expected to be
  // null, and the next GetOrCreate reads the saved balance.
  eng::Destroy(first->gameObject());
  Frames(1);
  EXPECT_EQ(PlayerInfo::Instance(), nullptr);
  EXPECT_EQ(PlayerInfo::GetOrCreate()->myData.coin, 70) << "a new one loads the saved record";

  Restart();
  EXPECT_EQ(PlayerInfo::Instance(), nullptr) << "a new engine starts without one";
}

TEST_F(PlayerInfoTest, SavedFieldsSurviveARestartAndTheShownValuesStartAtTheBalances) {
  PlayerInfo* p = PlayerInfo::GetOrCreate();
  p->myData.myBestWave = 23;
  p->myData.myPet = EPet::ANGEL;
  p->myData.gamePlayCount = 5;
  // This call does not save. The diamonds, and the fields set directly above, reach the store
  // because the next call writes the whole record.
  p->AddDiamond(45, false, 0, 0.2f);
  p->AddCoin(1200, true, 0, 0.2f);  // saves the whole record, diamonds included
  p->SoundOff();
  p->MusicOff();
  p->MusicOn();
  // This has to come after the last call that saves, or that save would carry it along.
  p->myData.gameClear = true;  // changed but never saved: lost with the process

  Restart();
  p = PlayerInfo::GetOrCreate();
  EXPECT_EQ(p->myData.myBestWave, 23);
  EXPECT_EQ(p->myData.myPet, EPet::ANGEL);
  EXPECT_EQ(p->myData.gamePlayCount, 5);
  EXPECT_FALSE(p->myData.isSoundOn);
  EXPECT_TRUE(p->myData.isMusicOn);
  EXPECT_FALSE(p->myData.gameClear);
  EXPECT_EQ(p->myData.coin, 1200);
  EXPECT_EQ(p->myData.crystal, 45);
  // After a load the shown values equal the balances at once, without counting up from 0.
  EXPECT_EQ(p->SHOWCOIN(), 1200);
  EXPECT_EQ(p->SHOWCRYSTAL(), 45);
}

// Coins of floors come without a save; what the player saw must reach the disk anyway.
TEST_F(PlayerInfoTest, UnsavedBalancesReachTheDiskWithinASecondAtQuitAndInTheBackground) {
  PlayerInfo* p = PlayerInfo::GetOrCreate();
  // -1 stands for a missing or unreadable record, which keeps that case apart from a stored
  // balance of 0.
  auto coinsOnDisk = [&] {
    auto d = MyData::FromBase64(OnDisk("MyData").value_or(""));
    return d ? d->coin : -1;
  };
  p->AddCoin(40, false, 0, 0.2f);
  eng::Time::SetTimeScale(0);  // a paused run still saves: the delay is real time
  // The save is due 60 frames after the first change. The changes at frame 54 do not push it back,
  // so six more frames write 40 + 2 = 42 coins.
  Frames(54);                  // 0.9 s
  p->AddCoin(2, false, 0, 0.2f);
  p->AddDiamond(3, false, 0, 0.2f);
  EXPECT_EQ(coinsOnDisk(), 0) << "not yet due";
  Frames(6);
  EXPECT_EQ(coinsOnDisk(), 42) << "one second after the first change, with the changes since";
  EXPECT_EQ(MyData::FromBase64(*OnDisk("MyData"))->crystal, 3);
  eng::Time::SetTimeScale(1);

  p->AddCoin(5, false, 0, 0.2f);
  // No frame runs between the change and the notice, so the save has to happen inside the call: 42
  // + 5 = 47. The quit below works the same way and gives 53.
  engine->NotifyPause(true);
  EXPECT_EQ(coinsOnDisk(), 47) << "going to the background";
  engine->NotifyPause(false);
  p->AddCoin(6, false, 0, 0.2f);
  // A field changed directly starts no save of its own, but the quit writes the whole record and
  // takes it along.
  p->myData.gamePlayCount += 1;
  engine->NotifyQuit();
  EXPECT_EQ(coinsOnDisk(), 53) << "at quit";
  EXPECT_EQ(MyData::FromBase64(*OnDisk("MyData"))->gamePlayCount, 1);
}

TEST_F(PlayerInfoTest, SpendingStoresAtOnceAndCountsDownOverTheDurationStartingNextFrame) {
  SetCoins(3000);
  PlayerInfo* p = PlayerInfo::GetOrCreate();
  p->AddCoin(-1000, true, 0, 0.2f);
  EXPECT_EQ(p->myData.coin, 2000);
  EXPECT_EQ(Stored().coin, 2000);
  EXPECT_EQ(p->SHOWCOIN(), 3000);
  EXPECT_FLOAT_EQ(p->coinDuration, 0.2f);

  // 0.2 s at 60 frames per second: twelve steps of 1000 / 12.
  for (int frame = 1; frame <= 11; ++frame) {
    Frames(1);
    // Each frame takes off 1000 / 12, about 83.3, so the eleventh shows about 2083. The tolerance
    // of 1 covers the rounding to whole coins.
    EXPECT_NEAR(p->SHOWCOIN(), 3000 - 1000.0 * frame / 12, 1.0) << "frame " << frame;
    EXPECT_GT(p->SHOWCOIN(), 2000) << "frame " << frame;
  }
  Frames(1);
  EXPECT_EQ(p->SHOWCOIN(), 2000);
  // Further frames show that the count stops at the balance and does not run past it.
  Frames(5);
  EXPECT_EQ(p->SHOWCOIN(), 2000);
}

TEST_F(PlayerInfoTest, CallsInOneFrameCountOnceAndALaterCallRestartsFromTheShownValue) {
  SetCoins(1000);
  PlayerInfo* p = PlayerInfo::GetOrCreate();
  p->AddCoin(500, true, 0, 0.2f);
  // The second call replaces the count of the first. Both start from the shown 1000 and the target
  // is now 2000, so six of twelve frames give 1500.
  p->AddCoin(500, true, 0, 0.2f);
  EXPECT_EQ(p->SHOWCOIN(), 1000);
  Frames(6);
  EXPECT_NEAR(p->SHOWCOIN(), 1500, 1.0) << "halfway from the value shown before the calls to the final balance";
  Frames(6);
  EXPECT_EQ(p->SHOWCOIN(), 2000);

  p->AddCoin(-2000, true, 0, 0.2f);
  Frames(6);
  const int shown = p->SHOWCOIN();
  ASSERT_NEAR(shown, 1000, 1.0);
  // The balance is 0 and becomes 3000, but about 1000 is on display. Halfway is therefore near
  // 2000; starting from the balance would give 1500.
  p->AddCoin(3000, true, 0, 0.2f);  // towards 3000, from what is shown now
  Frames(6);
  EXPECT_NEAR(p->SHOWCOIN(), shown + (3000 - shown) / 2.0, 1.0);
  Frames(6);
  EXPECT_EQ(p->SHOWCOIN(), 3000);

  // A slow count replaced by a quick one no longer writes once the quick one is done.
  p->AddCoin(1000, true, 0, 2.0f);
  Frames(6);
  // An amount of 0 leaves the balance alone but still starts a new count, which brings the display
  // to 4000 in 12 frames. The slow count would need 120 frames and would still be on its way after
  // these 20.
  p->AddCoin(0, true, 0, 0.2f);
  Frames(20);
  EXPECT_EQ(p->SHOWCOIN(), 4000);
}

TEST_F(PlayerInfoTest, TheDelayIsRealTimeAndTheCountHoldsWhileTimeIsFrozen) {
  PlayerInfo* p = PlayerInfo::GetOrCreate();
  eng::Time::SetTimeScale(0);
  p->AddCoin(600, true, 0.5f, 0.6f);
  // The delay runs on real time and the count on game time, so with a time scale of 0 the first
  // ends and the second stands still.
  Frames(60);  // one real second: the delay is over, the count has not moved
  EXPECT_EQ(p->SHOWCOIN(), 0);
  eng::Time::SetTimeScale(1);
  Frames(1);
  // 0.6 s is 36 frames, so the first step shows 600 / 36, about 17. The 35 frames that follow
  // complete the count.
  EXPECT_NEAR(p->SHOWCOIN(), 600.0 / 36, 1.0) << "counting from the first unfrozen frame";
  Frames(35);
  EXPECT_EQ(p->SHOWCOIN(), 600);

  p->AddCoin(-600, true, 0.5f, 0.2f);
  // The delay of 0.5 s is 30 frames, and 29 have passed. The 14 after this cover the rest of it
  // and the 12 frames of the count, with one to spare.
  Frames(29);  // 0.48 s
  EXPECT_EQ(p->SHOWCOIN(), 600) << "still waiting";
  Frames(14);
  EXPECT_EQ(p->SHOWCOIN(), 0);
}

TEST_F(PlayerInfoTest, CoinAndDiamondCountsRunSideBySide) {
  PlayerInfo* p = PlayerInfo::GetOrCreate();
  p->AddDiamond(120, true, 0, 0.2f);
  Frames(6);
  p->AddCoin(300, true, 0, 0.2f);
  Frames(6);
  EXPECT_EQ(p->SHOWCRYSTAL(), 120) << "the coin count did not stop the diamond count";
  // The diamond count began six frames earlier and is complete after twelve, while the coin count
  // is halfway to 300.
  EXPECT_NEAR(p->SHOWCOIN(), 150, 1.0);
  EXPECT_EQ(p->myData.crystal, 120);
  EXPECT_EQ(Stored().crystal, 120);
  EXPECT_FLOAT_EQ(p->diaDuration, 0.2f);
}

TEST_F(PlayerInfoTest, TimeLeftIsMinutesAndSecondsWithoutHours) {
  const std::int64_t s = eng::LocalDateTime::kTicksPerSecond;
  // Parts of a second are cut off and not rounded up, so one tick short of a second still reads
  // 00:00. Hours are dropped: 3900 s is 1 h 5 min and reads 05:00. Negative times read as 00:00.
  const std::pair<std::int64_t, const char*> cases[] = {{-5 * s, "00:00"},
                                                        {0, "00:00"},
                                                        {s / 2, "00:00"},
                                                        {s - 1, "00:00"},
                                                        {s, "00:01"},
                                                        {2 * s - 1, "00:01"},
                                                        {59 * s, "00:59"},
                                                        {60 * s, "01:00"},
                                                        {3599 * s, "59:59"},
                                                        {3600 * s, "00:00"},
                                                        {(3600 + 5 * 60) * s, "05:00"},
                                                        {30 * 60 * s + 2 * s, "30:02"}};
  for (const auto& [ticks, text] : cases) EXPECT_EQ(PlayerInfo::GetTimeToString(ticks), text) << ticks;
}

TEST_F(PlayerInfoTest, AFreeVideoIsReadyTwoSecondsAfterAZeroMinuteCoolDown) {
  PlayerInfo* p = PlayerInfo::GetOrCreate();
  p->ShowAdsDiamondRewardVideo(ERewardVideo::FREE_DIAMOND, 0);
  EXPECT_EQ(p->diamondRewardVideoCoolTime, kNow.AddSeconds(2));
  // Two seconds are added to the cool-down even when it is 0 minutes. At 0.5 s there are 1.5 s
  // left, shown as 00:01, and at 1.5 s the remaining half second already reads 00:00.
  const std::pair<double, const char*> steps[] = {
      {0, "00:02"}, {0.5, "00:01"}, {1.0, "00:01"}, {1.5, "00:00"}, {10, "00:00"}};
  for (const auto& [after, text] : steps) {
    // Only the clock moves and no frame runs, so the time left is worked out from the current time
    // at each call.
    eng::LocalDateTime::SetNowForTests(kNow.AddSeconds(after));
    EXPECT_EQ(p->GetRewardVideoLeftCoolTime(ERewardVideo::FREE_DIAMOND), text) << after << " s later";
  }
  EXPECT_EQ(p->GetRewardVideoLeftCoolTime(ERewardVideo::FREE_GOLDBOX), "00:00") << "each video has its own";
}

TEST_F(PlayerInfoTest, ACoolDownIsStoredAsTheNegativeBinaryDateAndContinuesAfterARestart) {
  PlayerInfo* p = PlayerInfo::GetOrCreate();
  p->ShowAdsDiamondRewardVideo(ERewardVideo::FREE_EXPENSIVEGOLDBOX, 30);
  p->ShowAdsDiamondRewardVideo(ERewardVideo::FREE_GOLDBOX, 10);
  const std::string text = PlayerPrefs::GetString("ExpensiveGoldBoxCoolTime");
  std::int64_t binary = 0;
  // The key holds the date as a decimal number in text form. from_chars accepts the leading minus
  // sign, and the value goes back through FromBinary below.
  ASSERT_EQ(std::from_chars(text.data(), text.data() + text.size(), binary).ec, std::errc{}) << text;
  EXPECT_LT(binary, 0);
  EXPECT_EQ(eng::LocalDateTime::FromBinary(binary), kNow.AddMinutes(30).AddSeconds(2));
  // A video that was not used leaves no key behind, so each cool-down is written separately.
  EXPECT_FALSE(PlayerPrefs::HasKey("DiamondCoolTime"));
  EXPECT_EQ(p->GetRewardVideoLeftCoolTime(ERewardVideo::FREE_EXPENSIVEGOLDBOX), "30:02");

  Restart();
  eng::LocalDateTime::SetNowForTests(kNow.AddMinutes(10));
  p = PlayerInfo::GetOrCreate();
  EXPECT_EQ(p->expensiveGoldBoxRewardVideoCoolTime, kNow.AddMinutes(30).AddSeconds(2));
  // The end time is stored and not the time left, so ten minutes that pass outside the game count:
  // 30:02 becomes 20:02, and the gold box goes from 10:02 to 00:02.
  EXPECT_EQ(p->GetRewardVideoLeftCoolTime(ERewardVideo::FREE_EXPENSIVEGOLDBOX), "20:02");
  EXPECT_EQ(p->GetRewardVideoLeftCoolTime(ERewardVideo::FREE_GOLDBOX), "00:02");
  EXPECT_EQ(p->GetRewardVideoLeftCoolTime(ERewardVideo::FREE_DIAMOND), "00:00");
}

TEST_F(PlayerInfoTest, StoredCoolDownsThatAreNoDateAreIgnored) {
  // This one is a readable number but no valid date, whereas the next is no number at all. Both
  // fall back to MinValue, so a damaged entry makes the video available and does not block it.
  PlayerPrefs::SetString("DiamondCoolTime", "-1");
  PlayerPrefs::SetString("GoldBoxCoolTime", "soon");
  PlayerPrefs::SetString("ExpensiveGoldBoxCoolTime", "");
  PlayerInfo* p = PlayerInfo::GetOrCreate();
  EXPECT_EQ(p->diamondRewardVideoCoolTime, eng::LocalDateTime::MinValue());
  EXPECT_EQ(p->goldBoxRewardVideoCoolTime, eng::LocalDateTime::MinValue());
  EXPECT_EQ(p->expensiveGoldBoxRewardVideoCoolTime, eng::LocalDateTime::MinValue());
  EXPECT_TRUE(Logged(ELogLevel::Warn, "GoldBoxCoolTime: \"soon\""));
  EXPECT_EQ(p->GetRewardVideoLeftCoolTime(ERewardVideo::FREE_GOLDBOX), "00:00");
}

TEST_F(PlayerInfoTest, CostumeVideosCountPerCostumeUntilThePrice) {
  // The hat is turned into one that costs three videos, before the restart, so that the new
  // PlayerInfo works with the changed price.
  for (auto& hat : tables.costumeHatDataList)
    if (hat.key == ECostumeHat::MAGICIAN) {
      hat.type = EGetCostumeType::ADVERTISEMENT;
      hat.price = 3;
    }
  Restart();
  PlayerInfo* p = PlayerInfo::GetOrCreate();
  EXPECT_FALSE(p->ShowCostumeAD(ECostumeHat::MAGICIAN));
  EXPECT_FALSE(p->ShowCostumeAD(ECostumeHat::MAGICIAN));
  // The call that reaches the price returns true. It reports that the price is paid and records no
  // ownership, so the caller has to follow it with BuyCostume.
  EXPECT_TRUE(p->ShowCostumeAD(ECostumeHat::MAGICIAN));
  EXPECT_EQ(p->GetShowCostumeADCount(ECostumeHat::MAGICIAN), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("COSTUME_HAT_3_AdShowCount"), 3);
  // Both enums use the number 3 here. The slot name in the key keeps their counts apart.
  EXPECT_EQ(p->GetShowCostumeADCount(ECostumeHead::ADVENTURER), 0) << "the same number in another slot";
  EXPECT_FALSE(p->IsHaveCostume(ECostumeHat::MAGICIAN)) << "the caller grants it";
  p->BuyCostume(ECostumeHat::MAGICIAN);
  EXPECT_TRUE(p->IsHaveCostume(ECostumeHat::MAGICIAN));
}

TEST_F(PlayerInfoTest, EveryEntryUsesItsOwnKey) {
  PlayerInfo* p = PlayerInfo::GetOrCreate();
  p->BuyCostume(ECostumeHead::ROLL);
  p->BuyCostume(ECostumeClothes::SUIT);
  p->BuyCostume(ECostumePants::PILOT);
  p->BuyCostume(ECostumeShield::BALLOON);
  p->ShowCostumeAD(ECostumeClothes::KNIGHT);
  p->ShowCostumeAD(ECostumePants::MONK);
  p->ShowCostumeAD(ECostumeShield::GOLD);
  p->ShowCostumeAD(ECostumeHead::PIERO);
  p->GetPet(EPet::CAT);
  p->ClearStage(3);
  p->BuyPackge(EStorePack::KNIGHT);
  p->BuyPackge(EStorePack::STARTER);
  // This pack is written straight to the store, so the check below shows which key IsBoughtPackge
  // reads.
  PlayerPrefs::SetBool("NOBLEBOUGHT", true);

  // A costume key is the slot name and the enum number, and a pack key is the pack name followed
  // by BOUGHT. These names are the save format: renumbering an enum would turn an owned item into
  // another one.
  const std::pair<const char*, bool> bools[] = {
      {"COSTUME_HEAD_21", true},   {"COSTUME_CLOTHES_17", true}, {"COSTUME_PANTS_14", true},
      {"COSTUME_SHIELD_10", true}, {"ISHAVEPET_4", true},        {"IsClearStage_3", true},
      {"KNIGHTBOUGHT", true},      {"STARTERBOUGHT", true},      {"STARTERPACKBUY", false}};
  for (const auto& [key, value] : bools) EXPECT_EQ(PlayerPrefs::GetBool(key), value) << key;
  for (const char* key : {"COSTUME_CLOTHES_8_AdShowCount", "COSTUME_PANTS_10_AdShowCount",
                          "COSTUME_SHIELD_4_AdShowCount", "COSTUME_HEAD_13_AdShowCount"})
    EXPECT_EQ(PlayerPrefs::GetInt(key), 1) << key;

  EXPECT_TRUE(p->IsBoughtPackge(EStorePack::NOBLE));
  EXPECT_TRUE(p->IsBoughtPackge(EStorePack::KNIGHT));
  EXPECT_FALSE(p->IsBoughtPackge(EStorePack::SUPERNOBLE));
  // Two separate keys exist for a starter pack. Buying it through BuyPackge sets one, and only
  // BuyStarterPack sets the one that is read here.
  EXPECT_FALSE(p->IsBuyStarterPack()) << "the store's starter pack records STARTERBOUGHT";
  p->BuyStarterPack();
  EXPECT_TRUE(PlayerPrefs::GetBool("STARTERPACKBUY"));
  EXPECT_TRUE(p->IsHavePet(EPet::CAT));
  EXPECT_FALSE(p->IsHavePet(EPet::GHOST));
  EXPECT_TRUE(p->IsClearStage(3));
  EXPECT_FALSE(p->IsClearStage(4));
}

TEST_F(PlayerInfoTest, AnUnreadableRecordIsKeptAsideAndTheLastGoodCopyLoads) {
  PlayerInfo::GetOrCreate()->AddCoin(777, true, 0, 0);
  // The engine is shut down and the store opened alone, so no running PlayerInfo can save over the
  // text planted below.
  Shutdown();
  ASSERT_TRUE(PlayerPrefs::Open(dir));
  PlayerPrefs::SetString("MyData", "this is not a save record");
  Restart();

  PlayerInfo* p = PlayerInfo::GetOrCreate();
  EXPECT_EQ(p->myData.coin, 777);
  EXPECT_EQ(p->SHOWCOIN(), 777);
  EXPECT_TRUE(Logged(ELogLevel::Error, "MyData could not be read"));
  EXPECT_EQ(PlayerPrefs::GetString("MyData.unreadable"), "this is not a save record");
  EXPECT_EQ(Stored().coin, 777) << "the good copy is saved back";

  // A second start has to find a clean record. The log is cleared first, because the error of the
  // recovery above is still in it.
  Restart();
  log.clear();
  EXPECT_EQ(PlayerInfo::GetOrCreate()->myData.coin, 777);
  EXPECT_FALSE(Logged(ELogLevel::Error, "MyData")) << "the next start reads cleanly";
}

TEST_F(PlayerInfoTest, WithoutAGoodCopyAnUnreadableRecordStartsFromTheFirstRun) {
  // The last text is the beginning of a real record. 40 characters are ten full Base64 groups, so
  // it decodes and the fault shows only when the record itself is read.
  const std::string garbage[] = {"AAAA", "SGVsbG8gd29ybGQ=", MyData{}.ToBase64().substr(0, 40)};
  for (const std::string& text : garbage) {
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetString("MyData", text);
    // The last good copy is spoiled too, or the load would recover from it and never reach the
    // first run.
    PlayerPrefs::SetString("MyData.lastGood", text);
    Restart();
    PlayerInfo* p = PlayerInfo::GetOrCreate();
    EXPECT_EQ(p->myData, MyData{}) << text;
    // The fallback repeats the whole first run, including the default costumes, whose keys were
    // removed with the rest of the store.
    EXPECT_TRUE(p->IsHaveCostume(ECostumeShield::DEFAULT)) << text;
    EXPECT_EQ(PlayerPrefs::GetString("MyData.unreadable"), text);
    EXPECT_EQ(Stored(), MyData{}) << text;
  }
}

// Nothing readable under "MyData" is no first run while the last good copy holds the progress.
TEST_F(PlayerInfoTest, AMissingEmptyNullOrMistypedRecordLoadsTheLastGoodCopy) {
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"missing", [] { PlayerPrefs::DeleteKey("MyData"); }},
      {"empty", [] { PlayerPrefs::SetString("MyData", ""); }},
      {"an int", [] { PlayerPrefs::SetInt("MyData", 5); }},
      {"NULL",
       [this] {
         // The engine is down while the value is set to NULL in the file by SQL, and Boot opens
         // the changed store again.
         Shutdown();
         PlantInFile("UPDATE prefs SET value = NULL WHERE key = 'MyData'");
         Boot();
       }},
  };
  for (const auto& [what, plant] : cases) {
    SCOPED_TRACE(what);
    PlayerPrefs::DeleteAll();
    Restart();
    PlayerInfo::GetOrCreate()->AddCoin(13435, true, 0, 0);
    Restart();
    plant();
    Restart();
    // The cases expect the same warning, so what the one before has logged must not count for this
    // one.
    log.clear();
    EXPECT_EQ(PlayerInfo::GetOrCreate()->myData.coin, 13435);
    EXPECT_TRUE(Logged(ELogLevel::Warn, "MyData: loaded the last good copy"));
    EXPECT_FALSE(Logged(ELogLevel::Warn, "first-run"));
    EXPECT_EQ(Stored().coin, 13435) << "saved back";
    // The copy has to outlive the recovery. Overwriting it with a fresh record would lose the
    // progress at the next fault.
    EXPECT_EQ(MyData::FromBase64(PlayerPrefs::GetString("MyData.lastGood"))->coin, 13435) << "never overwritten";
  }
}

TEST_F(PlayerInfoTest, PlantedValuesLoadRepairedWithAWarningPerFieldAndTheRecordKept) {
  // The record is put together field by field because values such as a pet number of 99 have to
  // get past MyData, which holds typed fields.
  BinaryRecord rec("MyData");
  rec.AddInt32("coin", -50);
  rec.AddInt32("gamePlayCount", INT_MAX);
  // The type name is Int64 with eight bytes of data. The field is refused because of its type and
  // crystal falls back to 0.
  rec.AddField({"crystal", "Int64", {1, 0, 0, 0, 0, 0, 0, 0}});
  rec.AddInt32("myPet", 99, "EPet");
  rec.AddInt32("myBestWave", 31);
  const std::string planted = Base64::Encode(rec.Encode());
  PlayerPrefs::SetString("MyData", planted);
  Restart();

  PlayerInfo* p = PlayerInfo::GetOrCreate();
  EXPECT_EQ(p->myData.coin, 0);
  EXPECT_EQ(p->myData.gamePlayCount, MyData::kMaxCount);
  EXPECT_EQ(p->myData.crystal, 0);
  EXPECT_EQ(p->myData.myPet, EPet::NONE);
  EXPECT_EQ(p->myData.myBestWave, 31);
  // The space after each name keeps a search from matching a longer field name that begins the
  // same way.
  for (const char* field : {"field coin ", "field gamePlayCount ", "field crystal ", "field myPet "})
    EXPECT_TRUE(Logged(ELogLevel::Warn, field)) << field;
  EXPECT_FALSE(Logged(ELogLevel::Warn, "field myBestWave ")) << "a good field is no repair";
  EXPECT_EQ(PlayerPrefs::GetString("MyData.unreadable"), planted) << "the bytes as found";
  EXPECT_EQ(Stored(), p->myData) << "the repaired record is saved";
  // The loaded count is kMaxCount and not INT_MAX, so adding 1 cannot overflow the int and turn
  // the count negative.
  p->myData.gamePlayCount += 1;  // the play screen's count at a run start stays in range
  EXPECT_GT(p->myData.gamePlayCount, 0);
}

TEST_F(PlayerInfoTest, TheStateDumpShowsTheBalances) {
  // The dump is shared by the whole process, so it is reset before and after to keep entries from
  // passing between tests.
  eng::StateDump::Reset();
  RegisterSaveStateDump();
  eng::StateDump::StartInMemory();
  // The dump has to look with Instance. Creating a PlayerInfo just to read it would write a
  // first-run record as a side effect.
  EXPECT_TRUE(eng::StateDump::Line()["balances"].is_null()) << "reading the dump creates no PlayerInfo";
  EXPECT_EQ(PlayerInfo::Instance(), nullptr);

  PlayerInfo* p = PlayerInfo::GetOrCreate();
  p->AddCoin(1200, true, 0, 0.2f);
  p->AddDiamond(30, true, 0, 0.2f);
  // Six of the twelve frames have passed, so the shown values are half of the balances, 600 and
  // 15, while coin and diamond already hold the final amounts.
  Frames(6);
  const auto balances = eng::StateDump::Line()["balances"];
  EXPECT_EQ(balances["coin"], 1200);
  EXPECT_EQ(balances["diamond"], 30);
  EXPECT_EQ(balances["shownCoin"], p->SHOWCOIN());
  EXPECT_NEAR(balances["shownCoin"].get<int>(), 600, 1);
  EXPECT_NEAR(balances["shownDiamond"].get<int>(), 15, 1);
  eng::StateDump::Reset();
}

}  // namespace
}  // namespace save_test
