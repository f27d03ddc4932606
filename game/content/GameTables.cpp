/*
 * Copies the authored lists into keyed maps, answers lookups from those maps, and reports picture
 * names that an atlas does not know. The maps hold copies, so a list edited after BuildMaps needs
 * another build before lookups see the change. Store lookups and the sprite check read the lists
 * directly and work without the maps.
 */
#include "game/content/GameTables.h"

#include "game/content/TableFields.h"

namespace {

using namespace content_files;

// Adds each row under its key unless the key is already there: the first row of a key wins.
template <typename Map, typename R, typename KeyOf>
void Fill(Map& map, const std::vector<R>& list, KeyOf keyOf) {
  // try_emplace leaves an existing entry untouched; assigning through operator[] would let the
  // last row win instead.
  for (const R& row : list) map.try_emplace(keyOf(row), row);
}

template <typename Map, typename K>
typename Map::mapped_type Lookup(const Map& map, K key) {
  // find leaves the map unchanged on a miss. The zeroed record carries key value 0, so a missing
  // weapon comes back as SWORD_01 with damage 0, and its key alone does not reveal the miss.
  const auto it = map.find(key);
  return it == map.end() ? typename Map::mapped_type{} : it->second;
}

// Holds references only, so the predicate and the problem list must outlive it.
struct SpriteChecker {
  const std::function<bool(std::string_view)>& exists;
  std::vector<std::string>& problems;

  void Check(std::string_view file, const std::string& entry, std::string_view field, const std::string& name) {
    if (name.empty() || exists(name)) return;
    problems.push_back(std::string(file) + ": " + entry + ": " + std::string(field) + " \"" + name +
                       "\" is not in the atlas");
  }

  // Each field entry pairs a printable name with a pointer to a string member, so one loop serves
  // every record type. The second head row, with key Purple, is reported as "head[1] (Purple)".
  template <typename R, std::size_t N, typename KeyName>
  void List(std::string_view file, std::string_view array, const std::vector<R>& list,
            const std::array<SpriteField<R>, N>& fields, KeyName keyName) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string entry =
          std::string(array) + "[" + std::to_string(i) + "] (" + std::string(keyName(list[i])) + ")";
      for (const auto& f : fields) Check(file, entry, f.name, list[i].*(f.member));
    }
  }
};

// Works for records whose key member is called `key`; weapons and skills name theirs differently
// and pass their own lambdas.
constexpr auto kByKey = [](const auto& row) { return ToString(row.key); };

}  // namespace

void GameTables::ClearMaps() {
  weaponDataBase.clear();
  shieldDataBase.clear();
  headDataBase.clear();
  clothesDataBase.clear();
  pantsDataBase.clear();
  hatDataBase.clear();
  skillDataBase.clear();
  petDataBase.clear();
}

void GameTables::BuildMaps() {
  // Without this, a rebuild would keep old rows, because Fill never replaces a key that is
  // present.
  ClearMaps();
  Fill(weaponDataBase, weaponDataList, [](const WeaponDataBase& r) { return r.weaponKey; });
  Fill(shieldDataBase, costumeShieldDataList, [](const CostumeShieldData& r) { return r.key; });
  Fill(headDataBase, costumeHeadDataList, [](const CostumeHeadData& r) { return r.key; });
  Fill(clothesDataBase, costumeClothesDataList, [](const CostumeClothesData& r) { return r.key; });
  Fill(pantsDataBase, costumePantsDataList, [](const CostumePantsData& r) { return r.key; });
  Fill(hatDataBase, costumeHatDataList, [](const CostumeHatData& r) { return r.key; });
  Fill(skillDataBase, skillDataList, [](const SkillData& r) { return r.skillType; });
  Fill(petDataBase, petDataList, [](const PetData& r) { return r.key; });
}

WeaponDataBase GameTables::GetWeaponData(EWeapon key) const { return Lookup(weaponDataBase, key); }
CostumeHeadData GameTables::GetCostumeHead(ECostumeHead key) const { return Lookup(headDataBase, key); }
CostumeClothesData GameTables::GetCostumeClothes(ECostumeClothes key) const { return Lookup(clothesDataBase, key); }
CostumePantsData GameTables::GetCostumePants(ECostumePants key) const { return Lookup(pantsDataBase, key); }
CostumeHatData GameTables::GetCostumeHat(ECostumeHat key) const { return Lookup(hatDataBase, key); }
CostumeShieldData GameTables::GetCostumeShield(ECostumeShield key) const { return Lookup(shieldDataBase, key); }
PetData GameTables::GetPetData(EPet key) const { return Lookup(petDataBase, key); }
SkillData GameTables::GetSkillData(ESkill skillType) const { return Lookup(skillDataBase, skillType); }

// Scans in authored order and returns a copy of the first match.
StoreInfo GameTables::GetStoreInfo(std::string_view id) const {
  for (const auto& [itemId, info] : storeInfos)
    if (itemId == id) return info;
  return {};
}

// Gathers problems instead of stopping at the first, so one run lists them all; an empty result
// means that every non-empty name checked was found.
std::vector<std::string> GameTables::ValidateSprites(const std::function<bool(std::string_view)>& exists) const {
  std::vector<std::string> problems;
  SpriteChecker c{exists, problems};
  c.List(kWeapons, "weapons", weaponDataList, kWeaponSprites,
         [](const WeaponDataBase& r) { return ToString(r.weaponKey); });
  c.List(kSkills, "skills", skillDataList, kSkillSprites, [](const SkillData& r) { return ToString(r.skillType); });
  c.List(kCostumes, "head", costumeHeadDataList, kHeadSprites, kByKey);
  c.List(kCostumes, "clothes", costumeClothesDataList, kClothesSprites, kByKey);
  c.List(kCostumes, "pants", costumePantsDataList, kPantsSprites, kByKey);
  c.List(kCostumes, "hat", costumeHatDataList, kHatSprites, kByKey);
  c.List(kCostumes, "shield", costumeShieldDataList, kShieldSprites, kByKey);
  c.List(kPets, "pets", petDataList, kPetSprites, kByKey);
  for (std::size_t i = 0; i < petDataList.size(); ++i) {
    const PetData& p = petDataList[i];
    // The skip must come before "/0" is appended: an empty name would become "/0", which Check no
    // longer treats as empty and would look up.
    if (p.petPrefabs.empty()) continue;
    c.Check(kPets, "pets[" + std::to_string(i) + "] (" + std::string(ToString(p.key)) + ")", "petPrefabs",
            p.petPrefabs + "/0");
  }
  // Store items are pairs of id and record, so they go straight to Check, with the id as the
  // label.
  for (std::size_t i = 0; i < storeInfos.size(); ++i)
    c.Check(kStore, "items[" + std::to_string(i) + "] (" + storeInfos[i].first + ")", "iconSprite",
            storeInfos[i].second.iconSprite);
  return problems;
}
