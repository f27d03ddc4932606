/*
 * Draws one weapon's slot from its inventory entry and answers taps on it. SetEquipmentSlot does
 * the whole drawing and keeps the entry's pointer, which SelectThis and UnSelect use later. The
 * slot talks to the inventory page through UI_Inventory's instance and does without it when there
 * is none. Level 0 stands for a weapon not owned.
 */
#include "game/ui/lobby/EquipmentSlot.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/ConstValue.h"
#include "game/content/DataManager.h"
#include "game/i18n/Translate.h"
#include "game/save/InventoryManager.h"
#include "game/save/MyWeaponData.h"
#include "game/ui/lobby/LobbyUi.h"
#include "game/ui/lobby/UI_Inventory.h"
#include "game/ui/lobby/WeaponInfoPopup.h"

using LobbyUi::SetActive;
using LobbyUi::SetText;

// A null entry is stored but draws nothing: the nodes keep their former look, and SelectThis then
// ignores taps.
void EquipmentSlot::SetEquipmentSlot(MyWeaponData* data) {
  weaponData = data;
  if (!data) return;
  const int level = data->Level;
  const bool atCap = level >= ConstValue::weaponMaxLevel;
  const std::string capLevel = std::to_string(ConstValue::weaponMaxLevel) + " (MAX)";
  LobbyUi::SetSprite(weaponImage.get(), data->baseData.weaponSprite);
  SetText(equipmentLevelText.get(), "Lv. " + (atCap ? capLevel : std::to_string(level)));
  SetText(tierText.get(), std::string(ToString(data->baseData.weaponClass)));
  if (const DataManager* dm = DataManager::Instance())
    LobbyUi::SetSprite(skillIcon.get(), dm->GetSkillData(data->baseData.weaponSkill).skillIcon);
  LobbyUi::SetSprite(bg.get(), LobbyUi::TierFrame(data->baseData.weaponClass));

  const bool owned = level > 0;
  if (button) button->SetInteractable(owned);
  // The picture is multiplied by black for a weapon not owned, which leaves a silhouette of the
  // same sprite.
  if (weaponImage) weaponImage->SetColor(owned ? eng::Color::White() : eng::Color{0, 0, 0, 1});
  if (owned) {
    SetText(levelText.get(), "Lv." + (atCap ? capLevel : std::to_string(level)));
    SetText(haveCount.get(),
            atCap ? "MAX" : std::to_string(data->HaveCount) + " / " + std::to_string(data->NextNeedCount()));
  } else {
    SetText(levelText.get(), "");
    SetText(lockText.get(), Translate("lock"));
  }
  SetActive(lockObj.get(), !owned);
  SetActive(expBarObj.get(), owned);
  SetActive(newObj.get(), data->isNew);

  const int need = data->NextNeedCount();
  // With 3 copies of 4 needed the bar stands at 0.75; 7 of 4 is clamped to 1. A need of 0 or less
  // counts as full, which also avoids dividing by zero.
  float fill = need > 0 ? std::clamp(static_cast<float>(data->HaveCount) / static_cast<float>(need), 0.f, 1.f) : 1.f;
  bool full = fill >= 1 && !atCap;
  // At the level cap the bar is drawn full, but the "full" marker stays off because no further
  // upgrade is due.
  if (atCap) {
    fill = 1;
    full = false;
  }
  if (expBar) expBar->SetFillAmount(fill);
  SetActive(expFullObj.get(), full);

  // EquippedOn also refreshes the page's info. While the grid is being built this happens before
  // the slot is entered in weaponSlotDic, so GetWeaponSlot does not find it during that call.
  const InventoryManager* inv = InventoryManager::Instance();
  if (inv && inv->myData && inv->myData->selectWeaponKey == data->baseData.weaponKey)
    EquippedOn();
  else
    EquippedOff();
}

void EquipmentSlot::SelectThis() {
  if (!weaponData) return;
  UI_Inventory* page = UI_Inventory::Instance();
  if (!page) return;
  // The weapon is selected before the pop-up is shown, so the page already holds the new choice
  // when the pop-up opens.
  page->SelectWeapon(weaponData);
  if (page->weaponInfoPopup) page->weaponInfoPopup->Show();
  if (weaponData->isNew) {
    weaponData->isNew = false;
    if (InventoryManager* inv = InventoryManager::Instance()) inv->SaveData();
    SetActive(newObj.get(), false);
  }
}

void EquipmentSlot::UnSelect() {
  // The scale tween is stopped first; left running, it would overwrite the resting scale on its
  // next step.
  eng::Tweens::Kill(transform());
  transform()->SetLocalScale({1, 1, 1});
  UI_Inventory* page = UI_Inventory::Instance();
  if (page && page->mySelectedWeapon == weaponData) page->RefreshInfoData();
}

void EquipmentSlot::EquippedOn() {
  SetActive(equippedObj.get(), true);
  if (UI_Inventory* page = UI_Inventory::Instance()) page->RefreshInfoData();
}

void EquipmentSlot::EquippedOff() { SetActive(equippedObj.get(), false); }
