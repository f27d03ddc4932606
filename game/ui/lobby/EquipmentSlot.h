#pragma once
// One slot of the weapon grid: the weapon's picture on a frame in its tier's colour, its tier
// letter and skill, its level, the copies collected towards the next upgrade, and the new,
// equipped and lock markers. Tapping an owned weapon's slot opens its pop-up (SelectThis); a
// locked slot's button is off. Built by EquipmentSlotManager from content/ui/equipment_slot.json.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Button;
class Image;
class Text;
class GameObject;
}  // namespace eng
class MyWeaponData;

class EquipmentSlot : public eng::Behaviour {
 public:
  static constexpr std::string_view kLayout = "ui/equipment_slot.json";
  static constexpr std::string_view kControlPrefix = "slot_";  // + the weapon key: its control

  MyWeaponData* weaponData = nullptr;  // the entry shown (owned by the inventory)

  // --- the slot's nodes ---
  eng::Ref<eng::Button> button;
  eng::Ref<eng::Image> bg, weaponImage, skillIcon, expBar;
  eng::Ref<eng::Text> tierText, levelText, haveCount, equipmentLevelText;
  eng::Ref<eng::GameObject> expBarObj, expFullObj, lockObj, newObj, equippedObj;
  eng::Ref<eng::Text> lockText;

  // Draws `data` (the steps of the slot: picture, labels, owned or locked look, markers).
  void SetEquipmentSlot(MyWeaponData* data);
  // The tap: the pop-up shows this weapon; a "new" mark is cleared and saved at once.
  void SelectThis();
  // Another slot was tapped: this one's look goes back to rest.
  void UnSelect();
  void EquippedOn();
  void EquippedOff();
};
