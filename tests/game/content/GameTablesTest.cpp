// The catalogue's lookups: copies of the first row of a key, zeroed records for keys without a row,
// list order kept, and the picture check against an atlas.
#include <set>

#include "game/content/GameTables.h"
#include "tests/game/content/ContentFixture.h"

namespace content_test {
namespace {

class GameTablesTest : public ContentFolderTest {};

TEST_F(GameTablesTest, FirstRowOfADuplicateKeyWinsAndTheListKeepsBoth) {
  Content c = MinimalContent();
  // A copy, so the original row keeps damage 10 and class C and the two rows can be told apart.
  json laterSword = c.weapons()[0];
  laterSword["weaponDefaultDamage"] = 999;
  laterSword["weaponClass"] = "S";
  c.weapons().push_back(laterSword);
  json laterHead = c.costumes()["head"][1];  // Purple, DIAMOND 50
  laterHead["price"] = 7;
  c.costumes()["head"].push_back(laterHead);
  json laterPet = c.pets()[0];  // DRAGON
  laterPet["grade"] = "S";
  // Put in the middle to show that the list keeps the row's authored position, not just the row.
  c.pets().insert(c.pets().begin() + 3, laterPet);

  const GameTables t = Load(c);

  // 18 rows in the list but 17 keys in the map: the repeated sword adds no key, and its 999 is not
  // reached through the lookup.
  ASSERT_EQ(t.weaponDataList.size(), 18u);
  EXPECT_EQ(t.weaponDataList.back().weaponDefaultDamage, 999);
  EXPECT_EQ(t.GetWeaponData(EWeapon::SWORD_01).weaponDefaultDamage, 10);
  EXPECT_EQ(t.GetWeaponData(EWeapon::SWORD_01).weaponClass, EObjectClass::C);
  EXPECT_EQ(t.weaponDataBase.size(), 17u);

  ASSERT_EQ(t.costumeHeadDataList.size(), 3u);
  EXPECT_EQ(t.costumeHeadDataList[2].price, 7);
  EXPECT_EQ(t.GetCostumeHead(ECostumeHead::Purple).price, 50);

  ASSERT_EQ(t.petDataList.size(), 12u);
  EXPECT_EQ(t.petDataList[3].key, EPet::DRAGON);
  EXPECT_EQ(t.GetPetData(EPet::DRAGON).grade, EObjectClass::B);
}

TEST_F(GameTablesTest, LookupsReturnCopiesWithEveryAuthoredField) {
  GameTables t = Load(MinimalContent());
  // AXE_02 is weapon k = 5 of the fixture: class 5 / 4 = 1 (B), skill 5 % 4 = 1 (ONEPUNCHMAN),
  // damage 10 + 5 = 15.
  WeaponDataBase axe = t.GetWeaponData(EWeapon::AXE_02);
  EXPECT_EQ(axe.weaponKey, EWeapon::AXE_02);
  EXPECT_EQ(axe.weaponClass, EObjectClass::B);
  EXPECT_EQ(axe.weaponSkill, ESkill::ONEPUNCHMAN);
  EXPECT_EQ(axe.weaponSprite, "weapon/AXE_02");
  EXPECT_EQ(axe.weaponDefaultDamage, 15);
  EXPECT_EQ(axe.weaponName, "weapon_AXE_02");
  axe.weaponDefaultDamage = 1;
  EXPECT_EQ(t.GetWeaponData(EWeapon::AXE_02).weaponDefaultDamage, 15) << "a copy, not the stored row";

  const CostumeClothesData suit = t.GetCostumeClothes(ECostumeClothes::SUIT);
  EXPECT_EQ(suit.type, EGetCostumeType::GOLD);
  EXPECT_EQ(suit.price, 2000);
  EXPECT_EQ(suit.right_elbow, "costume/clothes/SUIT/right_elbow");
  EXPECT_EQ(suit.icon, "costume/clothes/SUIT/icon");
  EXPECT_EQ(t.GetCostumePants(ECostumePants::PUNK).left_leg2, "costume/pants/PUNK/left_leg2");
  EXPECT_EQ(t.GetCostumeHat(ECostumeHat::NONE).hat, "") << "no hat picture";
  EXPECT_EQ(t.GetCostumeShield(ECostumeShield::WOOD).type, EGetCostumeType::ADVERTISEMENT);

  const PetData pegasus = t.GetPetData(EPet::PEGASUS);
  // The outer brackets keep the macro from splitting the braced list at its commas.
  EXPECT_EQ(pegasus.petAbilitys, (std::vector<EPetAbility>{EPetAbility::ATTACKPOWER, EPetAbility::SHIELDCOOLTIME}));
  EXPECT_EQ(pegasus.petAbilityValues, (std::vector<float>{0.1f, 0.2f}));
  EXPECT_EQ(pegasus.petPrefabs, "pet/PEGASUS");
  EXPECT_EQ(t.GetSkillData(ESkill::GIGANTIC).skillIcon, "skill/GIGANTIC");

  const StoreInfo gold = t.GetStoreInfo("goldBox");
  EXPECT_EQ(gold.nameText, "store_goldBox");
  EXPECT_TRUE(gold.isDiamond);
  EXPECT_FALSE(gold.isInapp);
  EXPECT_TRUE(t.GetStoreInfo("package_noble").isInapp);
  ASSERT_EQ(t.storeInfos.size(), 13u);
  EXPECT_EQ(t.storeInfos.front().first, "woodBox") << "authored order";
}

TEST_F(GameTablesTest, KeysWithoutARowGiveZeroedRecords) {
  const GameTables t = Load(MinimalContent());

  // A missing row gives a record whose enum fields hold the members of value 0, so the key comes
  // back as SWORD_01 although END was asked for. The key cannot tell a caller whether the row
  // exists; the damage can, since a loaded weapon has at least 1.
  const WeaponDataBase end = t.GetWeaponData(EWeapon::END);
  EXPECT_EQ(end.weaponKey, EWeapon::SWORD_01);
  EXPECT_EQ(end.weaponClass, EObjectClass::C);
  EXPECT_EQ(end.weaponSkill, ESkill::CRITICAL_BUFF);
  EXPECT_EQ(end.weaponDefaultDamage, 0);
  EXPECT_TRUE(end.weaponName.empty());
  EXPECT_TRUE(end.weaponSprite.empty());
  EXPECT_EQ(t.GetWeaponData(static_cast<EWeapon>(-1)).weaponDefaultDamage, 0);

  const CostumeHeadData head = t.GetCostumeHead(ECostumeHead::ANUBIS);  // no row in the fixture
  EXPECT_EQ(head.price, 0);
  EXPECT_EQ(head.type, EGetCostumeType::DIAMOND);
  EXPECT_EQ(head.key, ECostumeHead::Normal);
  EXPECT_TRUE(head.head.empty());
  EXPECT_TRUE(head.icon.empty());
  EXPECT_TRUE(t.GetCostumeClothes(ECostumeClothes::MONK).body.empty());
  EXPECT_TRUE(t.GetCostumePants(ECostumePants::END).butt.empty());
  EXPECT_EQ(t.GetCostumeHat(ECostumeHat::SANTA).price, 0);
  EXPECT_TRUE(t.GetCostumeShield(ECostumeShield::ANGEL).shield.empty());

  // NONE is itself the member of value 0, so here the returned key does match the one asked for.
  const PetData none = t.GetPetData(EPet::NONE);
  EXPECT_EQ(none.key, EPet::NONE);
  EXPECT_EQ(none.grade, EObjectClass::C);
  EXPECT_TRUE(none.petAbilitys.empty());
  EXPECT_TRUE(none.petAbilityValues.empty());
  EXPECT_TRUE(none.petPrefabs.empty());

  // Loading refuses content in which a weapon's skill has no row, so this state is made by hand:
  // copy the tables, clear the list, rebuild the maps.
  GameTables noSkills = t;
  noSkills.skillDataList.clear();
  noSkills.BuildMaps();
  EXPECT_TRUE(noSkills.GetSkillData(ESkill::SPELL_FLAME).skillIcon.empty());
  EXPECT_EQ(noSkills.GetSkillData(ESkill::SPELL_FLAME).skillType, ESkill::CRITICAL_BUFF);

  const StoreInfo unknown = t.GetStoreInfo("megaBox");
  EXPECT_TRUE(unknown.nameText.empty());
  EXPECT_FALSE(unknown.isDiamond || unknown.isInapp);
}

TEST_F(GameTablesTest, BuildMapsStartsOverFromTheLists) {
  GameTables t = Load(MinimalContent());
  t.weaponDataList.erase(t.weaponDataList.begin());
  t.weaponDataList.front().weaponDefaultDamage = 77;  // AXE_01 now
  // If the maps kept their old entries, SWORD_01 would still return 10 after its row is gone.
  t.BuildMaps();
  EXPECT_EQ(t.GetWeaponData(EWeapon::SWORD_01).weaponDefaultDamage, 0) << "a removed row leaves the map";
  EXPECT_EQ(t.GetWeaponData(EWeapon::AXE_01).weaponDefaultDamage, 77);
}

TEST_F(GameTablesTest, ValidateSpritesNamesEveryPictureTheAtlasLacks) {
  const GameTables t = Load(MinimalContent());
  // std::less<> lets contains take a string_view without building a string.
  std::set<std::string, std::less<>> asked;
  // Claims to have every picture and records each name it was asked for, which shows what
  // ValidateSprites looks up.
  const auto all = [&](std::string_view name) {
    asked.insert(std::string(name));
    return true;
  };
  EXPECT_TRUE(t.ValidateSprites(all).empty());
  // petPrefabs is "pet/GHOST"; the picture asked for has "/0" added.
  EXPECT_TRUE(asked.contains("pet/GHOST/0")) << "the pet template's body picture";
  EXPECT_TRUE(asked.contains("costume/pants/PUNK/right_leg1"));
  EXPECT_TRUE(asked.contains("icon/sliver10Box"));
  // The fixture does hold an empty name, in the hat row NONE.
  EXPECT_FALSE(asked.contains("")) << "an empty name means no picture and is not asked for";

  // One name from each of the five files that hold pictures.
  const std::set<std::string, std::less<>> missing{"weapon/SPEAR_03", "costume/clothes/SUIT/neck", "pet/CAT/0",
                                                   "icon/goldLarge", "skill/ONEPUNCHMAN"};
  const auto problems = t.ValidateSprites([&](std::string_view n) { return !missing.contains(n); });
  // Problems come back as a list instead of an exception, in the order weapons, skills, costumes,
  // pets, store, and not in the order of the set. weapons[10] is SPEAR_03 because 10 / 4 = 2 is
  // the third rank and 10 % 4 = 2 the third family.
  const std::vector<std::string> expected{
      "weapons.json: weapons[10] (SPEAR_03): weaponSprite \"weapon/SPEAR_03\" is not in the atlas",
      "skills.json: skills[2] (ONEPUNCHMAN): skillIcon \"skill/ONEPUNCHMAN\" is not in the atlas",
      "costumes.json: clothes[1] (SUIT): neck \"costume/clothes/SUIT/neck\" is not in the atlas",
      "pets.json: pets[3] (CAT): petPrefabs \"pet/CAT/0\" is not in the atlas",
      "store.json: items[8] (goldLarge): iconSprite \"icon/goldLarge\" is not in the atlas",
  };
  EXPECT_EQ(problems, expected);
}

}  // namespace
}  // namespace content_test
