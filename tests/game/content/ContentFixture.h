/*
 * Turns JSON values held in memory into real files and loads them, so that tests go through the
 * loader's own reading and checking. MinimalContent builds the rows and, alongside them, the
 * dictionary words they name, which keeps the two in step. A test changes the returned Content
 * through its accessors, then ContentFolderTest::Load writes it out and calls GameTables::Load on
 * the folder. Row order matters, because tests address rows by number and expect those numbers in
 * error messages.
 */
#pragma once
// A small, valid content folder built in code and written to a scratch folder, for loader tests.
// Tests change one thing in it and load it.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "game/content/Enums.h"
#include "game/content/GameTables.h"

namespace content_test {

using nlohmann::json;

// File name -> JSON; `raw` overrides a file with literal text (for malformed files).
struct Content {
  // The accessors below use operator[], so they return live references and create what is missing:
  // pets() after erasing "pets.json" would bring the file back with a null list.
  std::map<std::string, json> files;
  std::map<std::string, std::string> raw;

  json& weapons() { return files["weapons.json"]["weapons"]; }
  // Returns the whole file, since its five lists sit side by side at the top level, one for each
  // slot.
  json& costumes() { return files["costumes.json"]; }
  json& pets() { return files["pets.json"]["pets"]; }
  json& skills() { return files["skills.json"]["skills"]; }
  json& store() { return files["store.json"]["items"]; }
  json& dictionary() { return files["dictionary.json"]; }
  json& words() { return files["dictionary.json"]["words"]; }
};

// English comes first and Korean second; tests count on it, for example when they erase str[0] to
// take away the default language's text.
inline json Word(const std::string& id) {
  return {{"id", id},
          {"str", json::array({{{"lang", "English"}, {"str", "text of " + id}},
                               {{"lang", "Korean"}, {"str", "한국어 " + id}}})}};
}

// 17 weapons (ranks 01..04 are classes C..S, STORMFANG NOBLE; families fire the four skills), four
// skills, two rows per costume slot, pets DRAGON..PEGASUS, the 13 store items, and a dictionary with
// every key they name and every key the game translates.
inline Content MinimalContent() {
  Content c;
  // Collects words while the tables are built, also from inside the `costume` lambda, so
  // dictionary.json has to be put together last.
  json words = json::array();
  const char* classes[] = {"C", "B", "A", "S"};
  const char* familySkill[] = {"CRITICAL_BUFF", "ONEPUNCHMAN", "GIGANTIC", "SPELL_FLAME"};
  json weapons = json::array();
  // Relies on EWeapon running through the four families within each rank: k = 6 is SPEAR_02, with
  // class 6 / 4 = 1 (B), skill 6 % 4 = 2 (GIGANTIC) and damage 16. For STORMFANG, k = 16, k / 4
  // would be 4, past the end of `classes`, hence the test for k < 16.
  for (int k = 0; k < static_cast<int>(EWeapon::END); ++k) {
    const std::string key(ToString(static_cast<EWeapon>(k)));
    weapons.push_back({{"weaponKey", key},
                       {"weaponClass", k < 16 ? classes[k / 4] : "NOBLE"},
                       {"weaponSkill", familySkill[k % 4]},
                       {"weaponSprite", "weapon/" + key},
                       {"weaponDefaultDamage", 10 + k},
                       {"weaponName", "weapon_" + key}});
    words.push_back(Word("weapon_" + key));
  }
  c.files["weapons.json"] = {{"_comment", "fixture"}, {"weapons", weapons}};

  json skills = json::array();
  // Tests name these rows by position: ONEPUNCHMAN is skills[2].
  for (const char* s : {"CRITICAL_BUFF", "GIGANTIC", "ONEPUNCHMAN", "SPELL_FLAME"})
    skills.push_back({{"skillType", s}, {"skillIcon", std::string("skill/") + s}});
  c.files["skills.json"] = {{"skills", skills}};

  // Makes a picture path for each part and for the icon, and as a side effect adds the row's name
  // to `words`, so a costume made here has its dictionary entry.
  const auto costume = [&](const std::string& slot, const std::string& key, const char* type, int price,
                           std::initializer_list<const char*> parts) {
    json row = {{"key", key}, {"type", type}, {"price", price}, {"name", slot + "_" + key}};
    for (const char* p : parts) row[p] = "costume/" + slot + "/" + key + "/" + p;
    row["icon"] = "costume/" + slot + "/" + key + "/icon";
    words.push_back(Word(slot + "_" + key));
    return row;
  };
  const auto clothesParts = {"body",      "neck",      "left_arm",    "left_elbow",
                             "left_hand", "right_arm", "right_elbow", "right_hand"};
  const auto pantsParts = {"butt", "left_foot", "left_leg2", "left_leg1", "right_foot", "right_leg2", "right_leg1"};
  // Without parts no picture path is made, so the `hat` field is added by hand: present but empty.
  json hatNone = costume("hat", "NONE", "GOLD", 0, {});
  hatNone["hat"] = "";  // no hat: the hat renderer is hidden
  c.files["costumes.json"] = {
      {"head", {costume("head", "Normal", "GOLD", 0, {"head"}), costume("head", "Purple", "DIAMOND", 50, {"head"})}},
      {"clothes",
       {costume("clothes", "Normal", "GOLD", 0, clothesParts), costume("clothes", "SUIT", "GOLD", 2000, clothesParts)}},
      {"pants",
       {costume("pants", "Normal", "GOLD", 0, pantsParts), costume("pants", "PUNK", "ADVERTISEMENT", 3, pantsParts)}},
      {"hat", {hatNone, costume("hat", "STRAW", "GOLD", 3000, {"hat"})}},
      {"shield",
       {costume("shield", "DEFAULT", "GOLD", 0, {"shield"}),
        costume("shield", "WOOD", "ADVERTISEMENT", 2, {"shield"})}},
  };

  json pets = json::array();
  // NONE has the value 0 and gets no row, so a pet's row number is its value minus 1: DRAGON is
  // pets[0].
  for (int k = static_cast<int>(EPet::DRAGON); k <= static_cast<int>(EPet::PEGASUS); ++k) {
    const std::string key(ToString(static_cast<EPet>(k)));
    pets.push_back({{"key", key},
                    {"grade", "B"},
                    {"name", "pet_" + key},
                    {"content", "pet_" + key + "_desc"},
                    {"petAbilitys", {"ATTACKPOWER", "SHIELDCOOLTIME"}},
                    {"petAbilityValues", {0.1, 0.2}},
                    {"petPrefabs", "pet/" + key},
                    {"icon", "pet/" + key + "/icon"}});
    words.push_back(Word("pet_" + key));
    words.push_back(Word("pet_" + key + "_desc"));
  }
  c.files["pets.json"] = {{"pets", pets}};

  json items = json::array();
  for (std::string_view id : GameTables::kStoreItemIds) {
    const std::string s(id);
    // An id cannot start with both "package_" and "gold", so no item is priced in real money and
    // diamonds at once, which the loader refuses.
    const bool inapp = s.rfind("package_", 0) == 0;
    items.push_back({{"id", s},
                     {"nameText", "store_" + s},
                     {"contentText", "store_" + s + "_desc"},
                     {"priceText", inapp ? "$1.99" : "100"},
                     {"isDiamond", s.rfind("gold", 0) == 0},
                     {"isInapp", inapp},
                     {"iconSprite", "icon/" + s}});
    words.push_back(Word("store_" + s));
    words.push_back(Word("store_" + s + "_desc"));
  }
  c.files["store.json"] = {{"items", items}};

  for (std::string_view key : GameDictionary::kGameKeys) words.push_back(Word(std::string(key)));
  c.files["dictionary.json"] = {
      {"defaultLanguage", "English"},
      {"fonts",
       {{{"lang", "English"}, {"font", "DejaVuSans-Bold"}}, {{"lang", "Korean"}, {"font", "NanumGothicBold"}}}},
      {"words", words}};
  return c;
}

// A fresh folder under the system's temporary folder, removed with the test.
class ContentFolderTest : public ::testing::Test {
 protected:
  // The suite and test names in the folder's name keep different tests out of one another's files
  // when they run at the same time.
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "sf_content_" + std::string(info->test_suite_name()) + "_" + info->name();
    for (char& ch : name)
      if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    folder_ = std::filesystem::temp_directory_path() / name;
    // Clears what a run that ended early may have left.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Replaces the folder's files with `c`.
  void Write(const Content& c) {
    // Starts from an empty folder, so a file erased from `c` is really absent even if an earlier
    // Load in the same test wrote it.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    // Each temporary stream closes at the end of its statement, so the text is written out before
    // the loader reads it.
    for (const auto& [name, value] : c.files) std::ofstream(folder_ / name) << value.dump(1);
    // Comes second so that the raw text replaces the JSON of the same name.
    for (const auto& [name, text] : c.raw) std::ofstream(folder_ / name) << text;
  }
  GameTables Load(const Content& c) {
    Write(c);
    return GameTables::Load(folder_);
  }
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

}  // namespace content_test
