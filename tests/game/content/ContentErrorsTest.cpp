// Broken content stops the load with one line that names the file, the entry and the problem.
#include <functional>

#include "game/content/ContentError.h"
#include "tests/game/content/ContentFixture.h"

namespace content_test {
namespace {

// One way to spoil the fixture and the message that must follow. The message has to begin with the
// path of `file` and contain `entry` followed by a colon and a space, so the end of `entry` must
// match exactly, while `problem` may be a fragment.
struct BrokenCase {
  const char* what;
  std::function<void(Content&)> breakIt;
  std::string file;     // the file the message names
  std::string entry;    // the entry it names ("" for the whole file)
  std::string problem;  // a part of the problem text
};

// Returns a reference into `rows`, so the caller edits the row in place; adding or removing rows
// may invalidate it. operator[] on a mutable row inserts a null for a missing field, so pass a
// field that the rows have.
json& Find(json& rows, const std::string& field, const std::string& value) {
  for (auto& r : rows)
    if (r[field] == value) return r;
  // breakIt runs outside the test's try block, so a wrong key in a case ends the test with this
  // exception instead of being taken for a content error.
  throw std::logic_error("fixture has no row " + value);
}

// Removes the first match only. A value that is not there throws, because content left whole would
// make the case test nothing.
void EraseRow(json& rows, const std::string& field, const std::string& value) {
  for (auto it = rows.begin(); it != rows.end(); ++it)
    if ((*it)[field] == value) {
      // erase invalidates the iterator, so the loop must end here.
      rows.erase(it);
      return;
    }
  throw std::logic_error("fixture has no row " + value);
}

// Row numbers in the expected entries follow the order in which MinimalContent adds rows. Weapon k
// has class k / 4 and family k % 4, so weapons[5] is AXE_02, and a copy pushed after the 13 store
// items is items[13]. The key follows in brackets where it could be read; a bad key leaves just
// the number, as in head[1] for "PURPLE".
const std::vector<BrokenCase>& Cases() {
  // The `raw` cases leave valid JSON in `files`, because Write puts the raw text over it. 1e77777
  // is well-formed, but nlohmann reports the overflow as out_of_range and not as parse_error, so
  // the loader must turn both into "not valid JSON". The price 3000000000 is above 2147483647, the
  // largest signed 32-bit integer.
  static const std::vector<BrokenCase> cases{
      {"missing file", [](Content& c) { c.files.erase("pets.json"); }, "pets.json", "", "cannot be read"},
      {"malformed file", [](Content& c) { c.raw["weapons.json"] = "{\"weapons\": [ {\"weaponKey\": }"; },
       "weapons.json", "", "not valid JSON"},
      {"number past any range", [](Content& c) { c.raw["store.json"] = "{\"items\": [1e77777]}"; }, "store.json", "",
       "not valid JSON"},
      {"top level not an object", [](Content& c) { c.raw["skills.json"] = "[]"; }, "skills.json", "",
       "top level must be a JSON object"},
      {"array missing", [](Content& c) { c.costumes().erase("shield"); }, "costumes.json", "shield", "missing"},
      {"unknown enum member", [](Content& c) { c.weapons()[3]["weaponSkill"] = "SPELL"; }, "weapons.json",
       "weapons[3] (STICK_01)", "weaponSkill: unknown ESkill member \"SPELL\""},
      {"enum member in the wrong case", [](Content& c) { c.costumes()["head"][1]["key"] = "PURPLE"; }, "costumes.json",
       "head[1]", "unknown ECostumeHead member \"PURPLE\""},
      {"END is no member", [](Content& c) { c.pets()[0]["key"] = "END"; }, "pets.json", "pets[0]",
       "unknown EPet member \"END\""},
      {"unknown ability", [](Content& c) { c.pets()[2]["petAbilitys"][1] = "SPEED"; }, "pets.json", "pets[2] (FAIRY)",
       "petAbilitys: unknown EPetAbility member \"SPEED\""},
      {"misspelt field", [](Content& c) { c.weapons()[0]["weaponDefautDamage"] = 5; }, "weapons.json",
       "weapons[0] (SWORD_01)", "unexpected field \"weaponDefautDamage\""},
      {"missing field", [](Content& c) { c.costumes()["pants"][1].erase("right_leg1"); }, "costumes.json",
       "pants[1] (PUNK)", "missing field \"right_leg1\""},
      {"wrong type", [](Content& c) { c.store()[0]["isDiamond"] = "no"; }, "store.json", "items[0] (woodBox)",
       "isDiamond: must be true or false"},
      {"price beyond 32 bits", [](Content& c) { c.costumes()["clothes"][1]["price"] = 3000000000LL; }, "costumes.json",
       "clothes[1] (SUIT)", "does not fit a 32-bit integer"},
      {"zero damage", [](Content& c) { c.weapons()[5]["weaponDefaultDamage"] = 0; }, "weapons.json",
       "weapons[5] (AXE_02)", "weaponDefaultDamage: must be at least 1"},
      {"weapon missing", [](Content& c) { EraseRow(c.weapons(), "weaponKey", "SPEAR_04"); }, "weapons.json", "weapons",
       "no row for SPEAR_04"},
      {"empty gacha class",
       [](Content& c) {
         // Class A belongs to k = 8 to 11, the four rank 03 weapons. Moved to B, each row is still
         // valid by itself, so what fails is the rule about the list as a whole. The loop needs a
         // reference; a copy would leave the content unchanged.
         for (auto& w : c.weapons())
           if (w["weaponClass"] == "A") w["weaponClass"] = "B";
       },
       "weapons.json", "weapons", "no weapon of class A"},
      {"legendary weapon in a pool", [](Content& c) { c.weapons()[16]["weaponClass"] = "S"; }, "weapons.json",
       "weapons[16] (STORMFANG)", "weaponClass must be NOBLE"},
      {"skill without a row", [](Content& c) { EraseRow(c.skills(), "skillType", "GIGANTIC"); }, "skills.json",
       "skills", "no row for GIGANTIC, which SPEAR_01 fires"},
      {"default costume missing", [](Content& c) { EraseRow(c.costumes()["hat"], "key", "NONE"); }, "costumes.json",
       "hat", "no row for NONE"},
      {"costume list empty", [](Content& c) { c.costumes()["head"] = json::array(); }, "costumes.json", "head",
       "the list is empty"},
      {"video costume for no video", [](Content& c) { c.costumes()["shield"][1]["price"] = 0; }, "costumes.json",
       "shield[1] (WOOD)", "at least 1 video"},
      {"negative price", [](Content& c) { c.costumes()["head"][1]["price"] = -50; }, "costumes.json",
       "head[1] (Purple)", "price: must not be negative"},
      {"pet missing", [](Content& c) { EraseRow(c.pets(), "key", "PEGASUS"); }, "pets.json", "pets",
       "no row for PEGASUS"},
      {"ability arrays of different length", [](Content& c) { c.pets()[0]["petAbilityValues"] = {0.1}; }, "pets.json",
       "pets[0] (DRAGON)", "petAbilitys has 2 entries but petAbilityValues 1"},
      {"shield bonus that eats the cool time", [](Content& c) { c.pets()[4]["petAbilityValues"][1] = 1.5; },
       "pets.json", "pets[4] (BIGDRAGON)", "petAbilityValues[1] (SHIELDCOOLTIME)"},
      {"critical chance above 100",
       [](Content& c) {
         // Both arrays are replaced so that they stay equal in length; changing the abilities
         // alone would leave 1 ability against 2 values, which breaks a different rule.
         c.pets()[1]["petAbilitys"] = {"CRITICAL"};
         c.pets()[1]["petAbilityValues"] = {120};
       },
       "pets.json", "pets[1] (GHOST)", "at most 100"},
      {"store item missing", [](Content& c) { EraseRow(c.store(), "id", "gold10Box"); }, "store.json", "items",
       "no item \"gold10Box\""},
      {"unknown store item", [](Content& c) { c.store()[0]["id"] = "woodbox"; }, "store.json", "items[0] (woodbox)",
       "not an item of the store"},
      {"store item twice", [](Content& c) { c.store().push_back(c.store()[4]); }, "store.json", "items[13] (goldBox)",
       "appears twice"},
      {"price in diamonds and money", [](Content& c) { Find(c.store(), "id", "package_knight")["isDiamond"] = true; },
       "store.json", "items[10] (package_knight)", "either diamonds or real money"},
      {"name key not in the dictionary", [](Content& c) { EraseRow(c.words(), "id", "weapon_AXE_01"); }, "weapons.json",
       "weapons[1] (AXE_01)", "weaponName \"weapon_AXE_01\" is not in dictionary.json"},
      {"pet description not in the dictionary", [](Content& c) { EraseRow(c.words(), "id", "pet_ANGEL_desc"); },
       "pets.json", "pets[6] (ANGEL)", "content \"pet_ANGEL_desc\" is not in dictionary.json"},
      {"game key not in the dictionary", [](Content& c) { EraseRow(c.words(), "id", "notEnoughMoney"); },
       "dictionary.json", "words", "missing the key \"notEnoughMoney\""},
      {"unknown font", [](Content& c) { c.dictionary()["fonts"][1]["font"] = "Comic"; }, "dictionary.json",
       "fonts[1] (Korean)", "unknown font \"Comic\""},
      {"default language without a font", [](Content& c) { c.dictionary()["defaultLanguage"] = "Spanish"; },
       "dictionary.json", "fonts", "no font for the default language \"Spanish\""},
      {"text in a language without a font",
       [](Content& c) {
         // Word gives each id an English and a Korean text, so this third one is str[2] in the
         // message.
         c.words()[2]["str"].push_back({{"lang", "French"}, {"str", "bonjour"}});
       },
       "dictionary.json", "words[2] (\"weapon_SPEAR_01\").str[2]", "language \"French\" has no font entry"},
      {"word without the default text", [](Content& c) { c.words()[0]["str"].erase(0); }, "dictionary.json",
       "words[0] (\"weapon_SWORD_01\")", "no text in the default language \"English\""},
      {"word twice", [](Content& c) { c.words().push_back(Word("lock")); }, "dictionary.json", "(\"lock\")",
       "the id appears twice"},
  };
  return cases;
}

class ContentErrorsTest : public ContentFolderTest {};

// The baseline for the cases below: if the untouched fixture failed to load, their errors would
// prove nothing about the change each one makes.
TEST_F(ContentErrorsTest, TheFixtureItselfLoads) { EXPECT_NO_THROW(Load(MinimalContent())); }

TEST_F(ContentErrorsTest, EachBrokenRuleNamesFileEntryAndProblemOnOneLine) {
  // The checks are EXPECTs, so a wrong message is reported and the loop goes on; the trace says
  // which case it was.
  for (const BrokenCase& k : Cases()) {
    SCOPED_TRACE(k.what);
    // Built anew for each case, so that one break does not add to another.
    Content c = MinimalContent();
    k.breakIt(c);
    try {
      Load(c);
      ADD_FAILURE() << "loaded without an error";
    } catch (const ContentError& e) {
      const std::string message = e.what();
      const std::string path = (Folder() / k.file).string() + ": ";
      // rfind from position 0 can match only at the start, so a result of 0 means that the message
      // begins with the path.
      EXPECT_EQ(message.rfind(path, 0), 0u) << message;
      // An empty entry falls back to the path checked above, so whole-file cases ask nothing more
      // here. Otherwise the closing ": " pins the end of the entry while its start is free, which
      // lets the repeated word be given as ("lock") without its row number.
      EXPECT_NE(message.find(k.entry.empty() ? path : k.entry + ": "), std::string::npos) << message;
      EXPECT_NE(message.find(k.problem), std::string::npos) << message;
      EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
  }
}

}  // namespace
}  // namespace content_test
