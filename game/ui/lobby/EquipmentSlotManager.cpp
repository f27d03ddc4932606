/*
 * Rebuilds the weapon grid from the inventory and checks whether the legendary weapon is due.
 * Refresh is the usual way in: it runs the legendary check, destroys the old slots and spawns new
 * ones. weaponSlotDic is the shared index of live slots, filled by the spawn and read by the
 * lookup and the unselect pass.
 */
#include "game/ui/lobby/EquipmentSlotManager.h"

#include <string>

#include "engine/app/StateDump.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/i18n/Translate.h"
#include "game/save/InventoryManager.h"
#include "game/services/GPGSDemoScript.h"
#include "game/ui/lobby/EquipmentSlot.h"
#include "game/ui/lobby/LobbyUi.h"

// AllRemove has to come before the spawn, which overwrites the dictionary's entries without
// destroying the slots they held.
void EquipmentSlotManager::Refresh() {
  CheckLegendaryStormfang();
  AllRemove();
  SpawnEquipmentList();
}

EquipmentSlot* EquipmentSlotManager::GetWeaponSlot(EWeapon id) const {
  const auto it = weaponSlotDic.find(id);
  return it == weaponSlotDic.end() ? nullptr : it->second.get();
}

void EquipmentSlotManager::AllUnSelectSlot(const MyWeaponData* selectWeapon) {
  for (auto& [key, slot] : weaponSlotDic)
    if (slot && slot->weaponData != selectWeapon) slot->UnSelect();
}

bool EquipmentSlotManager::CheckLegendaryStormfang() {
  InventoryManager* inv = InventoryManager::GetOrCreate();
  bool all = true;
  // The loop does not stop at the first weapon that falls short, because each one's texts still
  // need writing. Levels 5, 5, 4, 5 leave `all` false and give the third weapon the line "Lv.4 /
  // 5". A weapon without an entry shows its key's name at level 0 and counts as not reached.
  for (std::size_t i = 0; i < kLegendaryParts.size(); ++i) {
    const MyWeaponData* w = inv->GetWeaponData(kLegendaryParts[i]);
    const bool reached = w && w->Level >= kLegendaryLevel;
    all = all && reached;
    const std::string name = w ? Translate(w->baseData.weaponName) : std::string(ToString(kLegendaryParts[i]));
    const std::string line =
        name + "\nLv." + std::to_string(w ? w->Level : 0) + " / " + std::to_string(kLegendaryLevel);
    for (auto* t : {checkTextActives[i].get(), checkTextInActives[i].get()}) LobbyUi::SetText(t, line);
    if (checkTextActives[i]) checkTextActives[i]->gameObject()->SetActive(reached);
    if (checkTextInActives[i]) checkTextInActives[i]->gameObject()->SetActive(!reached);
  }
  const MyWeaponData* legend = inv->GetWeaponData(EWeapon::STORMFANG);
  // IsHave keeps later refreshes from granting the weapon again.
  if (!all || !legend || legend->IsHave) return false;
  inv->AddNewWeapon(EWeapon::STORMFANG, 1);  // saved before anything shows it
  eng::StateDump::Event("legendary", {{"key", "STORMFANG"}});
  if (GPGSDemoScript* services = GPGSDemoScript::Instance()) services->postLegendaryAch();
  return true;
}

void EquipmentSlotManager::SpawnEquipmentList() {
  if (!equipmentSlotSrc) return;
  InventoryManager* inv = InventoryManager::GetOrCreate();
  // Keys count up from 0 and stop before STORMFANG. gridTrans has four rows, so STORMFANG's value
  // must not exceed 16, or key / 4 would run past the array.
  for (int key = 0; key < static_cast<int>(EWeapon::STORMFANG); ++key) {
    eng::RectTransform* row = gridTrans[static_cast<std::size_t>(key / 4)].get();
    if (!row) continue;
    EquipmentSlot* slot = equipmentSlotSrc(row, static_cast<EWeapon>(key));
    if (!slot) continue;
    // Centres four columns on the row: x is -393, -131, 131 and 393. Key 6 lands in row 1, column
    // 2, at x = 131.
    eng::RectTransform::Of(slot->gameObject())
        ->SetAnchoredPosition({(static_cast<float>(key % 4) - 1.5f) * kSlotPitch, 0});
    slot->SetEquipmentSlot(inv->GetWeaponData(static_cast<EWeapon>(key)));
    weaponSlotDic[static_cast<EWeapon>(key)] = slot;
  }
}

void EquipmentSlotManager::AllRemove() {
  for (auto& [key, slot] : weaponSlotDic)
    if (slot) eng::Destroy(slot->gameObject());
  weaponSlotDic.clear();
}
