/*
 * Creates the lobby hero's weapon object once on waking, then hands it the save's selected weapon
 * entry. ReFresh works through the behaviour found in Awake, and leaves the weapon as it was when
 * that behaviour, the inventory data or the entry is absent.
 */
#include "game/ui/lobby/CharacterWeapon.h"

#include "engine/render/SpriteRenderer.h"
#include "game/play/WeaponBase.h"
#include "game/save/InventoryManager.h"

void CharacterWeapon::Awake() {
  const eng::Template src = weaponSrc ? weaponSrc : [] {
    eng::GameObject* g = eng::GameObject::Create("LobbyWeapon");
    g->AddComponent<eng::SpriteRenderer>();
    g->AddComponent<WeaponBase>();
    return g;
  };
  eng::GameObject* weapon = eng::Instantiate(src, transform());
  if (!weapon) return;
  weapon->transform()->SetLocalPosition({0, 0, 0});
  weapon->transform()->SetLocalRotation(0);
  weapon->transform()->SetLocalScale({1, 1, 1});
  // Searched through the children too, so a template may carry its WeaponBase below the root.
  weaponBase = weapon->GetComponentInChildren<WeaponBase>(true);
}

void CharacterWeapon::ReFresh() {
  const InventoryManager* inv = InventoryManager::Instance();
  if (!weaponBase || !inv || !inv->myData) return;
  if (const MyWeaponData* w = inv->GetWeaponData(inv->myData->selectWeaponKey)) weaponBase->SetWeaponBaseData(*w);
}
