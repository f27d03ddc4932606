/*
 * Loads, repairs, changes and stores the weapon inventory. LoadData parses the stored text, and
 * Adopt takes the result over, has BuildMap index it and makes sure an owned weapon is equipped;
 * if no text is usable, StartFirstRun creates fresh entries. The map and the list in myData share
 * the same weapon objects, so an edit made through the map is what SaveData writes out from the
 * list. The operations that change an entry look it up in the map and then save, so they need a
 * load to have happened first.
 */
#include "game/save/InventoryManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/content/DataManager.h"
#include "game/content/GameMessages.h"
#include "game/save/PlayerInfo.h"
#include "game/save/Saturating.h"

using eng::PlayerPrefs;

namespace {
// The loops cast 0 up to this count to EWeapon, so the members must run without gaps from 0 and
// END must stay last.
constexpr int kWeaponCount = static_cast<int>(EWeapon::END);
}  // namespace

// ---- Creation ----

void InventoryManager::Awake() { BringUp(); }

void InventoryManager::Init() {
  saveButton.Subscribe([this] { SaveData(); });
  loadButton.Subscribe([this] { LoadData(); });
  LoadData();
}

WeaponDataBase InventoryManager::Definition(EWeapon key) {
  if (!DataManager::Instance()) {
    eng::Log::Error("InventoryManager: no DataManager; weapon {} has no definition", ToString(key));
    WeaponDataBase zeroed;
    // The key is still filled in because BuildMap files the entry under it.
    zeroed.weaponKey = key;
    return zeroed;
  }
  return DataManager::Instance()->GetWeaponData(key);
}

// ---- Loading and saving ----

void InventoryManager::LoadData() {
  const std::string text = PlayerPrefs::GetString(kInventoryKey);
  std::string why;
  std::vector<std::string> repairs;
  if (!text.empty()) {
    if (auto loaded = MyInventoryData::FromJson(text, &why, &repairs)) {
      Adopt(std::move(*loaded), repairs);
      // Checked after Adopt, since that call may add a repair of its own to those from parsing.
      if (repairs.empty()) return;
      for (const std::string& r : repairs) eng::Log::Warn("INVENTORY: {}", r);
      eng::Log::Warn("INVENTORY: the record as found is kept under \"{}\"", kUnreadableKey);
      // Has to come before SaveData, which overwrites the stored text with the repaired record.
      PlayerPrefs::SetString(kUnreadableKey, text);
      SaveData();
      return;
    }
    eng::Log::Error("INVENTORY could not be read ({}); the text is kept under \"{}\"", why, kUnreadableKey);
    PlayerPrefs::SetString(kUnreadableKey, text);
  } else if (PlayerPrefs::HasKey(kInventoryKey)) {
    eng::Log::Error("INVENTORY is empty or holds no text");
  } else if (PlayerPrefs::HasKey(kLastGoodKey)) {
    eng::Log::Error("INVENTORY is missing");
  } else {
    StartFirstRun();  // nothing was ever saved
    return;
  }
  const std::string lastGood = PlayerPrefs::GetString(kLastGoodKey);
  // A copy equal to the text that just failed would fail the same way.
  if (!lastGood.empty() && lastGood != text) {
    repairs.clear();
    if (auto loaded = MyInventoryData::FromJson(lastGood, &why, &repairs)) {
      Adopt(std::move(*loaded), repairs);
      for (const std::string& r : repairs) eng::Log::Warn("INVENTORY.lastGood: {}", r);
      eng::Log::Warn("INVENTORY: loaded the last good copy");
      SaveData();  // the unreadable text must not greet the next start
      return;
    }
    eng::Log::Error("INVENTORY: the last good copy could not be read either ({})", why);
  }
  eng::Log::Warn("INVENTORY: starting from the first-run inventory");
  StartFirstRun();
}

void InventoryManager::Adopt(MyInventoryData loaded, std::vector<std::string>& repairs) {
  // The old entries go with the old record, so pointers got from GetWeaponData before a reload
  // must not be used after it.
  myData = std::make_unique<MyInventoryData>(std::move(loaded));
  BuildMap();
  // Null when the stored key is no known weapon; that is treated like an unowned one.
  const MyWeaponData* equipped = GetWeaponData(myData->selectWeaponKey);
  if (equipped && equipped->IsHave) return;
  // Play needs a weapon in hand: the first owned one, or the starter sword given back.
  const std::string was(ToString(myData->selectWeaponKey));
  for (int k = 0; k < kWeaponCount; ++k) {
    const auto key = static_cast<EWeapon>(k);
    if (GetWeaponData(key)->IsHave) {
      myData->selectWeaponKey = key;
      repairs.push_back(fmt::format("selectWeaponKey {} is not owned; {} is equipped", was, ToString(key)));
      return;
    }
  }
  MyWeaponData* sword = GetWeaponData(EWeapon::SWORD_01);
  sword->IsHave = true;
  // A stored level of 7 stays 7; a level of 0 becomes 1.
  sword->Level = std::max(sword->Level, 1);
  myData->selectWeaponKey = EWeapon::SWORD_01;
  repairs.push_back(
      fmt::format("selectWeaponKey {} is not owned and no weapon is; SWORD_01 is owned and equipped", was));
}

void InventoryManager::BuildMap() {
  myWeaponDataDic.clear();
  auto& list = myData->myWeaponDataList;
  for (std::size_t i = 0; i < list.size(); ++i) {
    MyWeaponData& w = *list[i];
    // The definition is taken from the table again at each load, so changed weapon data reaches
    // old saves.
    w.baseData = Definition(w.baseData.weaponKey);
    if (myWeaponDataDic.contains(w.baseData.weaponKey)) {
      eng::Log::Info("{}, {}", ToString(w.baseData.weaponKey), i);
      continue;
    }
    myWeaponDataDic.emplace(w.baseData.weaponKey, list[i]);
  }
  for (int k = 0; k < kWeaponCount; ++k) {
    const auto key = static_cast<EWeapon>(k);
    if (myWeaponDataDic.contains(key)) continue;
    auto w = std::make_shared<MyWeaponData>();
    w->baseData = Definition(key);
    // The map takes its copy of the pointer first, because the move on the next line empties w.
    myWeaponDataDic.emplace(key, w);
    list.push_back(std::move(w));
  }
}

void InventoryManager::StartFirstRun() {
  myData = std::make_unique<MyInventoryData>();
  myWeaponDataDic.clear();
  for (int k = 0; k < kWeaponCount; ++k) {
    const auto key = static_cast<EWeapon>(k);
    auto w = std::make_shared<MyWeaponData>();
    w->baseData = Definition(key);
    const bool starter = key == EWeapon::SWORD_01;
    w->IsHave = starter;
    w->HaveCount = starter ? 1 : 0;
    w->Level = starter ? 1 : 0;
    myWeaponDataDic.emplace(key, w);
    myData->myWeaponDataList.push_back(std::move(w));
  }
  myData->selectWeaponKey = EWeapon::SWORD_01;
  SaveData();
}

void InventoryManager::SaveData() {
  if (!myData) {
    eng::Log::Info("myData is Null");
    return;
  }
  const std::string text = myData->ToJson();
  PlayerPrefs::SetString(kInventoryKey, text);
  PlayerPrefs::SetString(kLastGoodKey, text);
  PlayerPrefs::Save();
}

// ---- Operations ----

MyWeaponData* InventoryManager::GetWeaponData(EWeapon key) const {
  auto it = myWeaponDataDic.find(key);
  return it == myWeaponDataDic.end() ? nullptr : it->second.get();
}

void InventoryManager::AddNewWeapon(EWeapon key, int count) {
  MyWeaponData* w = GetWeaponData(key);
  if (!w) {
    eng::Log::Info("AddNewWeapon: no weapon {}", static_cast<int>(key));
    return;
  }
  if (w->Level == 0) w->Level = 1;
  if (w->IsHave) {
    w->HaveCount = SaturatingAdd(w->HaveCount, count);
  } else {
    // Count and level are set, not added to, so leftovers in an unowned entry do not carry over.
    w->HaveCount = count;
    w->Level = 1;
    w->IsHave = true;
  }
  w->isNew = true;
  SaveData();
}

bool InventoryManager::UpgradeWeapon(EWeapon key) {
  MyWeaponData* w = GetWeaponData(key);
  if (!w) {
    eng::Log::Info("Dont Have Weapon");
    return false;
  }
  PlayerInfo* player = PlayerInfo::GetOrCreate();
  // The price is fixed before Level changes, so the amount checked is the amount paid.
  const int price = w->needCoin();
  if (player->myData.coin < price) {
    eng::Log::Info("Need Moneny");
    GameMessages::ShowCenterMessage("notEnoughMoney");
    return false;
  }
  w->HaveCount = SaturatingAdd(w->HaveCount, -w->NextNeedCount());
  w->Level = SaturatingAdd(w->Level, 1);
  // The balance belongs to PlayerInfo, so it changes through AddCoin; SaveData below writes the
  // copies and the level, not the coins.
  player->AddCoin(-price, true, 0, kUpgradeCoinCountDuration);
  SaveData();
  return true;
}

int InventoryManager::GetBonusPercent() const {
  int sum = 0;
  // Summed over the map, not the list, so a duplicate stored entry does not count twice.
  for (const auto& [key, w] : myWeaponDataDic) sum = SaturatingAdd(sum, w->BonusPercent());
  return sum;
}
