#pragma once
// The read-only catalogue of the game, loaded from the content folder: the eight authored lists
// (weapons, the five costume slots, pets, skills), the keyed maps built from them, the store items
// and the dictionary. DataManager is this catalogue as a scene singleton; GameTables itself needs no
// scene, so tools and tests load it directly.
//
// Contract of the maps (BuildMaps): filled from the lists in the order weapons, shields, heads,
// clothes, pants, hats, skills, pets; each list from first row to last; the first row of a key wins
// and later rows of that key are skipped without a message (they stay in the list, which keeps its
// authored order: the dressing room shows costumes in list order). Lookups return a copy of the row,
// or a zeroed record (numbers 0, enumerations their first member, strings and arrays empty) for a
// key without a row.
//
// Load validates everything the game relies on and throws ContentError with a one-line message
// naming the file, the entry and the problem: missing or malformed files, unknown enumeration member
// names, misspelt fields, and broken invariants (a row for each of the 17 weapons, at least one
// weapon of each gacha class C, B, A, S, STORMFANG of class NOBLE, a skill row for every skill a
// weapon fires, a key-0 row in every costume list, pet rows DRAGON to PEGASUS, the 13 store items,
// and a dictionary entry for every name key the tables use).
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/ContentFolder.h"
#include "game/content/DataRecords.h"
#include "game/content/GameDictionary.h"

class GameTables {
 public:
  // The store's confirmation popups, one authored StoreInfo each, in the store's order.
  static constexpr std::array<std::string_view, 13> kStoreItemIds{
      "woodBox",    "wood10Box", "sliverBox",       "sliver10Box",    "goldBox",       "gold10Box",         "goldSmall",
      "goldMiddle", "goldLarge", "package_starter", "package_knight", "package_noble", "package_supernoble"};

  // Reads weapons.json, costumes.json, pets.json, skills.json, store.json and dictionary.json from
  // `folder`, validates them and builds the maps. Throws ContentError.
  static GameTables Load(const std::filesystem::path& folder = ContentFolder::Get());

  // Clears the eight maps and fills them from the lists (contract above).
  void BuildMaps();
  // Empties the eight maps; the lists stay.
  void ClearMaps();

  WeaponDataBase GetWeaponData(EWeapon key) const;
  CostumeHeadData GetCostumeHead(ECostumeHead key) const;
  CostumeClothesData GetCostumeClothes(ECostumeClothes key) const;
  CostumePantsData GetCostumePants(ECostumePants key) const;
  CostumeHatData GetCostumeHat(ECostumeHat key) const;
  CostumeShieldData GetCostumeShield(ECostumeShield key) const;
  PetData GetPetData(EPet key) const;
  SkillData GetSkillData(ESkill skillType) const;
  // The popup record of a store item (one of kStoreItemIds), or an empty record.
  StoreInfo GetStoreInfo(std::string_view id) const;

  // Every picture the tables name that `exists` does not know, one line per problem naming the file
  // and the entry. Empty names (no picture, e.g. the NONE hat) are skipped. A pet's template draws
  // its body from "<petPrefabs>/0", which is checked too.
  std::vector<std::string> ValidateSprites(const std::function<bool(std::string_view)>& exists) const;

  // Authored lists, in authored order.
  std::vector<WeaponDataBase> weaponDataList;
  std::vector<CostumeHeadData> costumeHeadDataList;
  std::vector<CostumeClothesData> costumeClothesDataList;
  std::vector<CostumePantsData> costumePantsDataList;
  std::vector<CostumeHatData> costumeHatDataList;
  std::vector<CostumeShieldData> costumeShieldDataList;
  std::vector<PetData> petDataList;
  std::vector<SkillData> skillDataList;

  // Maps built from the lists by BuildMaps.
  std::map<EWeapon, WeaponDataBase> weaponDataBase;
  std::map<ECostumeHead, CostumeHeadData> headDataBase;
  std::map<ECostumeClothes, CostumeClothesData> clothesDataBase;
  std::map<ECostumePants, CostumePantsData> pantsDataBase;
  std::map<ECostumeHat, CostumeHatData> hatDataBase;
  std::map<ESkill, SkillData> skillDataBase;
  std::map<ECostumeShield, CostumeShieldData> shieldDataBase;
  std::map<EPet, PetData> petDataBase;

  // Store items by id, in authored order.
  std::vector<std::pair<std::string, StoreInfo>> storeInfos;
  GameDictionary dictionary;
};
