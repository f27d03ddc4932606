#pragma once
// The lobby's weapon page: the panel of the equipped weapon (with its own upgrade button), the
// weapon grid (EquipmentSlotManager) and the pop-up of the weapon last tapped (WeaponInfoPopup),
// from which it is equipped or upgraded. Every shown state comes from the inventory
// (InventoryManager); the page persists nothing of its own.
//
// Scene-bound singleton: Instance() is set when it wakes and reads null once it is gone. Each time
// the page is shown it rebuilds the grid. Hooks for the lobby: LobbyHooks::weaponUpgraded after
// every upgrade, equippedChanged after an equip or an upgrade of the equipped weapon.
//
// Dump events: `upgrade` {key, level (the new level), price} after each successful upgrade.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "game/content/Enums.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng
class CharacterWeapon;
class EquipmentSlotManager;
class MyWeaponData;
class WeaponInfoPopup;

class UI_Inventory : public eng::Behaviour, public eng::SceneSingleton<UI_Inventory> {
 public:
  MyWeaponData* mySelectedWeapon = nullptr;  // the pop-up's weapon (owned by the inventory)

  eng::Ref<EquipmentSlotManager> equipmentSlotManager;
  eng::Ref<WeaponInfoPopup> weaponInfoPopup;
  eng::Ref<CharacterWeapon> characterWeapon;  // the lobby hero's weapon; may be empty
  eng::Ref<eng::GameObject> weaponScrollObj, nobleInfoObj;

  // --- the panel of the equipped weapon ---
  eng::Ref<eng::Image> infoBg, infoWeapon, infoSkill, infoBar, infoFlash;
  eng::Ref<eng::Text> infoName, infoTier, infoLevel, infoCopies, upgradePrice, upgradeInactivePrice, atkValueText,
      noblePowerText, nobleAtkValueText;
  eng::Ref<eng::GameObject> upgradeBtn, upgradeInactiveBtn, expFullObj;

  // The tapped weapon becomes the pop-up's ("ui_card_select").
  void SelectWeapon(MyWeaponData* weaponInfo);
  // The pop-up's weapon becomes the equipped one (saved), the pop-up closes.
  void EquipSelectedEquipment();
  // One level for the pop-up's weapon / for the equipped weapon. A failed upgrade (coins) shows
  // "notEnoughMoney", writes "Upgrade Failed" and redraws nothing.
  void UpgradeSelectWeapon();
  void UpgradeMyWeapon();
  // The panel of the equipped weapon.
  void RefreshInfoData();
  void EquipWeapon() { RefreshInfoData(); }
  void UnSelectEquipment() { RefreshInfoData(); }
  void AllInActive() { RefreshInfoData(); }
  void WeaponScrollOn();
  void NobleInfoToggle();
  // The panel's upgrade effect: the flash fades out and the picture pops.
  void UpgradeSuccess();

  void Awake() override;
  void OnEnable() override;

 private:
  // The upgrade both buttons share; false when it did not happen.
  bool Upgrade(EWeapon key);
};
