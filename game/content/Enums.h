#pragma once
// The game's shared enumerations. Every one is a 32-bit signed integer whose values are fixed (they
// key the data tables and the saved inventory), and whose member names are used as text (see
// EnumText.h). A trailing END member is the count of the real members and the bound of loops over
// them.
#include "game/content/EnumText.h"

// The member tables below are laid out by hand, one group a line.
// clang-format off

// ---- Weapons, tiers, skills ----

// Four families in four ranks, then the one legendary weapon. Key of the weapon table and inventory.
#define SF_EWEAPON_MEMBERS(X)                                                                  \
  X(SWORD_01, 0) X(AXE_01, 1) X(SPEAR_01, 2) X(STICK_01, 3) X(SWORD_02, 4) X(AXE_02, 5)        \
  X(SPEAR_02, 6) X(STICK_02, 7) X(SWORD_03, 8) X(AXE_03, 9) X(SPEAR_03, 10) X(STICK_03, 11)    \
  X(SWORD_04, 12) X(AXE_04, 13) X(SPEAR_04, 14) X(STICK_04, 15) X(STORMFANG, 16) X(END, 17)
SF_DECLARE_ENUM(EWeapon, SF_EWEAPON_MEMBERS);

// Tier of a weapon (`weaponClass`) and of a pet (`grade`), lowest first. The name is the tier label.
#define SF_EOBJECTCLASS_MEMBERS(X) X(C, 0) X(B, 1) X(A, 2) X(S, 3) X(NOBLE, 4)
SF_DECLARE_ENUM(EObjectClass, SF_EOBJECTCLASS_MEMBERS);

// The four weapon skills.
#define SF_ESKILL_MEMBERS(X) X(CRITICAL_BUFF, 0) X(GIGANTIC, 1) X(ONEPUNCHMAN, 2) X(SPELL_FLAME, 3)
SF_DECLARE_ENUM(ESkill, SF_ESKILL_MEMBERS);

// ---- Pets ----

// NONE means no pet is equipped.
#define SF_EPET_MEMBERS(X)                                                                     \
  X(NONE, 0) X(DRAGON, 1) X(GHOST, 2) X(FAIRY, 3) X(CAT, 4) X(BIGDRAGON, 5) X(REAPER, 6)       \
  X(ANGEL, 7) X(GOLDCAT, 8) X(DRAGONREAPER, 9) X(ANGELCAT, 10) X(PEGASUS, 11) X(END, 12)
SF_DECLARE_ENUM(EPet, SF_EPET_MEMBERS);

// Kinds of pet bonus.
#define SF_EPETABILITY_MEMBERS(X) \
  X(ATTACKPOWER, 0) X(SHIELDCOOLTIME, 1) X(CRITICAL, 2) X(GOLDBONUS, 3) X(BONUSHEART, 4)
SF_DECLARE_ENUM(EPetAbility, SF_EPETABILITY_MEMBERS);

// ---- Costumes ----

// The five costume slots.
#define SF_ECOSTUMETYPE_MEMBERS(X) X(Head, 0) X(Clothes, 1) X(Pants, 2) X(HAT, 3) X(SHIELD, 4)
SF_DECLARE_ENUM(ECostumeType, SF_ECOSTUMETYPE_MEMBERS);

// The looks shared by heads, clothes and pants (same names, same values); Normal is the default.
#define SF_COSTUME_BODY_MEMBERS(X)                                                             \
  X(Normal, 0) X(Purple, 1) X(SCHOOL, 2) X(ADVENTURER, 3) X(ANUBIS, 4) X(BASEBALL, 5)          \
  X(HOODIE, 6) X(JOBLESS, 7) X(KNIGHT, 8) X(MAGICIAN, 9) X(MONK, 10) X(MUSCLE, 11)             \
  X(PETERPAN, 12) X(PIERO, 13) X(PILOT, 14) X(PUNK, 15) X(SANTA, 16) X(SUIT, 17) X(WARRIOR, 18)

// Heads have four looks of their own after the shared ones.
#define SF_ECOSTUMEHEAD_MEMBERS(X) \
  SF_COSTUME_BODY_MEMBERS(X) X(LONGHAIR, 19) X(ORANGE, 20) X(ROLL, 21) X(WHITE, 22) X(END, 23)
SF_DECLARE_ENUM(ECostumeHead, SF_ECOSTUMEHEAD_MEMBERS);

#define SF_ECOSTUMECLOTHES_MEMBERS(X) SF_COSTUME_BODY_MEMBERS(X) X(END, 19)
SF_DECLARE_ENUM(ECostumeClothes, SF_ECOSTUMECLOTHES_MEMBERS);

#define SF_ECOSTUMEPANTS_MEMBERS(X) SF_COSTUME_BODY_MEMBERS(X) X(END, 19)
SF_DECLARE_ENUM(ECostumePants, SF_ECOSTUMEPANTS_MEMBERS);

// Hats; NONE (no hat) is the default.
#define SF_ECOSTUMEHAT_MEMBERS(X)                                                              \
  X(NONE, 0) X(ADVENTURER, 1) X(BLACK, 2) X(MAGICIAN, 3) X(PETERPAN, 4) X(PILOT, 5)            \
  X(RIBBON, 6) X(SANTA, 7) X(STRAW, 8) X(END, 9)
SF_DECLARE_ENUM(ECostumeHat, SF_ECOSTUMEHAT_MEMBERS);

// Shield looks; DEFAULT is the default.
#define SF_ECOSTUMESHIELD_MEMBERS(X)                                                           \
  X(DEFAULT, 0) X(WOOD, 1) X(BIGWOOD, 2) X(PURPLE, 3) X(GOLD, 4) X(BASEBALL, 5) X(MUSCLE, 6)   \
  X(MONK, 7) X(SANTA, 8) X(BAG, 9) X(BALLOON, 10) X(LIGHT, 11) X(ANGEL, 12) X(END, 13)
SF_DECLARE_ENUM(ECostumeShield, SF_ECOSTUMESHIELD_MEMBERS);

// How a costume is obtained: its price is in diamonds, in coins, or a count of rewarded videos.
#define SF_EGETCOSTUMETYPE_MEMBERS(X) X(DIAMOND, 0) X(GOLD, 1) X(ADVERTISEMENT, 2)
SF_DECLARE_ENUM(EGetCostumeType, SF_EGETCOSTUMETYPE_MEMBERS);

// ---- Buildings and floors ----

// Kind of a building (`myBuildingType`).
#define SF_EBUILDING_MEMBERS(X) \
  X(NONE, 0) X(GRAVITYx2, 1) X(SUPERLONG, 2) X(BOSS, 3) X(ITEM, 4) X(RANDOM, 5)
SF_DECLARE_ENUM(EBuilding, SF_EBUILDING_MEMBERS);

// Kind of a floor (`myType`).
#define SF_EFLOORTYPE_MEMBERS(X) X(NONE, 0) X(DONTHIT, 1) X(NEVERBREAK, 2) X(ITEM, 3)
SF_DECLARE_ENUM(EFloorType, SF_EFLOORTYPE_MEMBERS);

// A side position: the hero's lane (0, 1, 2 from left to right) or a hazard's target; ALL matches
// every lane.
#define SF_EFLOORANCHOR_MEMBERS(X) X(Left, 0) X(Mid, 1) X(Right, 2) X(ALL, 3)
SF_DECLARE_ENUM(EFloorAnchor, SF_EFLOORANCHOR_MEMBERS);

// ---- Store, rewards, controls ----

// The purchasable packs; "<name>BOUGHT" is the saved purchase flag.
#define SF_ESTOREPACK_MEMBERS(X) X(STARTER, 0) X(KNIGHT, 1) X(NOBLE, 2) X(SUPERNOBLE, 3)
SF_DECLARE_ENUM(EStorePack, SF_ESTOREPACK_MEMBERS);

// The store's rewarded-video offers, each with its own cool-down.
#define SF_EREWARDVIDEO_MEMBERS(X) X(FREE_DIAMOND, 0) X(FREE_GOLDBOX, 1) X(FREE_EXPENSIVEGOLDBOX, 2)
SF_DECLARE_ENUM(ERewardVideo, SF_EREWARDVIDEO_MEMBERS);

// How a touch button shows that it is held: a tint colour or a swapped picture.
#define SF_BUTTONTYPE_MEMBERS(X) X(Color, 0) X(Sprite, 1)
SF_DECLARE_ENUM(ButtonType, SF_BUTTONTYPE_MEMBERS);

// ---- Reserved vocabulary: named for content and tools, read by no game operation ----

#define SF_EFLOOR_MEMBERS(X) X(Normal, 0) X(Silver, 1) X(Gold, 2)
SF_DECLARE_ENUM(EFloor, SF_EFLOOR_MEMBERS);

// Stages themselves are numbered by integers.
#define SF_ESTAGE_MEMBERS(X) X(FOREST, 0) X(END, 1)
SF_DECLARE_ENUM(EStage, SF_ESTAGE_MEMBERS);

#define SF_EINVENTORYTYPE_MEMBERS(X) X(WEAPON, 0) X(SHIELD, 1) X(PET, 2)
SF_DECLARE_ENUM(EInventoryType, SF_EINVENTORYTYPE_MEMBERS);

#define SF_EWEAPONSLOTSTATE_MEMBERS(X) X(DONTHAVE, 0) X(NOTUSED, 1) X(USED, 2)
SF_DECLARE_ENUM(EWeaponSlotState, SF_EWEAPONSLOTSTATE_MEMBERS);

#define SF_EEQUIPMENTSLOTSORTTYPE_MEMBERS(X) \
  X(None, 0) X(Tier_Low, 1) X(Tier_High, 2) X(Level_Low, 3) X(Level_High, 4)
SF_DECLARE_ENUM(EEquipmentSlotSortType, SF_EEQUIPMENTSLOTSORTTYPE_MEMBERS);
// clang-format on
