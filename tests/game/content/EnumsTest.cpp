/*
 * Checks that enum names and values convert into each other exactly. Three typed tests run once
 * for each type in AllEnums and hold the general rules: values count up from 0 without gaps, names
 * are unique and match by case, and END, where there is one, comes last. Those rules would still
 * hold if members changed places, so a last test pins chosen members to fixed numbers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "game/content/Enums.h"

namespace {

// Turns "Purple" into "pURPLE"; digits and underscores stay as they are. This makes a name that
// differs from a member only in case.
std::string SwapCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
    else if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// Holds no state: it only carries the enum under test, which the tests see as TypeParam. A new
// enum joins the typed tests by being added to AllEnums.
template <typename E>
class EnumText : public ::testing::Test {};

using AllEnums = ::testing::Types<EWeapon, EObjectClass, ESkill, EPet, EPetAbility, ECostumeType, ECostumeHead,
                                  ECostumeClothes, ECostumePants, ECostumeHat, ECostumeShield, EGetCostumeType,
                                  EBuilding, EFloorType, EFloorAnchor, EStorePack, ERewardVideo, ButtonType, EFloor,
                                  EStage, EInventoryType, EWeaponSlotState, EEquipmentSlotSortType>;
TYPED_TEST_SUITE(EnumText, AllEnums);

TYPED_TEST(EnumText, EveryMemberRoundTripsThroughItsName) {
  using E = TypeParam;
  const auto entries = EnumEntries<E>();
  // Without this, an empty table would pass the loop with nothing checked.
  ASSERT_FALSE(entries.empty());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto& entry = entries[i];
    // The value equals the position in the table, so the members are numbered from 0 without gaps.
    EXPECT_EQ(static_cast<std::int32_t>(entry.value), static_cast<std::int32_t>(i)) << entry.name;
    EXPECT_FALSE(entry.name.empty());
    EXPECT_EQ(ToString(entry.value), entry.name);
    EXPECT_EQ(Parse<E>(entry.name), entry.value) << entry.name;
    // Names bind exactly: another case or a stray space is not the member.
    const std::string swapped = SwapCase(entry.name);
    // A name without letters would come back unchanged and rightly parse, so it is left out of
    // this check.
    if (swapped != entry.name) {
      EXPECT_FALSE(Parse<E>(swapped).has_value()) << swapped;
    }
    EXPECT_FALSE(Parse<E>(std::string(entry.name) + " ").has_value()) << entry.name;
  }
}

TYPED_TEST(EnumText, NamesAreUniqueAndEndIsLast) {
  using E = TypeParam;
  const auto entries = EnumEntries<E>();
  for (std::size_t i = 0; i < entries.size(); ++i)
    for (std::size_t j = i + 1; j < entries.size(); ++j) EXPECT_NE(entries[i].name, entries[j].name);
  // Enums without END skip this. EWeapon has END = 17, so its table must hold 18 entries, END
  // included.
  if (const auto end = Parse<E>("END")) {
    EXPECT_EQ(static_cast<std::size_t>(*end), entries.size() - 1) << "END counts the real members";
  }
}

TYPED_TEST(EnumText, ValuesOutsideTheTableHaveNoName) {
  using E = TypeParam;
  // Values just outside either end of the table give an empty name, and the empty name parses to
  // nothing, so an invalid value cannot turn into a member by a round trip.
  EXPECT_EQ(ToString(static_cast<E>(-1)), "");
  EXPECT_EQ(ToString(static_cast<E>(EnumEntries<E>().size())), "");
  EXPECT_FALSE(Parse<E>("").has_value());
  EXPECT_FALSE(Parse<E>("NOT_A_MEMBER").has_value());
}

// Looks a member up by name; -1 when absent.
template <typename E>
std::int32_t ValueOf(std::string_view name) {
  // -1 is free to mean absent because member values start at 0.
  const auto v = Parse<E>(name);
  return v ? static_cast<std::int32_t>(*v) : -1;
}

// Catches a member inserted or moved in the middle, which shifts numbers without upsetting the
// typed tests. The -1 for LONGHAIR in ECostumeClothes states that the name exists for heads but
// not for clothes.
TEST(Enums, MembersHaveTheirFixedValues) {
  struct Row {
    const char* member;
    std::int32_t actual;
    std::int32_t expected;
  };
  const Row rows[] = {
      {"EWeapon::SWORD_01", ValueOf<EWeapon>("SWORD_01"), 0},
      {"EWeapon::SPEAR_02", ValueOf<EWeapon>("SPEAR_02"), 6},
      {"EWeapon::STICK_04", ValueOf<EWeapon>("STICK_04"), 15},
      {"EWeapon::STORMFANG", ValueOf<EWeapon>("STORMFANG"), 16},
      {"EWeapon::END", ValueOf<EWeapon>("END"), 17},
      {"EObjectClass::A", ValueOf<EObjectClass>("A"), 2},
      {"EObjectClass::NOBLE", ValueOf<EObjectClass>("NOBLE"), 4},
      {"ESkill::SPELL_FLAME", ValueOf<ESkill>("SPELL_FLAME"), 3},
      {"EPet::NONE", ValueOf<EPet>("NONE"), 0},
      {"EPet::ANGELCAT", ValueOf<EPet>("ANGELCAT"), 10},
      {"EPet::END", ValueOf<EPet>("END"), 12},
      {"EPetAbility::BONUSHEART", ValueOf<EPetAbility>("BONUSHEART"), 4},
      {"ECostumeType::HAT", ValueOf<ECostumeType>("HAT"), 3},
      {"ECostumeHead::Purple", ValueOf<ECostumeHead>("Purple"), 1},
      {"ECostumeHead::PIERO", ValueOf<ECostumeHead>("PIERO"), 13},
      {"ECostumeHead::LONGHAIR", ValueOf<ECostumeHead>("LONGHAIR"), 19},
      {"ECostumeHead::WHITE", ValueOf<ECostumeHead>("WHITE"), 22},
      {"ECostumeHead::END", ValueOf<ECostumeHead>("END"), 23},
      {"ECostumeClothes::WARRIOR", ValueOf<ECostumeClothes>("WARRIOR"), 18},
      {"ECostumeClothes::LONGHAIR", ValueOf<ECostumeClothes>("LONGHAIR"), -1},
      {"ECostumeClothes::END", ValueOf<ECostumeClothes>("END"), 19},
      {"ECostumePants::SANTA", ValueOf<ECostumePants>("SANTA"), 16},
      {"ECostumePants::END", ValueOf<ECostumePants>("END"), 19},
      {"ECostumeHat::STRAW", ValueOf<ECostumeHat>("STRAW"), 8},
      {"ECostumeHat::END", ValueOf<ECostumeHat>("END"), 9},
      {"ECostumeShield::ANGEL", ValueOf<ECostumeShield>("ANGEL"), 12},
      {"ECostumeShield::END", ValueOf<ECostumeShield>("END"), 13},
      {"EGetCostumeType::ADVERTISEMENT", ValueOf<EGetCostumeType>("ADVERTISEMENT"), 2},
      {"EBuilding::GRAVITYx2", ValueOf<EBuilding>("GRAVITYx2"), 1},
      {"EBuilding::RANDOM", ValueOf<EBuilding>("RANDOM"), 5},
      {"EFloorType::NEVERBREAK", ValueOf<EFloorType>("NEVERBREAK"), 2},
      {"EFloorAnchor::Right", ValueOf<EFloorAnchor>("Right"), 2},
      {"EFloorAnchor::ALL", ValueOf<EFloorAnchor>("ALL"), 3},
      {"EStorePack::SUPERNOBLE", ValueOf<EStorePack>("SUPERNOBLE"), 3},
      {"ERewardVideo::FREE_EXPENSIVEGOLDBOX", ValueOf<ERewardVideo>("FREE_EXPENSIVEGOLDBOX"), 2},
      {"ButtonType::Sprite", ValueOf<ButtonType>("Sprite"), 1},
      {"EFloor::Gold", ValueOf<EFloor>("Gold"), 2},
      {"EStage::END", ValueOf<EStage>("END"), 1},
      {"EInventoryType::PET", ValueOf<EInventoryType>("PET"), 2},
      {"EWeaponSlotState::NOTUSED", ValueOf<EWeaponSlotState>("NOTUSED"), 1},
      {"EEquipmentSlotSortType::Level_High", ValueOf<EEquipmentSlotSortType>("Level_High"), 4},
  };
  for (const Row& row : rows) EXPECT_EQ(row.actual, row.expected) << row.member;
}

}  // namespace
