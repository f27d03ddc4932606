/*
 * Draws the equipped weapon's panel and carries out equipping and upgrading for the weapon page.
 * Two weapons are in play: mySelectedWeapon, which the pop-up shows, and the one named by
 * selectWeaponKey in the inventory, which the panel shows. Both upgrade buttons go through
 * Upgrade, and only after it succeeds do the callers redraw the grid and panel, play their effect
 * and emit the lobby hooks. Changes are made in the inventory first and drawn afterwards, since
 * RefreshInfoData reads everything back from there.
 */
#include "game/ui/lobby/UI_Inventory.h"

#include <string>

#include "engine/app/StateDump.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/content/ConstValue.h"
#include "game/content/DataManager.h"
#include "game/content/myColor.h"
#include "game/i18n/Translate.h"
#include "game/save/InventoryManager.h"
#include "game/save/PlayerInfo.h"
#include "game/ui/lobby/CharacterWeapon.h"
#include "game/ui/lobby/EquipmentSlot.h"
#include "game/ui/lobby/EquipmentSlotManager.h"
#include "game/ui/lobby/LobbyHooks.h"
#include "game/ui/lobby/LobbyUi.h"
#include "game/ui/lobby/WeaponInfoPopup.h"

using LobbyUi::SetActive;
using LobbyUi::SetText;

void UI_Inventory::Awake() {
  RegisterInstance();
  SetActive(weaponScrollObj.get(), true);
}

void UI_Inventory::OnEnable() {
  if (equipmentSlotManager) equipmentSlotManager->Refresh();
  RefreshInfoData();
}

// Keeps the pointer rather than a copy, so a later upgrade shows through it. The equipped weapon
// stays the same until EquipSelectedEquipment runs.
void UI_Inventory::SelectWeapon(MyWeaponData* weaponInfo) {
  mySelectedWeapon = weaponInfo;
  if (equipmentSlotManager) equipmentSlotManager->AllUnSelectSlot(weaponInfo);
  if (weaponInfoPopup) weaponInfoPopup->SetWeapon(weaponInfo);
  LobbyUi::Sfx("ui_card_select");
}

void UI_Inventory::EquipSelectedEquipment() {
  InventoryManager* inv = InventoryManager::GetOrCreate();
  // A weapon that is not owned can be looked at in the pop-up but is refused here, before the
  // sound or any change.
  if (!mySelectedWeapon || !inv->myData || !mySelectedWeapon->IsHave) return;
  LobbyUi::Sfx("ui_equip");
  // The old slot has to be found before selectWeaponKey is overwritten; afterwards the same lookup
  // would give the new slot and the old one would keep its equipped mark.
  if (equipmentSlotManager)
    if (EquipmentSlot* old = equipmentSlotManager->GetWeaponSlot(inv->myData->selectWeaponKey)) old->EquippedOff();
  inv->myData->selectWeaponKey = mySelectedWeapon->baseData.weaponKey;
  inv->SaveData();
  if (equipmentSlotManager)
    if (EquipmentSlot* now = equipmentSlotManager->GetWeaponSlot(inv->myData->selectWeaponKey)) now->EquippedOn();
  RefreshInfoData();
  if (characterWeapon) characterWeapon->ReFresh();
  LobbyHooks::Current().equippedChanged.Emit();
  if (weaponInfoPopup) weaponInfoPopup->gameObject()->SetActive(false);
}

// Tests ownership, level cap and copies itself and leaves the coins to UpgradeWeapon; a refusal
// from either gives false. With 3 copies where 4 are needed it stops before UpgradeWeapon is
// called. Redrawing is left to the caller.
bool UI_Inventory::Upgrade(EWeapon key) {
  InventoryManager* inv = InventoryManager::GetOrCreate();
  MyWeaponData* w = inv->GetWeaponData(key);
  // The screen offers the upgrade only with the copies and below the cap; a press that reaches
  // here otherwise (a stale button) changes nothing.
  if (!w || !w->IsHave || w->Level >= ConstValue::weaponMaxLevel || w->HaveCount < w->NextNeedCount()) {
    eng::Log::Info("Upgrade Failed");
    return false;
  }
  // Read before the upgrade, because w points at the live record and the event below must pair the
  // new level with the price of the step just taken.
  const int price = w->needCoin();
  if (!inv->UpgradeWeapon(key)) {
    eng::Log::Info("Upgrade Failed");
    return false;
  }
  LobbyUi::Sfx("ui_equipment_upgrade");
  eng::StateDump::Event("upgrade", {{"key", ToString(key)}, {"level", w->Level}, {"price", price}});
  return true;
}

void UI_Inventory::UpgradeSelectWeapon() {
  if (!mySelectedWeapon) return;
  const EWeapon key = mySelectedWeapon->baseData.weaponKey;
  if (!Upgrade(key)) return;
  if (equipmentSlotManager) equipmentSlotManager->Refresh();
  // The pointer is unchanged, but the pop-up has to be given the weapon again to show its new
  // level.
  if (weaponInfoPopup) weaponInfoPopup->SetWeapon(mySelectedWeapon);
  RefreshInfoData();
  if (weaponInfoPopup && weaponInfoPopup->IsShown()) weaponInfoPopup->UpgradeSuccessEffect();
  LobbyHooks::Current().weaponUpgraded.Emit(key);
  const InventoryManager* inv = InventoryManager::Instance();
  // The hero and the equippedChanged listeners are concerned only when the upgraded weapon is also
  // the equipped one; another weapon's upgrade stops at weaponUpgraded.
  if (inv && inv->myData && inv->myData->selectWeaponKey == key) {
    if (characterWeapon) characterWeapon->ReFresh();
    LobbyHooks::Current().equippedChanged.Emit();
  }
}

// Works on the equipped weapon, whatever the pop-up holds, so the hero is redrawn and both hooks
// are emitted without a test. The effect is the panel's own, not the pop-up's.
void UI_Inventory::UpgradeMyWeapon() {
  const InventoryManager* inv = InventoryManager::GetOrCreate();
  if (!inv->myData) return;
  const EWeapon key = inv->myData->selectWeaponKey;
  if (!Upgrade(key)) return;
  eng::Log::Info("Upgrade Success");
  if (equipmentSlotManager) equipmentSlotManager->Refresh();
  RefreshInfoData();
  UpgradeSuccess();
  if (characterWeapon) characterWeapon->ReFresh();
  LobbyHooks::Current().weaponUpgraded.Emit(key);
  LobbyHooks::Current().equippedChanged.Emit();
}

// Looks the weapon up by selectWeaponKey, so it must run after a change to the key or the record.
// Without inventory data or a record for the key the panel keeps its last contents.
void UI_Inventory::RefreshInfoData() {
  const InventoryManager* inv = InventoryManager::GetOrCreate();
  if (!inv->myData) return;
  const MyWeaponData* w = inv->GetWeaponData(inv->myData->selectWeaponKey);
  if (!w) return;
  const EObjectClass tier = w->baseData.weaponClass;
  if (const DataManager* dm = DataManager::Instance())
    LobbyUi::SetSprite(infoSkill.get(), dm->GetSkillData(w->baseData.weaponSkill).skillIcon);
  LobbyUi::SetSprite(infoBg.get(), LobbyUi::TierFrame(tier));
  SetText(infoName.get(), Translate(w->baseData.weaponName));
  const std::string_view tierKey = LobbyUi::TierKey(tier);
  SetText(infoTier.get(), tierKey.empty() ? std::string() : Translate(tierKey));
  if (infoTier) infoTier->SetColor(myColor::GetObjectTierColor(tier));

  const bool atCap = w->Level >= ConstValue::weaponMaxLevel;
  const int need = w->NextNeedCount();
  SetText(infoLevel.get(),
          atCap ? "Lv." + std::to_string(ConstValue::weaponMaxLevel) + " (MAX)" : "Lv." + std::to_string(w->Level));
  SetText(infoCopies.get(), atCap ? "MAX" : std::to_string(w->HaveCount) + "/" + std::to_string(need));
  // 3 copies of 4 needed give 0.75, and 5 of 4 give 1.25, which still counts as ready below. A
  // need of zero counts as full and avoids a division by zero.
  const float ratio = need > 0 ? static_cast<float>(w->HaveCount) / static_cast<float>(need) : 1.f;
  if (infoBar) infoBar->SetFillAmount(ratio);
  SetText(upgradePrice.get(), LobbyUi::N0(w->needCoin()));
  SetText(upgradeInactivePrice.get(), LobbyUi::N0(w->needCoin()));

  // With enough copies the coins choose between the active and the inactive button: at a price of
  // 500, 500 coins are enough and 499 are not. The cap then overrides that choice, so a weapon at
  // the top level never shows the active button.
  if (ratio >= 1) {
    const bool coins = PlayerInfo::GetOrCreate()->myData.coin >= w->needCoin();
    SetActive(upgradeBtn.get(), coins);
    SetActive(upgradeInactiveBtn.get(), !coins);
    if (atCap) {
      SetActive(expFullObj.get(), false);
      SetActive(upgradeBtn.get(), false);
      SetActive(upgradeInactiveBtn.get(), true);
      SetText(upgradeInactivePrice.get(), "MAX");
    } else {
      SetActive(expFullObj.get(), true);
    }
  } else {
    SetActive(expFullObj.get(), false);
    SetActive(upgradeBtn.get(), false);
    SetActive(upgradeInactiveBtn.get(), true);
    // At the cap the bar is drawn full even when the copies held fall short of the need.
    if (atCap && infoBar) infoBar->SetFillAmount(1);
  }
  LobbyUi::SetSprite(infoWeapon.get(), w->baseData.weaponSprite);
  const BigInteger damage = w->Damage();
  SetText(atkValueText.get(), Translate("atk") + " " + damage.ToStringN0());
  const int b = inv->GetBonusPercent();
  SetText(noblePowerText.get(), "+" + std::to_string(b) + "%");
  // Multiplies before dividing, since whole-number division of the percentage by 100 would drop it
  // to zero. Damage 250 with a bonus of 20 gives 5000 / 100, shown as "+50 (20%)".
  SetText(nobleAtkValueText.get(),
          "+" + (damage * BigInteger(b) / BigInteger(100)).ToStringN0() + " (" + std::to_string(b) + "%)");
}

void UI_Inventory::WeaponScrollOn() {
  RefreshInfoData();
  SetActive(weaponScrollObj.get(), true);
  if (equipmentSlotManager) equipmentSlotManager->Refresh();
}

void UI_Inventory::NobleInfoToggle() {
  if (nobleInfoObj) nobleInfoObj->SetActive(!nobleInfoObj->activeSelf());
}

void UI_Inventory::UpgradeSuccess() {
  if (infoFlash) {
    // A second upgrade during the fade drops the old tween, whose completion would otherwise hide
    // the new flash early.
    eng::Tweens::Kill(infoFlash.get());
    infoFlash->gameObject()->SetActive(true);
    infoFlash->SetColor({1, 1, 1, 1});
    eng::Ref<eng::Image> f = infoFlash;
    // Stays white for 0.3 s, fades over 0.4 s and is hidden after 0.7 s. The callback holds its
    // own reference and tests it, as the image may be gone by then.
    eng::UiTweens::ColorTo(infoFlash.get(), {1, 1, 1, 0}, 0.4f).SetDelay(0.3f).OnComplete([f] {
      if (f) f->gameObject()->SetActive(false);
    });
  }
  if (infoWeapon) {
    // Stops an earlier shrink before the picture jumps to 1.3 times its size and settles back to 1
    // in 0.5 s.
    eng::Tweens::Kill(infoWeapon->transform());
    infoWeapon->transform()->SetLocalScale({1.3f, 1.3f, 1});
    eng::Tweens::Scale(infoWeapon->transform(), 1.f, 0.5f);
  }
}
