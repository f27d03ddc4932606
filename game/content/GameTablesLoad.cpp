// GameTables::Load: reading the content files into the lists and checking what the game relies on.
#include <initializer_list>
#include <set>

#include "game/content/ContentFile.h"
#include "game/content/GameTables.h"
#include "game/content/TableFields.h"

namespace {

using namespace content_files;

// The hero's shield cool time before pet bonuses (PlayerController.shieldCoolTime): a pet may take
// less than this off, or the shield would never cool down.
constexpr float kHeroShieldCoolTime = 1.3f;

// Zero-based position of a row as error text: RowEntry("pets", 3) gives "pets[3]". The overload
// below adds the key, as in "pets[3] (KEY)", for checks that run after the rows have been read.
std::string RowEntry(std::string_view array, std::size_t i) {
  return std::string(array) + "[" + std::to_string(i) + "]";
}
std::string RowEntry(std::string_view array, std::size_t i, std::string_view key) {
  return RowEntry(array, i) + " (" + std::string(key) + ")";
}

template <typename R, std::size_t N>
std::vector<std::string_view> Fields(std::initializer_list<std::string_view> plain,
                                     const std::array<SpriteField<R>, N>& sprites) {
  // The plain names come from literals and the sprite names from the constexpr tables in
  // TableFields.h, so the returned views stay valid although the vector owns no text.
  std::vector<std::string_view> out(plain);
  for (const auto& f : sprites) out.push_back(f.name);
  return out;
}

template <typename R, std::size_t N>
void ReadSprites(const ContentRow& row, R& record, const std::array<SpriteField<R>, N>& sprites, bool required) {
  // Writing through the member pointer lets one loop fill any record type. Weapons, skills, pets
  // and store items pass `required` as true; costumes pass false, so their pictures may be empty.
  for (const auto& f : sprites) {
    record.*(f.member) = row.Sprite(f.name);
    if (required && (record.*(f.member)).empty()) row.Fail(std::string(f.name) + ": a picture is required");
  }
}

// The rows of `array`, each read into one record by `read(row)`; a row's errors name it by its index
// (and by its key once `read` has set it).
template <typename R, typename ReadRow>
std::vector<R> ReadRows(const ContentFile& file, std::string_view array, ReadRow read) {
  const auto& rows = file.Array(array);
  std::vector<R> out;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Each row starts out labelled with its index alone. `read` takes it by non-const reference
    // because ReadKey changes that label, and the change must hold for the rest of the same row.
    ContentRow row(file, rows[i], RowEntry(array, i));
    out.push_back(read(row));
  }
  return out;
}

// A row's key, the member of E in `field`, which names the row in its later errors.
template <NamedEnum E>
E ReadKey(ContentRow& row, std::string_view field, std::string_view enumName) {
  // An error in the key itself can name only the index, since the key name is set after the enum
  // has been parsed. Call this before reading the other fields, so that their errors carry the
  // key.
  const E key = row.Enum<E>(field, enumName);
  row.SetKeyName(ToString(key));
  return key;
}

void RequireText(const ContentRow& row, std::string_view key, const std::string& value) {
  // Only a zero-length string is refused here; whether the text is a known dictionary key is
  // checked later by RequireWord, once the dictionary is loaded.
  if (value.empty()) row.Fail(std::string(key) + ": must not be empty");
}

// ---- weapons.json ----

std::vector<WeaponDataBase> ReadWeapons(const ContentFile& file) {
  file.CheckKeys({"weapons"});
  return ReadRows<WeaponDataBase>(file, "weapons", [](ContentRow& row) {
    WeaponDataBase w;
    // The key is read ahead of CheckKeys so that a complaint about the row's set of fields already
    // names the weapon.
    w.weaponKey = ReadKey<EWeapon>(row, "weaponKey", "EWeapon");
    row.CheckKeys(
        Fields({"weaponKey", "weaponClass", "weaponSkill", "weaponDefaultDamage", "weaponName"}, kWeaponSprites));
    w.weaponClass = row.Enum<EObjectClass>("weaponClass", "EObjectClass");
    w.weaponSkill = row.Enum<ESkill>("weaponSkill", "ESkill");
    ReadSprites(row, w, kWeaponSprites, true);
    w.weaponDefaultDamage = row.Int32("weaponDefaultDamage");
    if (w.weaponDefaultDamage < 1) row.Fail("weaponDefaultDamage: must be at least 1");
    w.weaponName = row.String("weaponName");
    RequireText(row, "weaponName", w.weaponName);
    return w;
  });
}

// Runs after BuildMaps, because it looks weapons up in weaponDataBase. The first loop walks the
// integers from 0 to END - 1, so EWeapon has to stay contiguous from 0 with END last; a weapon
// added before END then needs a row at once.
void CheckWeapons(const ContentFile& file, const GameTables& t) {
  if (t.weaponDataList.empty()) file.Fail("weapons", "the list is empty");
  for (int k = 0; k < static_cast<int>(EWeapon::END); ++k)
    if (!t.weaponDataBase.contains(static_cast<EWeapon>(k)))
      file.Fail("weapons", "no row for " + std::string(ToString(static_cast<EWeapon>(k))));
  for (EObjectClass cls : {EObjectClass::C, EObjectClass::B, EObjectClass::A, EObjectClass::S}) {
    bool found = false;
    // Searches the keyed map rather than the raw list, so a class is covered by the rows that are
    // found by key. NOBLE is absent from the four classes tested.
    for (const auto& [key, w] : t.weaponDataBase) found = found || w.weaponClass == cls;
    if (!found)
      file.Fail("weapons", "no weapon of class " + std::string(ToString(cls)) +
                               " (the store draws from each of the classes C, B, A and S)");
  }
  // Only the row the game uses (the first of its key) has to be NOBLE.
  for (std::size_t i = 0; i < t.weaponDataList.size(); ++i) {
    const auto& w = t.weaponDataList[i];
    // The list is walked by index because the error has to give the row's position. If rows 4 and
    // 9 were both STORMFANG, row 4 would be tested and the break would leave row 9 alone.
    if (w.weaponKey != EWeapon::STORMFANG) continue;
    if (w.weaponClass != EObjectClass::NOBLE)
      file.Fail(RowEntry("weapons", i, "STORMFANG"),
                "weaponClass must be NOBLE (the legendary weapon stays out of the gacha pools)");
    break;
  }
}

// ---- skills.json ----

std::vector<SkillData> ReadSkills(const ContentFile& file) {
  file.CheckKeys({"skills"});
  return ReadRows<SkillData>(file, "skills", [](ContentRow& row) {
    SkillData s;
    s.skillType = ReadKey<ESkill>(row, "skillType", "ESkill");
    row.CheckKeys(Fields({"skillType"}, kSkillSprites));
    ReadSprites(row, s, kSkillSprites, true);
    return s;
  });
}

void CheckSkills(const ContentFile& file, const GameTables& t) {
  // The check goes one way: a skill that some weapon names must have a row, while a skill row that
  // no weapon names is accepted. It needs both maps, so it too runs after BuildMaps.
  for (const auto& [key, w] : t.weaponDataBase)
    if (!t.skillDataBase.contains(w.weaponSkill))
      file.Fail("skills", "no row for " + std::string(ToString(w.weaponSkill)) + ", which " +
                              std::string(ToString(key)) + " fires");
}

// ---- costumes.json ----

template <typename R, std::size_t N>
std::vector<R> ReadCostumes(const ContentFile& file, std::string_view array, std::string_view enumName,
                            const std::array<SpriteField<R>, N>& sprites) {
  using Key = decltype(R::key);
  // One reader serves all five costume arrays: the key's enum type is taken from the record's own
  // `key` member, so R decides which enum is parsed. Capturing by reference is fine because
  // ReadRows finishes with the lambda before this function returns.
  return ReadRows<R>(file, array, [&](ContentRow& row) {
    R c;
    c.key = ReadKey<Key>(row, "key", enumName);
    row.CheckKeys(Fields({"key", "type", "price", "name"}, sprites));
    c.type = row.Enum<EGetCostumeType>("type", "EGetCostumeType");
    c.price = row.Int32("price");
    if (c.price < 0) row.Fail("price: must not be negative");
    // For an ADVERTISEMENT costume the price counts videos, so 0 is refused here although it
    // passes the check above for the other types; -1 already fails above.
    if (c.type == EGetCostumeType::ADVERTISEMENT && c.price < 1)
      row.Fail("price: an ADVERTISEMENT costume needs at least 1 video");
    c.name = row.String("name");
    RequireText(row, "name", c.name);
    ReadSprites(row, c, sprites, false);
    return c;
  });
}

template <typename R, typename Map>
void CheckCostumes(const ContentFile& file, std::string_view array, const std::vector<R>& list, const Map& map) {
  using Key = decltype(R::key);
  // An empty array gets its own message before the starting costume is looked for. Key{} is the
  // enumerator with value 0, so whichever costume has that value is the one that must be present;
  // reordering the enum changes the requirement.
  if (list.empty()) file.Fail(array, "the list is empty");
  if (!map.contains(Key{}))
    file.Fail(array, "no row for " + std::string(ToString(Key{})) + " (every player starts wearing it)");
}

// ---- pets.json ----

void CheckAbilityValue(const ContentRow& row, std::size_t i, EPetAbility ability, float v) {
  // Judges one ability entry by itself; `i` serves only to name it in the error. A CRITICAL value
  // of 100 passes and 101 fails, while abilities without a rule of their own need only be
  // non-negative.
  const std::string where = "petAbilityValues[" + std::to_string(i) + "] (" + std::string(ToString(ability)) + ")";
  if (v < 0) row.Fail(where + ": must not be negative");
  if (ability == EPetAbility::CRITICAL && v > 100) row.Fail(where + ": a percent chance, at most 100");
  // The bound is exclusive: 1.2 passes and 1.3 fails, since 1.3 off would leave a cool time of
  // zero. The message spells the number out, so it has to be edited along with
  // kHeroShieldCoolTime.
  if (ability == EPetAbility::SHIELDCOOLTIME && v >= kHeroShieldCoolTime)
    row.Fail(where + ": must stay below the shield's 1.3 s cool time");
}

std::vector<PetData> ReadPets(const ContentFile& file) {
  file.CheckKeys({"pets"});
  return ReadRows<PetData>(file, "pets", [](ContentRow& row) {
    PetData p;
    p.key = ReadKey<EPet>(row, "key", "EPet");
    row.CheckKeys(
        Fields({"key", "grade", "name", "content", "petAbilitys", "petAbilityValues", "petPrefabs"}, kPetSprites));
    p.grade = row.Enum<EObjectClass>("grade", "EObjectClass");
    p.name = row.String("name");
    RequireText(row, "name", p.name);
    p.content = row.String("content");
    RequireText(row, "content", p.content);
    p.petAbilitys = row.EnumArray<EPetAbility>("petAbilitys", "EPetAbility");
    p.petAbilityValues = row.FloatArray("petAbilityValues");
    // The two lists are parallel, value a belonging to ability a, and the loop below indexes both
    // with one counter, so their lengths are compared first. Two empty lists agree, which lets a
    // pet have no ability.
    if (p.petAbilitys.size() != p.petAbilityValues.size())
      row.Fail("petAbilitys has " + std::to_string(p.petAbilitys.size()) + " entries but petAbilityValues " +
               std::to_string(p.petAbilityValues.size()));
    for (std::size_t a = 0; a < p.petAbilitys.size(); ++a)
      CheckAbilityValue(row, a, p.petAbilitys[a], p.petAbilityValues[a]);
    p.petPrefabs = row.String("petPrefabs");
    RequireText(row, "petPrefabs", p.petPrefabs);
    ReadSprites(row, p, kPetSprites, true);
    return p;
  });
}

void CheckPets(const ContentFile& file, const GameTables& t) {
  // Both ends are included, and the pets between them must have consecutive enum values. A pet
  // added after PEGASUS is not demanded until the upper bound moves.
  for (int k = static_cast<int>(EPet::DRAGON); k <= static_cast<int>(EPet::PEGASUS); ++k)
    if (!t.petDataBase.contains(static_cast<EPet>(k)))
      file.Fail("pets", "no row for " + std::string(ToString(static_cast<EPet>(k))));
}

// ---- store.json ----

std::vector<std::pair<std::string, StoreInfo>> ReadStore(const ContentFile& file) {
  file.CheckKeys({"items"});
  // Filled while the rows are read and used again afterwards to find missing items. The
  // transparent std::less<> allows lookups by string_view without building a std::string.
  std::set<std::string, std::less<>> seen;
  auto out = ReadRows<std::pair<std::string, StoreInfo>>(file, "items", [&](ContentRow& row) {
    const std::string id = row.String("id");
    row.SetKeyName(id);
    row.CheckKeys(Fields({"id", "nameText", "contentText", "priceText", "isDiamond", "isInapp"}, kStoreSprites));
    bool known = false;
    // Store ids are plain strings rather than an enum, so membership is tested against
    // kStoreItemIds by hand.
    for (std::string_view k : GameTables::kStoreItemIds) known = known || k == id;
    if (!known) row.Fail("id: not an item of the store");
    // insert reports false in `second` when the id was already there, so the error lands on the
    // later of two equal rows.
    if (!seen.insert(id).second) row.Fail("id: the item appears twice");
    StoreInfo s;
    s.nameText = row.String("nameText");
    RequireText(row, "nameText", s.nameText);
    s.contentText = row.String("contentText");
    RequireText(row, "contentText", s.contentText);
    s.priceText = row.String("priceText");
    RequireText(row, "priceText", s.priceText);
    s.isDiamond = row.Bool("isDiamond");
    s.isInapp = row.Bool("isInapp");
    // Both flags may be false; only the combination of the two is refused.
    if (s.isDiamond && s.isInapp) row.Fail("isDiamond and isInapp: a price is either diamonds or real money");
    ReadSprites(row, s, kStoreSprites, true);
    return std::pair{id, std::move(s)};
  });
  // With the unknown and repeated ids refused above, this last check leaves exactly one row for
  // each id in kStoreItemIds, in the order of the file.
  for (std::string_view id : GameTables::kStoreItemIds)
    if (!seen.contains(id)) file.Fail("items", "no item " + Quoted(id));
  return out;
}

// ---- name keys against the dictionary ----

void RequireWord(const ContentFile& file, const std::string& entry, std::string_view field, const std::string& key,
                 const GameDictionary& dict) {
  // Tests that the key exists, not that it has a text in any particular language.
  // LanguageManager::translate answers an unknown id with an empty string, so a mistyped key is
  // caught here at load instead.
  if (!dict.Find(key))
    file.Fail(entry, std::string(field) + " " + Quoted(key) + " is not in " + std::string(GameDictionary::kFileName));
}

template <typename R>
void RequireCostumeWords(const ContentFile& file, std::string_view array, const std::vector<R>& list,
                         const GameDictionary& dict) {
  for (std::size_t i = 0; i < list.size(); ++i)
    RequireWord(file, RowEntry(array, i, ToString(list[i].key)), "name", list[i].name, dict);
}

}  // namespace

// Works in stages: read each list with the checks a single row allows, build the maps, check the
// tables as wholes and against each other, then look up the texts. The ContentFile objects are
// kept as locals to the end because the later checks report their errors through them.
GameTables GameTables::Load(const std::filesystem::path& folder) {
  GameTables t;
  const ContentFile weapons = ContentFile::Open(folder, kWeapons);
  t.weaponDataList = ReadWeapons(weapons);

  const ContentFile costumes = ContentFile::Open(folder, kCostumes);
  // The five arrays share one file, so its top-level keys are checked here; ReadCostumes sees just
  // one array at a time.
  costumes.CheckKeys({"head", "clothes", "pants", "hat", "shield"});
  t.costumeHeadDataList = ReadCostumes(costumes, "head", "ECostumeHead", kHeadSprites);
  t.costumeClothesDataList = ReadCostumes(costumes, "clothes", "ECostumeClothes", kClothesSprites);
  t.costumePantsDataList = ReadCostumes(costumes, "pants", "ECostumePants", kPantsSprites);
  t.costumeHatDataList = ReadCostumes(costumes, "hat", "ECostumeHat", kHatSprites);
  t.costumeShieldDataList = ReadCostumes(costumes, "shield", "ECostumeShield", kShieldSprites);

  const ContentFile pets = ContentFile::Open(folder, kPets);
  t.petDataList = ReadPets(pets);
  const ContentFile skills = ContentFile::Open(folder, kSkills);
  t.skillDataList = ReadSkills(skills);
  const ContentFile store = ContentFile::Open(folder, kStore);
  t.storeInfos = ReadStore(store);
  t.dictionary = GameDictionary::Load(folder);

  // Has to follow the reading of the lists and precede the checks below: they query the maps, and
  // with unfilled maps they would report rows as missing that are in the files.
  t.BuildMaps();
  CheckWeapons(weapons, t);
  CheckSkills(skills, t);
  CheckCostumes(costumes, "head", t.costumeHeadDataList, t.headDataBase);
  CheckCostumes(costumes, "clothes", t.costumeClothesDataList, t.clothesDataBase);
  CheckCostumes(costumes, "pants", t.costumePantsDataList, t.pantsDataBase);
  CheckCostumes(costumes, "hat", t.costumeHatDataList, t.hatDataBase);
  CheckCostumes(costumes, "shield", t.costumeShieldDataList, t.shieldDataBase);
  CheckPets(pets, t);

  const GameDictionary& dict = t.dictionary;
  // The text checks walk the lists, not the maps, so a repeated row has its words checked too and
  // the error can give its position.
  for (std::size_t i = 0; i < t.weaponDataList.size(); ++i) {
    const auto& w = t.weaponDataList[i];
    RequireWord(weapons, RowEntry("weapons", i, ToString(w.weaponKey)), "weaponName", w.weaponName, dict);
  }
  RequireCostumeWords(costumes, "head", t.costumeHeadDataList, dict);
  RequireCostumeWords(costumes, "clothes", t.costumeClothesDataList, dict);
  RequireCostumeWords(costumes, "pants", t.costumePantsDataList, dict);
  RequireCostumeWords(costumes, "hat", t.costumeHatDataList, dict);
  RequireCostumeWords(costumes, "shield", t.costumeShieldDataList, dict);
  for (std::size_t i = 0; i < t.petDataList.size(); ++i) {
    const auto& p = t.petDataList[i];
    const std::string entry = RowEntry("pets", i, ToString(p.key));
    RequireWord(pets, entry, "name", p.name, dict);
    RequireWord(pets, entry, "content", p.content, dict);
  }
  for (std::size_t i = 0; i < t.storeInfos.size(); ++i) {
    const auto& [id, s] = t.storeInfos[i];
    const std::string entry = RowEntry("items", i, id);
    // priceText is left out of the dictionary check; ReadStore only requires it to be non-empty.
    RequireWord(store, entry, "nameText", s.nameText, dict);
    RequireWord(store, entry, "contentText", s.contentText, dict);
  }
  return t;
}
