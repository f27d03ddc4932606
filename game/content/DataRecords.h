#pragma once
// Shapes of the authored data records (weapons, skills, pets, costumes) and of two small UI records.
// Plain values: a default-constructed record is the "zeroed" record that a lookup returns for a
// missing key — numbers 0, enumerations their first member, strings and arrays empty, colours
// (0, 0, 0, 0). Pictures are sprite names in the atlas; field order is the authored order. Records
// compare equal field by field.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/content/Enums.h"

struct WeaponDataBase {
  EWeapon weaponKey{};
  EObjectClass weaponClass{};
  ESkill weaponSkill{};                  // the skill the weapon fires
  std::string weaponSprite;              // sprite name
  std::int32_t weaponDefaultDamage = 0;  // base damage; the per-level damage is derived from it
  std::string weaponName;                // display name

  bool operator==(const WeaponDataBase&) const = default;
};

struct SkillData {
  ESkill skillType{};
  std::string skillIcon;  // sprite name

  bool operator==(const SkillData&) const = default;
};

struct PetData {
  EPet key{};
  EObjectClass grade{};
  std::string name;                      // translator key of the display name
  std::string content;                   // translator key of the description
  std::vector<EPetAbility> petAbilitys;  // the pet's bonuses ...
  std::vector<float> petAbilityValues;   // ... and the value of each, at the same index
  std::string petPrefabs;                // template name of the object that follows the hero
  std::string icon;                      // sprite name

  bool operator==(const PetData&) const = default;
};

struct CostumeHeadData {
  ECostumeHead key{};
  EGetCostumeType type{};
  std::int32_t price = 0;  // diamonds, coins or rewarded videos, after `type`
  std::string name;        // translator key
  std::string head;
  std::string icon;

  bool operator==(const CostumeHeadData&) const = default;
};

struct CostumeClothesData {
  ECostumeClothes key{};
  EGetCostumeType type{};
  std::int32_t price = 0;
  std::string name;
  std::string body;
  std::string neck;
  std::string left_arm;
  std::string left_elbow;
  std::string left_hand;
  std::string right_arm;
  std::string right_elbow;
  std::string right_hand;
  std::string icon;

  bool operator==(const CostumeClothesData&) const = default;
};

struct CostumePantsData {
  ECostumePants key{};
  EGetCostumeType type{};
  std::int32_t price = 0;
  std::string name;
  std::string butt;
  std::string left_foot;
  std::string left_leg2;
  std::string left_leg1;
  std::string right_foot;
  std::string right_leg2;
  std::string right_leg1;
  std::string icon;

  bool operator==(const CostumePantsData&) const = default;
};

struct CostumeHatData {
  ECostumeHat key{};
  EGetCostumeType type{};
  std::int32_t price = 0;
  std::string name;
  std::string hat;
  std::string icon;

  bool operator==(const CostumeHatData&) const = default;
};

struct CostumeShieldData {
  ECostumeShield key{};
  EGetCostumeType type{};
  std::int32_t price = 0;
  std::string name;
  std::string shield;
  std::string icon;

  bool operator==(const CostumeShieldData&) const = default;
};

// What a store confirmation popup shows.
struct StoreInfo {
  std::string nameText;
  std::string contentText;
  std::string priceText;
  bool isDiamond = false;  // the price is in diamonds
  bool isInapp = false;    // the price is a real-money product
  std::string iconSprite;  // sprite name

  bool operator==(const StoreInfo&) const = default;
};

// Colours of a costume slot in the dressing room.
struct SlotColor {
  eng::Color outlineColor{0, 0, 0, 0};
  eng::Color insideHaveColor{0, 0, 0, 0};     // inside, when the costume is owned
  eng::Color insideHaveNotColor{0, 0, 0, 0};  // inside, when it is not

  bool operator==(const SlotColor&) const = default;
};
