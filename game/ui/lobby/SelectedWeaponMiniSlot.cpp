/*
 * Copies the equipped weapon's entry into texts and a picture. Awake connects to the change signal
 * and OnEnable reads the entry afresh; both go through SetWeaponData, which stores the pointer and
 * redraws.
 */
#include "game/ui/lobby/SelectedWeaponMiniSlot.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/i18n/Translate.h"
#include "game/save/InventoryManager.h"
#include "game/ui/lobby/LobbyHooks.h"
#include "game/ui/lobby/LobbyUi.h"

namespace {
// Null when there is no inventory or its data is not set yet, so callers must accept null.
const MyWeaponData* Equipped() {
  const InventoryManager* inv = InventoryManager::Instance();
  return inv && inv->myData ? inv->GetWeaponData(inv->myData->selectWeaponKey) : nullptr;
}
}  // namespace

void SelectedWeaponMiniSlot::Awake() {
  LobbyHooks::Current().equippedChanged.Connect(this, [this] { SetWeaponData(Equipped()); });
}

void SelectedWeaponMiniSlot::OnEnable() { SetWeaponData(Equipped()); }

void SelectedWeaponMiniSlot::SetWeaponData(const MyWeaponData* data) {
  weaponData = data;
  Refreash();
}

void SelectedWeaponMiniSlot::Refreash() {
  // With no entry the previous texts and picture stay as they are.
  if (!weaponData) return;
  // The stored name is a dictionary key: the player reads its translation.
  LobbyUi::SetText(nameText.get(), Translate(weaponData->baseData.weaponName));
  LobbyUi::SetSprite(weaponImage.get(), weaponData->baseData.weaponSprite);
  const BigInteger damage = weaponData->Damage();
  LobbyUi::SetText(damageText.get(), damage.ToStringN0());
  const InventoryManager* inv = InventoryManager::Instance();
  const int b = inv ? inv->GetBonusPercent() : 0;
  // The product is taken before the division so that whole-number arithmetic loses less: damage
  // 250 with 30% gives 7500 / 100 = 75, shown as "+75 (30%)", where dividing first would give 2 ×
  // 30 = 60.
  LobbyUi::SetText(bonusDamageText.get(),
                   "+" + (damage * BigInteger(b) / BigInteger(100)).ToString() + " (" + std::to_string(b) + "%)");
  LobbyUi::SetText(totalBonusText.get(), "+" + std::to_string(b) + "%");
}
