#pragma once
// The pop-up of the weapon last tapped on the grid: its picture and tier, level, copies towards the
// next upgrade, attack and bonus now and one level up, and the equip and upgrade buttons (each with
// a grey twin shown when it cannot be used). Layout content/ui/weapon_popup.json.
//
// Presentation: shown, it fades in over 0.2 s and its panel grows from 0.95 to 1 over 0.3 s
// (out-elastic) after 0.1 s; the upgrade's flash and pop run after a successful upgrade. The page
// blocks the lobby's page dragging while it shows (LobbyHooks::scrollBlock).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace eng
class MyWeaponData;

class WeaponInfoPopup : public eng::Behaviour {
 public:
  // Heights of the stats lines in the stats box: the rule's -15 / 10 / -35, times 2.2 for this
  // layout's line height (44-unit text on the 1242-unit canvas).
  static constexpr float kStatsY = -33;      // attack and power without a next value
  static constexpr float kStatsUpperY = 22;  // ... above their next values
  static constexpr float kNextY = -77;       // the next values

  // --- nodes ---
  eng::Ref<eng::CanvasGroup> group;
  eng::Ref<eng::RectTransform> panel;
  eng::Ref<eng::Image> topBar, weaponImage, skillIcon, bg, flash;
  eng::Ref<eng::Text> nameText, tierText, levelText, haveCount, atkText, powerText, nextAtkText, nextPowerText,
      upgradePrice, upgradeInactivePrice;
  eng::Ref<eng::GameObject> upArrow, upgradeBtn, upgradeInactiveBtn, equipBtn, equipInactiveBtn;

  // Draws the weapon (the pop-up's steps); the buttons only for an owned weapon.
  void SetWeapon(const MyWeaponData* weaponData);
  void Show();
  // "ui_popup_close", then hidden.
  void Close();
  bool IsShown() const;
  // After an upgrade while shown: the flash over the weapon fades out and the picture pops.
  void UpgradeSuccessEffect();

  void OnEnable() override;
  void OnDisable() override;
};
