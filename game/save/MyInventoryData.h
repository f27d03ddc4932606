#pragma once
// The persisted weapon inventory: the equipped weapon and one MyWeaponData per weapon, in creation
// order. Stored as JSON text under "INVENTORY":
//
//   {"selectWeaponKey": 0,
//    "myWeaponDataList": [{"baseData": {"weaponKey": 0, "weaponClass": 0, "weaponSkill": 0,
//                                       "weaponSprite": {"name": "weapon/SWORD_01"},
//                                       "weaponDefaultDamage": 10, "weaponName": "..."},
//                          "IsHave": true, "HaveCount": 1, "Level": 1, "isNew": false}, ...]}
//
// Enumerations are written as their integer values. Reading keeps only "weaponKey" of "baseData"
// (the rest comes from the weapon table at load). A missing field reads as its default (0, false).
// Values no build writes are repaired and reported in `repairs`, one line naming the entry and
// field each: a field of another JSON type reads as its default; an entry that is no object or has
// no weapon key 0..16 is left out; a "selectWeaponKey" outside 0..16 reads as SWORD_01; a "Level"
// outside 0..kMaxStoredLevel and a "HaveCount" outside 0..kMaxCount stop at the nearer end; an owned
// weapon at level 0 is at level 1. Levels above the cap of 30 are kept: saves of builds with a
// higher cap hold them, and the lobby pays them back in diamonds (the weapon level compensation).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/save/MyWeaponData.h"

struct MyInventoryData {
  // Most spare copies an entry may hold: far below the int limit, so adding copies never wraps.
  static constexpr int kMaxCount = 1'000'000'000;
  // Highest level a stored entry keeps: well above any cap a build had, low enough that the level
  // formulas stay far from the int limit.
  static constexpr int kMaxStoredLevel = 1000;

  EWeapon selectWeaponKey = EWeapon::SWORD_01;  // the equipped weapon
  // Shared with InventoryManager::myWeaponDataDic, which points at the same entries.
  std::vector<std::shared_ptr<MyWeaponData>> myWeaponDataList;

  std::string ToJson() const;
  // nullopt with a one-line reason in `error` when the text is not JSON or not a JSON object.
  static std::optional<MyInventoryData> FromJson(std::string_view text, std::string* error = nullptr,
                                                 std::vector<std::string>* repairs = nullptr);
};
