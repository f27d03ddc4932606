// InventoryManager: the first-run inventory, loading with definitions from the table, duplicate
// and missing weapons, adding copies, paying for upgrades, the inventory bonus and recovery from a
// stored text that is not JSON. Ends with the store read by the sqlite3 command-line tool.
#include <stdio.h>

#include <array>
#include <climits>
#include <functional>
#include <nlohmann/json.hpp>

#include "game/content/GameMessages.h"
#include "game/save/InventoryManager.h"
#include "game/save/PlayerInfo.h"
#include "tests/game/save/SaveFixture.h"

namespace save_test {
namespace {

using eng::ELogLevel;
using nlohmann::json;

// Drives the weapon inventory through its stored text: a test plants JSON or broken text under
// INVENTORY, restarts, lets GetOrCreate load it, and then checks the entries in memory, the log
// and the text written back. Stored parses that text, Entry builds one weapon record and
// RestartWith plants a whole inventory. The load happens at the first GetOrCreate after a restart,
// so a plant has to come before that call. A restart also ends the old manager, which is why the
// tests fetch the manager and its weapons again afterwards.
class InventoryManagerTest : public SaveTest {
 protected:
  // json::parse throws on text that is not JSON, so a call also proves that the key holds
  // well-formed JSON at that moment.
  static json Stored() { return json::parse(PlayerPrefs::GetString("INVENTORY")); }
  // Replaces the stored inventory and starts again.
  void RestartWith(const json& inventory) {
    // The text goes in before the restart because a manager that is already running holds its own
    // copy of the data and would not notice the change.
    PlayerPrefs::SetString("INVENTORY", inventory.dump());
    Restart();
  }
  static json Entry(EWeapon key, bool have, int count, int level) {
    // baseData carries nothing but the key, since the load takes the rest of the definition from
    // the table. The cast also lets a test write a number that is no weapon, such as 17.
    return {{"baseData", {{"weaponKey", static_cast<int>(key)}}},
            {"IsHave", have},
            {"HaveCount", count},
            {"Level", level},
            {"isNew", false}};
  }
};

TEST_F(InventoryManagerTest, FirstRunOwnsAndEquipsOnlyTheFirstSword) {
  // Instance only looks and does not create, so it is null until the first GetOrCreate.
  ASSERT_EQ(InventoryManager::Instance(), nullptr);
  InventoryManager* inv = InventoryManager::GetOrCreate();
  EXPECT_EQ(InventoryManager::GetOrCreate(), inv);
  EXPECT_EQ(inv->gameObject()->name(), "@InventoryManager");
  EXPECT_EQ(inv->gameObject()->scene(), &engine->PersistentScene());
  ASSERT_NE(inv->myData, nullptr);
  EXPECT_EQ(inv->myData->selectWeaponKey, EWeapon::SWORD_01);
  ASSERT_EQ(inv->myData->myWeaponDataList.size(), 17u);
  ASSERT_EQ(inv->myWeaponDataDic.size(), 17u);
  // k serves as weapon key and as list index at once. That works here because the first run fills
  // the list in key order; a loaded list may be ordered differently.
  for (int k = 0; k < 17; ++k) {
    const auto key = static_cast<EWeapon>(k);
    const MyWeaponData* w = inv->GetWeaponData(key);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w, inv->myData->myWeaponDataList[k].get()) << "the map and the list share the entries";
    EXPECT_EQ(w->baseData, tables.GetWeaponData(key));
    EXPECT_EQ(w->IsHave, k == 0) << ToString(key);
    EXPECT_EQ(w->Level, k == 0 ? 1 : 0) << ToString(key);
    EXPECT_EQ(w->HaveCount, k == 0 ? 1 : 0) << ToString(key);
    EXPECT_FALSE(w->isNew);
  }

  // No test step has called SaveData so far, so finding the record here proves that creating the
  // first-run inventory saves it.
  const json stored = Stored();
  EXPECT_EQ(stored["selectWeaponKey"], 0);
  ASSERT_EQ(stored["myWeaponDataList"].size(), 17u);
  const json& sword = stored["myWeaponDataList"][0];
  EXPECT_EQ(sword["IsHave"], true);
  EXPECT_EQ(sword["HaveCount"], 1);
  EXPECT_EQ(sword["Level"], 1);
  EXPECT_EQ(sword["isNew"], false);
  // Index 16 is the last of the 17 weapons. The definition is written out in full with its enums
  // as numbers, although a load takes these values from the table again.
  const json& base = stored["myWeaponDataList"][16]["baseData"];
  EXPECT_EQ(base["weaponKey"], 16);
  EXPECT_EQ(base["weaponClass"], static_cast<int>(EObjectClass::NOBLE));
  EXPECT_EQ(base["weaponSkill"], static_cast<int>(tables.GetWeaponData(EWeapon::STORMFANG).weaponSkill));
  EXPECT_TRUE(base["weaponSprite"].is_object());
  EXPECT_EQ(base["weaponDefaultDamage"], tables.GetWeaponData(EWeapon::STORMFANG).weaponDefaultDamage);
  EXPECT_EQ(base["weaponName"], tables.GetWeaponData(EWeapon::STORMFANG).weaponName);

  // A second manager, as a scene might carry one, removes its whole game object during
  // AddComponent. No frame runs before the check, and the first manager stays the instance.
  auto* placed = eng::GameObject::Create("scene copy");
  placed->AddComponent<InventoryManager>();
  EXPECT_FALSE(placed->IsAlive());
  EXPECT_EQ(InventoryManager::GetOrCreate(), inv);
}

TEST_F(InventoryManagerTest, AddingCopiesUnlocksANewWeaponOrCountsTowardsTheNextLevel) {
  InventoryManager* inv = InventoryManager::GetOrCreate();
  inv->AddNewWeapon(EWeapon::AXE_02, 1);
  // The sword starts with one copy, so three more make 4. Extra copies do not raise the level;
  // that takes UpgradeWeapon.
  inv->AddNewWeapon(EWeapon::SWORD_01, 3);
  inv->AddNewWeapon(EWeapon::END, 1);  // no such weapon: nothing happens

  // There is no SaveData call before this restart, so the values below survive only if
  // AddNewWeapon saves by itself.
  Restart();
  inv = InventoryManager::GetOrCreate();
  const MyWeaponData* axe = inv->GetWeaponData(EWeapon::AXE_02);
  EXPECT_TRUE(axe->IsHave);
  EXPECT_EQ(axe->Level, 1);
  EXPECT_EQ(axe->HaveCount, 1);
  EXPECT_TRUE(axe->isNew);
  const MyWeaponData* sword = inv->GetWeaponData(EWeapon::SWORD_01);
  EXPECT_EQ(sword->HaveCount, 4);
  EXPECT_EQ(sword->Level, 1);
  EXPECT_TRUE(sword->isNew);
  EXPECT_EQ(inv->GetWeaponData(EWeapon::END), nullptr);

  // A weapon owned at level 0 (an old record) is lifted to level 1.
  RestartWith({{"selectWeaponKey", 0}, {"myWeaponDataList", {Entry(EWeapon::SPEAR_03, true, 2, 0)}}});
  // The record holds 2 copies and 2 are added, which gives 4: copies already there are kept when
  // the level goes from 0 to 1.
  InventoryManager::GetOrCreate()->AddNewWeapon(EWeapon::SPEAR_03, 2);
  const MyWeaponData* spear = InventoryManager::GetOrCreate()->GetWeaponData(EWeapon::SPEAR_03);
  EXPECT_EQ(spear->Level, 1);
  EXPECT_EQ(spear->HaveCount, 4);
}

TEST_F(InventoryManagerTest, AnUpgradePaysCoinsAndCopiesOnlyWhenTheCoinsSuffice) {
  struct Case {
    int coins;
    bool upgraded;
  };
  // The price of the first sword at level 1 is 1000, so the two cases sit exactly on the price and
  // one coin below it.
  for (const Case c : {Case{1000, true}, Case{999, false}}) {
    // Clearing the store before the restart gives each case a first-run sword at level 1 and an
    // empty purse. Otherwise the second case would load the level 2 sword of the first.
    PlayerPrefs::DeleteAll();
    Restart();
    InventoryManager* inv = InventoryManager::GetOrCreate();
    PlayerInfo* player = PlayerInfo::GetOrCreate();
    MyWeaponData* sword = inv->GetWeaponData(EWeapon::SWORD_01);
    sword->HaveCount = 2;  // NextNeedCount at level 1
    // The count was changed directly in memory. Without this save the refused case, which reloads
    // after a restart, could not rely on finding 2 copies.
    inv->SaveData();
    ASSERT_EQ(sword->needCoin(), 1000);
    // The arguments are the amount, whether to save at once, the delay and the duration of the
    // count. With both times at 0 the frame that follows settles the shown balance.
    player->AddCoin(c.coins, true, 0, 0);
    Frames(1);
    std::vector<std::string> shown;
    // The callback holds a reference to shown, which lives for one pass of the loop, so it has to
    // be unsubscribed before the pass ends.
    const auto token = GameMessages::CenterMessage().Subscribe([&](const std::string& text) { shown.push_back(text); });

    EXPECT_EQ(inv->UpgradeWeapon(EWeapon::SWORD_01), c.upgraded) << c.coins;
    GameMessages::CenterMessage().Unsubscribe(token);
    Restart();  // whatever happened is saved
    sword = InventoryManager::GetOrCreate()->GetWeaponData(EWeapon::SWORD_01);
    player = PlayerInfo::GetOrCreate();
    if (c.upgraded) {
      EXPECT_EQ(sword->Level, 2);
      // Two copies were held and the level 1 upgrade costs two, so none remain. The coins go from
      // 1000 to 0 in the same way.
      EXPECT_EQ(sword->HaveCount, 0);
      EXPECT_EQ(player->myData.coin, 0);
      EXPECT_TRUE(shown.empty());
    } else {
      EXPECT_EQ(sword->Level, 1);
      EXPECT_EQ(sword->HaveCount, 2);
      EXPECT_EQ(player->myData.coin, 999);
      // A refusal shows exactly one message, given as a text key, and leaves coins, copies and
      // level as they were.
      EXPECT_EQ(shown, std::vector<std::string>{"notEnoughMoney"});
      EXPECT_TRUE(Logged(ELogLevel::Info, "Need Moneny"));
    }
  }
  // END has no entry in the inventory, so the upgrade is refused before any payment. The manager
  // used here is the one from the last case.
  EXPECT_FALSE(InventoryManager::GetOrCreate()->UpgradeWeapon(EWeapon::END));
  EXPECT_TRUE(Logged(ELogLevel::Info, "Dont Have Weapon"));
}

TEST_F(InventoryManagerTest, TheUpgradePaymentCountsDownOverFourTenths) {
  InventoryManager* inv = InventoryManager::GetOrCreate();
  PlayerInfo* player = PlayerInfo::GetOrCreate();
  player->AddCoin(1600, true, 0, 0);
  // This frame settles the shown balance at 1600, so that the payment below counts down from
  // there.
  Frames(1);
  ASSERT_TRUE(inv->UpgradeWeapon(EWeapon::SWORD_01));
  EXPECT_EQ(player->myData.coin, 600);
  EXPECT_FLOAT_EQ(player->coinDuration, 0.4f);
  // At 60 frames a second, 0.4 s is 24 frames. After 12 of them half of the 1000 coins are gone
  // from the display: 1600 - 500 = 1100.
  Frames(12);
  EXPECT_NEAR(player->SHOWCOIN(), 1100, 1.0);
  Frames(12);
  EXPECT_EQ(player->SHOWCOIN(), 600);
  // One copy was held and two were charged, giving 1 - 2 = -1. UpgradeWeapon tests the coins and
  // not the copies, so a caller has to compare HaveCount with NextNeedCount first.
  EXPECT_EQ(inv->GetWeaponData(EWeapon::SWORD_01)->HaveCount, -1) << "copies are the screen's to check";
}

TEST_F(InventoryManagerTest, ARecordWithoutSomeWeaponsGetsThemAsNotOwned) {
  // The stick has to be owned for the test to keep it selected, because a load moves the selection
  // away from a weapon that is not owned.
  InventoryManager::GetOrCreate()->AddNewWeapon(EWeapon::STICK_04, 1);
  json stored = Stored();
  // The higher index is erased first. Erasing 3 first would move STORMFANG down to index 15 and
  // leave nothing at 16.
  stored["myWeaponDataList"].erase(16);  // no STORMFANG
  stored["myWeaponDataList"].erase(3);   // no STICK_01
  stored["selectWeaponKey"] = static_cast<int>(EWeapon::STICK_04);
  RestartWith(stored);

  InventoryManager* inv = InventoryManager::GetOrCreate();
  ASSERT_EQ(inv->myWeaponDataDic.size(), 17u);
  const auto& list = inv->myData->myWeaponDataList;
  ASSERT_EQ(list.size(), 17u);
  // Fifteen stored entries keep places 0 to 14, and the two missing weapons follow at 15 and 16.
  // From here on a list index is no longer the weapon key.
  EXPECT_EQ(list[15]->baseData.weaponKey, EWeapon::STICK_01) << "missing weapons are appended in key order";
  EXPECT_EQ(list[16]->baseData.weaponKey, EWeapon::STORMFANG);
  const MyWeaponData* fang = inv->GetWeaponData(EWeapon::STORMFANG);
  EXPECT_FALSE(fang->IsHave);
  EXPECT_EQ(fang->Level, 0);
  EXPECT_EQ(fang->HaveCount, 0);
  EXPECT_EQ(fang->baseData, tables.GetWeaponData(EWeapon::STORMFANG));
  EXPECT_TRUE(inv->GetWeaponData(EWeapon::STICK_04)->IsHave);
  EXPECT_EQ(inv->myData->selectWeaponKey, EWeapon::STICK_04);
  EXPECT_EQ(Stored()["myWeaponDataList"].size(), 15u) << "loading alone does not save";
  inv->SaveData();
  EXPECT_EQ(Stored()["myWeaponDataList"].size(), 17u);
}

TEST_F(InventoryManagerTest, ADuplicateStaysInTheListButTheFirstEntryServes) {
  RestartWith({{"selectWeaponKey", 1},
               {"myWeaponDataList",
                {Entry(EWeapon::SWORD_01, true, 1, 1), Entry(EWeapon::AXE_01, true, 0, 3),
                 Entry(EWeapon::AXE_01, true, 9, 5)}}});
  InventoryManager* inv = InventoryManager::GetOrCreate();
  EXPECT_EQ(inv->GetWeaponData(EWeapon::AXE_01)->Level, 3);
  // Three stored entries cover two weapons. The load keeps all three and adds the 15 missing
  // weapons, which makes 18 in the list for 17 weapons.
  ASSERT_EQ(inv->myData->myWeaponDataList.size(), 18u);
  EXPECT_EQ(inv->myData->myWeaponDataList[2]->Level, 5);
  EXPECT_EQ(inv->myData->myWeaponDataList[2]->baseData, tables.GetWeaponData(EWeapon::AXE_01));
  EXPECT_TRUE(Logged(ELogLevel::Info, "AXE_01, 2"));
  // The sword at level 1 gives 1 and the first axe at level 3 gives 3. Counting the second axe at
  // level 5 as well would make 9.
  EXPECT_EQ(inv->GetBonusPercent(), 1 + 3) << "the duplicate adds no bonus";
}

TEST_F(InventoryManagerTest, DefinitionsComeFromTheTableAtEveryLoad) {
  json stored = {{"selectWeaponKey", 0}, {"myWeaponDataList", {Entry(EWeapon::SWORD_01, true, 1, 2)}}};
  // update adds these fields beside the weaponKey that Entry wrote, so the record names the right
  // weapon with a definition that differs from the table.
  stored["myWeaponDataList"][0]["baseData"].update(
      {{"weaponClass", 4}, {"weaponDefaultDamage", 999}, {"weaponName", "stale"}, {"weaponSkill", 3}});
  for (auto& w : tables.weaponDataList)
    if (w.weaponKey == EWeapon::SWORD_01) {
      w.weaponClass = EObjectClass::S;
      w.weaponDefaultDamage = 100;
    }
  // The list entries were edited in place, so the lookups are rebuilt before the restart loads the
  // inventory against them.
  tables.BuildMaps();
  RestartWith(stored);
  const MyWeaponData* sword = InventoryManager::GetOrCreate()->GetWeaponData(EWeapon::SWORD_01);
  EXPECT_EQ(sword->baseData, tables.GetWeaponData(EWeapon::SWORD_01));
  // Class S multiplies by 49 / 10 per step, and level 2 is one step from the base: 100 × 49 / 10 =
  // 490. The stored base of 999 plays no part.
  EXPECT_EQ(sword->Damage(), BigInteger(490));
  EXPECT_EQ(sword->needCoin(), 15000);
}

TEST_F(InventoryManagerTest, TheBonusSumsEveryWeaponsLevel) {
  InventoryManager* inv = InventoryManager::GetOrCreate();
  EXPECT_EQ(inv->GetBonusPercent(), 1);
  inv->AddNewWeapon(EWeapon::SWORD_04, 1);   // S
  inv->AddNewWeapon(EWeapon::STORMFANG, 1);  // NOBLE adds nothing
  // The sword at level 1 still gives 1, the S weapon gives 4 at level 1 and the NOBLE weapon 0, so
  // the sum is 5.
  EXPECT_EQ(inv->GetBonusPercent(), 5);
  // This axe was never added and is still not owned, yet it counts: the sum goes by Level and not
  // by IsHave. Class A gives 3 per level, so 30 × 3 = 90 joins the 5.
  inv->GetWeaponData(EWeapon::AXE_03)->Level = 35;  // A, counted as 30
  EXPECT_EQ(inv->GetBonusPercent(), 95);
}

TEST_F(InventoryManagerTest, TheButtonsSaveAndReload) {
  InventoryManager* inv = InventoryManager::GetOrCreate();
  inv->GetWeaponData(EWeapon::SWORD_01)->Level = 7;
  inv->execute();
  EXPECT_EQ(Stored()["myWeaponDataList"][0]["Level"], 7);
  // Level 9 exists in memory alone, so getting 7 back after execute2 shows that it reads the store
  // again and drops unsaved changes.
  inv->GetWeaponData(EWeapon::SWORD_01)->Level = 9;
  inv->execute2();
  EXPECT_EQ(inv->GetWeaponData(EWeapon::SWORD_01)->Level, 7);
}

TEST_F(InventoryManagerTest, AStoredTextThatIsNotJsonIsKeptAsideAndTheLastGoodCopyLoads) {
  InventoryManager::GetOrCreate()->AddNewWeapon(EWeapon::AXE_02, 1);
  // The text breaks off inside the list, as a half-written record would. The save made by
  // AddNewWeapon has already left a good copy that includes the axe.
  PlayerPrefs::SetString("INVENTORY", "{\"selectWeaponKey\": 0, \"myWeaponDataList\": [");
  Restart();
  InventoryManager* inv = InventoryManager::GetOrCreate();
  EXPECT_TRUE(inv->GetWeaponData(EWeapon::AXE_02)->IsHave);
  EXPECT_TRUE(Logged(ELogLevel::Error, "INVENTORY could not be read"));
  EXPECT_EQ(PlayerPrefs::GetString("INVENTORY.unreadable"), "{\"selectWeaponKey\": 0, \"myWeaponDataList\": [");
  // Index 5 is AXE_02. Stored can parse the text again without a SaveData call, so the recovery
  // itself replaced the broken record.
  EXPECT_TRUE(Stored()["myWeaponDataList"][5]["IsHave"].get<bool>()) << "the good copy is saved back";
}

TEST_F(InventoryManagerTest, WithoutAGoodCopyAnUnreadableInventoryStartsFromTheFirstRun) {
  // Two of these texts are well-formed JSON, a list and a string. A record that is not an object
  // is handled just like text that cannot be parsed.
  for (const char* text : {"not json", "[1, 2, 3]", "\"INVENTORY\"", "{\"selectWeaponKey\": 0,"}) {
    // This also removes the last good copy left by the pass before, which the load would otherwise
    // use instead of the first run.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetString("INVENTORY", text);
    Restart();
    InventoryManager* inv = InventoryManager::GetOrCreate();
    ASSERT_EQ(inv->myWeaponDataDic.size(), 17u) << text;
    EXPECT_TRUE(inv->GetWeaponData(EWeapon::SWORD_01)->IsHave) << text;
    EXPECT_FALSE(inv->GetWeaponData(EWeapon::AXE_01)->IsHave) << text;
    EXPECT_EQ(PlayerPrefs::GetString("INVENTORY.unreadable"), text);
    EXPECT_EQ(Stored()["myWeaponDataList"].size(), 17u) << text;
  }
}

TEST_F(InventoryManagerTest, EntriesThatNameNoWeaponAreLeftOut) {
  // One entry is usable. The others are a plain number, an object without baseData and key 17,
  // which is one past the last weapon. The numbers in the warnings are positions in this stored
  // list.
  RestartWith({{"selectWeaponKey", 40},
               {"myWeaponDataList",
                {Entry(EWeapon::AXE_01, true, 2, 4), json(7), json{{"IsHave", true}},
                 Entry(static_cast<EWeapon>(17), true, 1, 1)}}});
  InventoryManager* inv = InventoryManager::GetOrCreate();
  EXPECT_EQ(inv->myData->myWeaponDataList.size(), 17u);
  EXPECT_EQ(inv->GetWeaponData(EWeapon::AXE_01)->Level, 4);
  // SWORD_01 is absent from the record and is therefore added as not owned, so the selection goes
  // to the first weapon that is owned.
  EXPECT_EQ(inv->myData->selectWeaponKey, EWeapon::AXE_01) << "no weapon 40, and the sword is not owned";
  for (const char* line : {"selectWeaponKey 40 is no weapon", "myWeaponDataList[1] names no weapon",
                           "myWeaponDataList[2] names no weapon", "myWeaponDataList[3] names no weapon"})
    EXPECT_TRUE(Logged(ELogLevel::Warn, line)) << line;
}

TEST_F(InventoryManagerTest, AMissingEmptyNullOrMistypedRecordLoadsTheLastGoodCopy) {
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"missing", [] { PlayerPrefs::DeleteKey("INVENTORY"); }},
      {"empty", [] { PlayerPrefs::SetString("INVENTORY", ""); }},
      {"a bool", [] { PlayerPrefs::SetBool("INVENTORY", true); }},
      {"NULL",
       [this] {
         // The engine is shut down while the file is edited directly with SQL, and Boot starts it
         // again on the changed file.
         Shutdown();
         PlantInFile("UPDATE prefs SET value = NULL WHERE key = 'INVENTORY'");
         Boot();
       }},
  };
  for (const auto& [what, plant] : cases) {
    SCOPED_TRACE(what);
    PlayerPrefs::DeleteAll();
    Restart();
    // Level 7 tells the recovered record apart from a first run, which would give the sword level
    // 1.
    InventoryManager::GetOrCreate()->GetWeaponData(EWeapon::SWORD_01)->Level = 7;
    InventoryManager::GetOrCreate()->SaveData();
    Restart();
    plant();
    Restart();
    // Every case expects the same warning, so the one logged by the case before has to go or it
    // would satisfy this check too.
    log.clear();
    EXPECT_EQ(InventoryManager::GetOrCreate()->GetWeaponData(EWeapon::SWORD_01)->Level, 7);
    EXPECT_TRUE(Logged(ELogLevel::Warn, "INVENTORY: loaded the last good copy"));
    EXPECT_EQ(Stored()["myWeaponDataList"][0]["Level"], 7) << "saved back";
    EXPECT_EQ(json::parse(PlayerPrefs::GetString("INVENTORY.lastGood"))["myWeaponDataList"][0]["Level"], 7);
  }
}

TEST_F(InventoryManagerTest, PlantedValuesLoadRepairedWithAWarningPerFieldAndTheRecordKept) {
  json axe = Entry(EWeapon::AXE_01, true, -3, -600'000'000);
  json stick = Entry(EWeapon::STICK_01, true, 1, INT_MIN);
  // A text is not accepted as a yes or no and reads as not owned. That decides the level as well:
  // INT_MIN becomes 0 here, while the owned axe is raised to 1.
  stick["IsHave"] = "yes";
  const json planted = {{"selectWeaponKey", static_cast<int>(EWeapon::SWORD_04)},
                        {"myWeaponDataList",
                         {Entry(EWeapon::SWORD_01, false, 0, 0), axe, stick, Entry(EWeapon::SWORD_04, false, 0, 5000),
                          Entry(EWeapon::AXE_02, true, INT_MAX, 0)}}};
  RestartWith(planted);

  InventoryManager* inv = InventoryManager::GetOrCreate();
  const MyWeaponData* a = inv->GetWeaponData(EWeapon::AXE_01);
  EXPECT_EQ(a->Level, 1) << "owned: at least level 1";
  EXPECT_EQ(a->HaveCount, 0);
  const MyWeaponData* st = inv->GetWeaponData(EWeapon::STICK_01);
  EXPECT_FALSE(st->IsHave);
  EXPECT_EQ(st->Level, 0);
  EXPECT_EQ(inv->GetWeaponData(EWeapon::SWORD_04)->Level, MyInventoryData::kMaxStoredLevel);
  EXPECT_EQ(inv->GetWeaponData(EWeapon::AXE_02)->HaveCount, MyInventoryData::kMaxCount);
  EXPECT_EQ(inv->myData->selectWeaponKey, EWeapon::AXE_01) << "SWORD_04 is not owned: the first owned weapon";
  for (const char* line : {"(AXE_01) HaveCount -3", "(AXE_01) Level -600000000", "(STICK_01) IsHave \"yes\"",
                           "(STICK_01) Level -2147483648", "(SWORD_04) Level 5000", "(AXE_02) HaveCount 2147483647",
                           "(AXE_02) Level 0 is no level of an owned weapon", "selectWeaponKey SWORD_04 is not owned"})
    EXPECT_TRUE(Logged(ELogLevel::Warn, line)) << line;
  // The record could be parsed, but since values were repaired its original text is still kept
  // under the second key before the repaired one is saved.
  EXPECT_EQ(PlayerPrefs::GetString("INVENTORY.unreadable"), planted.dump()) << "the text as found";
  EXPECT_EQ(Stored()["myWeaponDataList"][1]["Level"], 1) << "the repaired record is saved";
  EXPECT_GT(inv->GetBonusPercent(), 0);
  EXPECT_GT(inv->GetWeaponData(inv->myData->selectWeaponKey)->Damage(), BigInteger(0));
  // The loaded count is kMaxCount, so adding INT_MAX would overflow an int. The sum stops at
  // INT_MAX, which is above the limit that a load applies.
  inv->AddNewWeapon(EWeapon::AXE_02, INT_MAX);
  EXPECT_EQ(inv->GetWeaponData(EWeapon::AXE_02)->HaveCount, INT_MAX) << "copies stop at the int limit";
}

TEST_F(InventoryManagerTest, WithNothingOwnedTheStarterSwordIsGivenBackAndEquipped) {
  // The only stored weapon is not owned, so there is no owned weapon to select. The load then
  // grants the sword at level 1 instead of leaving an empty hand.
  RestartWith({{"selectWeaponKey", 2}, {"myWeaponDataList", {Entry(EWeapon::SWORD_01, false, 0, 0)}}});
  InventoryManager* inv = InventoryManager::GetOrCreate();
  const MyWeaponData* sword = inv->GetWeaponData(EWeapon::SWORD_01);
  EXPECT_TRUE(sword->IsHave);
  EXPECT_EQ(sword->Level, 1);
  EXPECT_EQ(inv->myData->selectWeaponKey, EWeapon::SWORD_01);
  EXPECT_TRUE(Logged(ELogLevel::Warn, "SWORD_01 is owned and equipped"));
}

// The store as any tool sees it: the sqlite3 program reads the first run's entries.
TEST_F(InventoryManagerTest, TheSqliteToolReadsTheFirstRun) {
  if (std::system("command -v sqlite3 > /dev/null 2>&1") != 0) GTEST_SKIP() << "sqlite3 is not installed";
  // Both objects are created because each writes its own first-run record. The store stays open,
  // so the tool has to find these saves in the file without a shutdown.
  PlayerInfo::GetOrCreate();
  InventoryManager::GetOrCreate();
  auto query = [&](const std::string& sql) {
    // The shell gets the SQL in double quotes. A query may therefore use single quotes for its
    // texts, but no double quote, dollar sign or backtick.
    const std::string cmd = "sqlite3 -readonly '" + (dir / "prefs.db").string() + "' \"" + sql + "\"";
    std::string out;
    FILE* pipe = popen(cmd.c_str(), "r");
    // If the tool cannot be started the result is empty, and the comparisons below report it as a
    // failure.
    if (!pipe) return out;
    std::array<char, 4096> buf{};
    while (std::size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    pclose(pipe);
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
  };
  const std::string myData = query("SELECT value FROM prefs WHERE key = 'MyData'");
  EXPECT_EQ(MyData::FromBase64(myData), MyData{}) << myData;
  // The five values are joined with commas. Their order is not fixed by the query, which does not
  // matter while each is expected to be 1.
  EXPECT_EQ(query("SELECT group_concat(value) FROM prefs WHERE key IN ('COSTUME_HEAD_0', 'COSTUME_CLOTHES_0', "
                  "'COSTUME_PANTS_0', 'COSTUME_HAT_0', 'COSTUME_SHIELD_0')"),
            "1,1,1,1,1");
  // With exceptions turned off, bad text gives a discarded value that is no object, so the next
  // check stops the test with a clear failure.
  const json inventory = json::parse(query("SELECT value FROM prefs WHERE key = 'INVENTORY'"), nullptr, false);
  ASSERT_TRUE(inventory.is_object());
  ASSERT_EQ(inventory["myWeaponDataList"].size(), 17u);
  int owned = 0;
  for (const json& w : inventory["myWeaponDataList"]) owned += w["IsHave"].get<bool>() ? 1 : 0;
  EXPECT_EQ(owned, 1);
  EXPECT_EQ(inventory["myWeaponDataList"][0]["IsHave"], true);
  EXPECT_EQ(inventory["selectWeaponKey"], 0);
}

}  // namespace
}  // namespace save_test
