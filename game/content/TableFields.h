#pragma once
// The picture fields of each record, by their content-file names. One table serves both reading the
// rows (GameTables::Load) and checking the pictures against the atlas (ValidateSprites), so a field
// added to a record is read and checked in one place.
#include <array>
#include <string>
#include <string_view>

#include "game/content/DataRecords.h"

template <typename R>
struct SpriteField {
  std::string_view name;
  std::string R::*member;
};

inline constexpr std::array<SpriteField<CostumeHeadData>, 2> kHeadSprites{{
    {"head", &CostumeHeadData::head},
    {"icon", &CostumeHeadData::icon},
}};

inline constexpr std::array<SpriteField<CostumeClothesData>, 9> kClothesSprites{{
    {"body", &CostumeClothesData::body},
    {"neck", &CostumeClothesData::neck},
    {"left_arm", &CostumeClothesData::left_arm},
    {"left_elbow", &CostumeClothesData::left_elbow},
    {"left_hand", &CostumeClothesData::left_hand},
    {"right_arm", &CostumeClothesData::right_arm},
    {"right_elbow", &CostumeClothesData::right_elbow},
    {"right_hand", &CostumeClothesData::right_hand},
    {"icon", &CostumeClothesData::icon},
}};

inline constexpr std::array<SpriteField<CostumePantsData>, 8> kPantsSprites{{
    {"butt", &CostumePantsData::butt},
    {"left_foot", &CostumePantsData::left_foot},
    {"left_leg2", &CostumePantsData::left_leg2},
    {"left_leg1", &CostumePantsData::left_leg1},
    {"right_foot", &CostumePantsData::right_foot},
    {"right_leg2", &CostumePantsData::right_leg2},
    {"right_leg1", &CostumePantsData::right_leg1},
    {"icon", &CostumePantsData::icon},
}};

inline constexpr std::array<SpriteField<CostumeHatData>, 2> kHatSprites{{
    {"hat", &CostumeHatData::hat},
    {"icon", &CostumeHatData::icon},
}};

inline constexpr std::array<SpriteField<CostumeShieldData>, 2> kShieldSprites{{
    {"shield", &CostumeShieldData::shield},
    {"icon", &CostumeShieldData::icon},
}};

inline constexpr std::array<SpriteField<WeaponDataBase>, 1> kWeaponSprites{{
    {"weaponSprite", &WeaponDataBase::weaponSprite},
}};

inline constexpr std::array<SpriteField<SkillData>, 1> kSkillSprites{{
    {"skillIcon", &SkillData::skillIcon},
}};

inline constexpr std::array<SpriteField<PetData>, 1> kPetSprites{{
    {"icon", &PetData::icon},
}};

inline constexpr std::array<SpriteField<StoreInfo>, 1> kStoreSprites{{
    {"iconSprite", &StoreInfo::iconSprite},
}};

// Names of the content files and of their arrays.
namespace content_files {
inline constexpr std::string_view kWeapons = "weapons.json";
inline constexpr std::string_view kCostumes = "costumes.json";
inline constexpr std::string_view kPets = "pets.json";
inline constexpr std::string_view kSkills = "skills.json";
inline constexpr std::string_view kStore = "store.json";
}  // namespace content_files
