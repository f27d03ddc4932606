#pragma once
// The weapon grid of the inventory page: one EquipmentSlot per weapon SWORD_01 … STICK_04 (the
// legendary STORMFANG has none), four to a row by rank (row key ÷ 4), rebuilt from the inventory
// on every Refresh. It also keeps the four class-S weapons' progress texts and grants STORMFANG
// once all four have reached kLegendaryLevel.
//
// Scene-bound singleton: Instance() is set when it wakes and reads null once it is gone.
#include <array>
#include <functional>
#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "game/content/Enums.h"

namespace eng {
class GameObject;
class RectTransform;
class Text;
}  // namespace eng
class EquipmentSlot;
class MyWeaponData;

class EquipmentSlotManager : public eng::Behaviour, public eng::SceneSingleton<EquipmentSlotManager> {
 public:
  static constexpr int kLegendaryLevel = 5;  // level each class-S weapon needs for STORMFANG
  static constexpr float kSlotPitch = 262;   // canvas units between slot centres in a row
  // The class-S weapons whose levels grant STORMFANG, in the order of the progress texts.
  static constexpr std::array<EWeapon, 4> kLegendaryParts{EWeapon::SWORD_04, EWeapon::AXE_04, EWeapon::SPEAR_04,
                                                          EWeapon::STICK_04};

  std::array<eng::Ref<eng::RectTransform>, 4> gridTrans;  // the four row containers
  // Builds the slot of weapon `key` under `row` (the slot template); empty: Refresh builds none.
  std::function<EquipmentSlot*(eng::RectTransform* row, EWeapon key)> equipmentSlotSrc;
  std::map<EWeapon, eng::Ref<EquipmentSlot>> weaponSlotDic;
  // One pair per weapon of kLegendaryParts: shown when it has reached the level, or while not.
  std::array<eng::Ref<eng::Text>, 4> checkTextActives, checkTextInActives;

  // CheckLegendaryStormfang, then every slot rebuilt from the inventory.
  void Refresh();
  // The slot of a weapon, or null.
  EquipmentSlot* GetWeaponSlot(EWeapon id) const;
  // UnSelect on every slot that does not show `selectWeapon`.
  void AllUnSelectSlot(const MyWeaponData* selectWeapon);
  // The progress texts, and STORMFANG granted when all four weapons have reached the level and it
  // is not owned. True when it was granted now.
  bool CheckLegendaryStormfang();
  void SpawnEquipmentList();
  void AllRemove();

  void Awake() override { RegisterInstance(); }
};
