#pragma once
// What the player owns of each of the 17 weapons, and the weapon equipped for play. One
// InventoryManager lives from its first use to the end of the program, on an object
// "@InventoryManager" that survives scene changes; GetOrCreate() creates it (Instance() reads null
// before that). The weapon table
// (DataManager) must exist first: every load copies the definitions out of it.
//
// The record (MyInventoryData) is JSON text under "INVENTORY". Every change saves at once and
// flushes the store; SaveData also writes a copy under "INVENTORY.lastGood". A stored text that
// cannot be read never stops the game: the error is logged, the text is kept under
// "INVENTORY.unreadable", and the last good copy is loaded, or, without one, the first-run
// inventory; an "INVENTORY" that is missing, empty or no text while a last good copy exists loads
// that copy the same way. A record that reads only after repairs (MyInventoryData.h, and an
// equipped weapon that is not owned) loads repaired with a warning per field, the text as found
// kept under "INVENTORY.unreadable" and the repaired record saved. After LoadData the map holds an
// entry for each weapon 0 to 16 and the equipped weapon is owned.
//
// Other code reads and changes entries and myData->selectWeaponKey directly, then calls SaveData.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/ServiceSingleton.h"
#include "game/save/MyInventoryData.h"

class InventoryManager : public eng::Behaviour, public eng::ServiceSingleton<InventoryManager> {
 public:
  static constexpr std::string_view kInventoryKey = "INVENTORY";
  static constexpr std::string_view kLastGoodKey = "INVENTORY.lastGood";
  static constexpr std::string_view kUnreadableKey = "INVENTORY.unreadable";
  // Coin count of an upgrade's payment (seconds of scaled time).
  static constexpr float kUpgradeCoinCountDuration = 0.4f;

  static constexpr std::string_view kObjectName = "@InventoryManager";  // the object GetOrCreate() makes

  std::unique_ptr<MyInventoryData> myData;  // null until loaded
  // Weapon key -> the entry of myData's list (the same objects). A duplicate stored key keeps the
  // first entry here; the later one stays in the list only.
  std::map<EWeapon, std::shared_ptr<MyWeaponData>> myWeaponDataDic;
  eng::Event<> saveButton;  // raised by execute(); wired to SaveData
  eng::Event<> loadButton;  // raised by execute2(); wired to LoadData

  void Awake() override;

  // The entry of `key`, or null when the map has none.
  MyWeaponData* GetWeaponData(EWeapon key) const;
  // Adds `count` copies: a weapon not owned yet becomes owned at level 1 with `count` copies. Marks
  // it new and saves.
  void AddNewWeapon(EWeapon key, int count);
  // Pays needCoin and NextNeedCount copies for one level. False, with the "notEnoughMoney" message,
  // when the coins do not suffice. The copies and the level cap are the caller's to check.
  bool UpgradeWeapon(EWeapon key);
  // Sum of every entry's BonusPercent.
  int GetBonusPercent() const;

  void SaveData();
  void LoadData();
  void execute() { saveButton.Raise(); }
  void execute2() { loadButton.Raise(); }

 private:
  friend class eng::ServiceSingleton<InventoryManager>;
  // The creation steps of the registered copy: the two buttons wired, the inventory loaded.
  void Init();
  // The first-run inventory: every weapon, only SWORD_01 owned (level 1, one copy) and equipped.
  void StartFirstRun();
  // Fills the map from myData's list and appends the weapons it lacks (not saved).
  void BuildMap();
  // Takes a loaded record: builds the map and, when the equipped weapon is not owned, equips the
  // first owned one (or gives the starter sword back), adding a line to `repairs`.
  void Adopt(MyInventoryData loaded, std::vector<std::string>& repairs);
  static WeaponDataBase Definition(EWeapon key);
};
