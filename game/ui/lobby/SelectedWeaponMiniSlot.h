#pragma once
// The lobby's small display of the equipped weapon: its name, damage, and the bonus every owned
// weapon's level adds to it. It takes the equipped entry whenever it is shown, and redraws on
// LobbyHooks::equippedChanged.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class MyWeaponData;

class SelectedWeaponMiniSlot : public eng::Behaviour {
 public:
  const MyWeaponData* weaponData = nullptr;  // the entry shown (owned by the inventory)
  eng::Ref<eng::Image> weaponImage;
  eng::Ref<eng::Text> nameText, damageText, bonusDamageText, totalBonusText;

  void SetWeaponData(const MyWeaponData* data);
  void Refreash();

  void Awake() override;
  void OnEnable() override;
};
