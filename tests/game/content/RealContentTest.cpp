// The shipped content folder: it loads, holds what the game relies on, follows the picture names
// the art generator draws, and every text exists in every language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "game/content/GameTables.h"

namespace {

// The tables are loaded on the first call and shared by the tests below. If Load throws, the
// static stays uninitialised and the next call tries again, so each test that needs the tables
// fails by itself.
const GameTables& Tables() {
  static const GameTables tables = GameTables::Load();
  return tables;
}

TEST(RealContent, LoadsFromTheContentFolder) {
  ASSERT_NO_THROW(Tables());
  EXPECT_EQ(Tables().weaponDataBase.size(), 17u);
}

TEST(RealContent, WeaponsCoverEveryKeyClassAndSkill) {
  const auto& list = Tables().weaponDataList;
  // ASSERT rather than EXPECT, because the loop and the NOBLE check below index the list up to row
  // 16.
  ASSERT_EQ(list.size(), 17u) << "one row per weapon";
  std::set<ESkill> skills;
  std::map<EObjectClass, std::pair<int, int>> damageRange;  // min, max
  for (int k = 0; k < 17; ++k) {
    const WeaponDataBase& w = list[k];
    SCOPED_TRACE(ToString(w.weaponKey));
    EXPECT_EQ(static_cast<int>(w.weaponKey), k) << "rows in key order";
    if (k < 16) {
      // Integer division groups the rows by four: rows 0 to 3 give 0, rows 12 to 15 give 3. Row 16
      // would give 4 as well, but it stands alone in its class and is checked by name after the
      // loop.
      EXPECT_EQ(static_cast<int>(w.weaponClass), k / 4) << "rank 01..04 is class C..S";
    }
    skills.insert(w.weaponSkill);
    // The first weapon of a class seeds both ends of the range; for later ones try_emplace changes
    // nothing and the next two lines widen it. Damages 10, 14, 8 give (10, 10), then (10, 14),
    // then (8, 14).
    auto [it, added] = damageRange.try_emplace(w.weaponClass, w.weaponDefaultDamage, w.weaponDefaultDamage);
    it->second.first = std::min(it->second.first, w.weaponDefaultDamage);
    it->second.second = std::max(it->second.second, w.weaponDefaultDamage);
  }
  EXPECT_EQ(list[16].weaponClass, EObjectClass::NOBLE);
  EXPECT_EQ(skills.size(), 4u) << "all four skills are fired by some weapon";
  // A weapon of a higher class starts stronger than every weapon of the class below.
  for (int c = 1; c <= 4; ++c)
    EXPECT_GT(damageRange[static_cast<EObjectClass>(c)].first, damageRange[static_cast<EObjectClass>(c - 1)].second)
        << ToString(static_cast<EObjectClass>(c));
}

// Checks one costume table against its enumeration. It relies on END being the number of members
// and on the default look having the value 0, which is what Key{} yields. The right size together
// with no repeated key gives one row per member.
template <typename R, typename Key>
void ExpectOneRowPerMember(const std::vector<R>& list, const char* slot) {
  SCOPED_TRACE(slot);
  // A failed ASSERT leaves only this helper, so front() is not reached on a list of the wrong
  // size, while the calling test still goes on to the next slot.
  ASSERT_EQ(list.size(), static_cast<std::size_t>(Key::END));
  EXPECT_EQ(list.front().key, Key{}) << "the default look comes first";
  std::set<Key> keys;
  std::set<EGetCostumeType> kinds;
  for (const R& r : list) {
    SCOPED_TRACE(ToString(r.key));
    keys.insert(r.key);
    kinds.insert(r.type);
    // An ADVERTISEMENT row must have a price from 1 to 5. For the other kinds a price above zero
    // is enough, and the default look is exempt, so it may cost nothing.
    if (r.type == EGetCostumeType::ADVERTISEMENT) {
      EXPECT_GE(r.price, 1);
      EXPECT_LE(r.price, 5);
    } else if (r.key != Key{}) {
      EXPECT_GT(r.price, 0);
    }
  }
  EXPECT_EQ(keys.size(), list.size()) << "no key twice";
  EXPECT_EQ(kinds.size(), 3u) << "coins, diamonds and videos all appear";
}

TEST(RealContent, EveryCostumeMemberHasOneRowAndTheKindsAreMixed) {
  const GameTables& t = Tables();
  ExpectOneRowPerMember<CostumeHeadData, ECostumeHead>(t.costumeHeadDataList, "head");
  ExpectOneRowPerMember<CostumeClothesData, ECostumeClothes>(t.costumeClothesDataList, "clothes");
  ExpectOneRowPerMember<CostumePantsData, ECostumePants>(t.costumePantsDataList, "pants");
  ExpectOneRowPerMember<CostumeHatData, ECostumeHat>(t.costumeHatDataList, "hat");
  ExpectOneRowPerMember<CostumeShieldData, ECostumeShield>(t.costumeShieldDataList, "shield");
  EXPECT_TRUE(t.GetCostumeHat(ECostumeHat::NONE).hat.empty()) << "the default hat is no hat";
  EXPECT_FALSE(t.GetCostumeShield(ECostumeShield::DEFAULT).shield.empty()) << "the default shield is drawn";
}

TEST(RealContent, PetsCoverEveryAbility) {
  const GameTables& t = Tables();
  ASSERT_EQ(t.petDataList.size(), 11u);
  std::set<EPetAbility> abilities;
  // Pet keys start at 1 but the list starts at 0, so key k sits in row k - 1: key 1 in row 0, key
  // 11 in row 10.
  for (int k = 1; k <= 11; ++k) {
    const PetData& p = t.petDataList[k - 1];
    EXPECT_EQ(static_cast<int>(p.key), k) << "DRAGON to PEGASUS in order";
    // A pet may have several abilities, so they are merged into one set; the count below is of
    // different abilities over all pets.
    abilities.insert(p.petAbilitys.begin(), p.petAbilitys.end());
  }
  EXPECT_EQ(abilities.size(), 5u);
  EXPECT_EQ(t.GetPetData(EPet::PEGASUS).grade, EObjectClass::S) << "shown in the legendary row";
}

// The names the art generator draws, built from the enumerations alone.
std::set<std::string, std::less<>> ContractSprites() {
  // The transparent comparator std::less<> lets contains() take a string_view directly, as the
  // validation callback below does, without building a string for each lookup.
  std::set<std::string, std::less<>> names;
  // END only marks the end of the enumeration, so no picture name is made for it.
  for (const auto& e : EnumEntries<EWeapon>())
    if (e.value != EWeapon::END) names.insert("weapon/" + std::string(e.name));
  for (const auto& e : EnumEntries<ESkill>()) names.insert("skill/" + std::string(e.name));
  // Adds one name per body part plus the shop icon. For slot "hat", a member X and the part "hat"
  // this gives costume/hat/X/hat and costume/hat/X/icon.
  const auto slot = [&](const std::string& s, std::string_view member, std::initializer_list<const char*> parts) {
    for (const char* p : parts) names.insert("costume/" + s + "/" + std::string(member) + "/" + p);
    names.insert("costume/" + s + "/" + std::string(member) + "/icon");
  };
  for (const auto& e : EnumEntries<ECostumeHead>()) slot("head", e.name, {"head"});
  for (const auto& e : EnumEntries<ECostumeClothes>())
    slot("clothes", e.name,
         {"body", "neck", "left_arm", "left_elbow", "left_hand", "right_arm", "right_elbow", "right_hand"});
  for (const auto& e : EnumEntries<ECostumePants>())
    slot("pants", e.name, {"butt", "left_foot", "left_leg2", "left_leg1", "right_foot", "right_leg2", "right_leg1"});
  for (const auto& e : EnumEntries<ECostumeHat>()) slot("hat", e.name, {"hat"});
  for (const auto& e : EnumEntries<ECostumeShield>()) slot("shield", e.name, {"shield"});
  // A pet has no body parts, just the picture "0" and an icon.
  for (const auto& e : EnumEntries<EPet>()) {
    names.insert("pet/" + std::string(e.name) + "/0");
    names.insert("pet/" + std::string(e.name) + "/icon");
  }
  return names;
}

TEST(RealContent, PicturesFollowTheArtNamingContract) {
  const auto contract = ContractSprites();
  // ValidateSprites asks the callback about the picture names in the tables and returns a message
  // for each one refused. Names under icon/ pass by their prefix alone, since no enumeration lists
  // them.
  const auto problems = Tables().ValidateSprites(
      [&](std::string_view name) { return contract.contains(name) || name.starts_with("icon/"); });
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  for (const auto& [id, info] : Tables().storeInfos) EXPECT_TRUE(info.iconSprite.starts_with("icon/")) << id;
  for (const PetData& p : Tables().petDataList) EXPECT_EQ(p.petPrefabs, "pet/" + std::string(ToString(p.key)));
}

TEST(RealContent, PicturesExistInTheGeneratedAtlas) {
  const std::filesystem::path indexFile = std::filesystem::path(SF_ASSET_DIR) / "atlas" / "index.json";
  // Without a generated atlas there is nothing to compare with, so the test is skipped instead of
  // failed. GTEST_SKIP also returns from the test, which keeps the parser from a file that does
  // not exist.
  if (!std::filesystem::exists(indexFile)) GTEST_SKIP() << "no atlas index at " << indexFile;
  const nlohmann::json index = nlohmann::json::parse(std::ifstream(indexFile));
  const auto& sprites = index.at("sprites");
  const auto problems = Tables().ValidateSprites([&](std::string_view name) { return sprites.contains(name); });
  // Each problem becomes its own failure, so one run lists all the missing pictures.
  for (const std::string& p : problems) ADD_FAILURE() << p;
}

TEST(RealContent, EveryWordHasATextInEveryLanguage) {
  const GameDictionary& d = Tables().dictionary;
  EXPECT_EQ(d.defaultLanguage, "English");
  const std::vector<std::string> languages = d.Languages();
  // The comparison covers the order too: a new language, or the same three in another order, needs
  // a change here.
  EXPECT_EQ(languages, (std::vector<std::string>{"English", "Korean", "Spanish"}));
  for (const DictionaryFont& f : d.fonts) {
    EXPECT_TRUE(std::filesystem::exists(f.file)) << f.file;
    EXPECT_EQ(f.font, f.lang == "Korean" ? "NanumGothicBold" : "DejaVuSans-Bold") << f.lang;
  }
  for (const DictionaryWord& w : d.words) {
    for (const std::string& lang : languages) {
      // Counting finds both mistakes: 0 means the word lacks a translation, 2 means it has the
      // language twice.
      int texts = 0;
      for (const DictionaryText& t : w.str)
        if (t.lang == lang) {
          ++texts;
          EXPECT_FALSE(t.str.empty()) << w.id << " in " << lang;
        }
      EXPECT_EQ(texts, 1) << w.id << " in " << lang;
    }
  }
  // The loop above checks only words that are in the dictionary; this finds a key the game asks
  // for that has no word at all.
  for (std::string_view key : GameDictionary::kGameKeys) EXPECT_NE(d.Find(key), nullptr) << key;
}

}  // namespace
