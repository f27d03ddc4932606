/*
 * Fills one revealed weapon's slot from the weapon table and plays the slot's entrance whenever it
 * is enabled. The two are independent: SetData neither starts nor restarts the animation.
 */
#include "game/ui/lobby/GetItemSlot.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/content/DataManager.h"
#include "game/content/myColor.h"
#include "game/i18n/Translate.h"
#include "game/ui/lobby/LobbyUi.h"

void GetItemSlot::SetData(EWeapon key) {
  weapon = key;
  const DataManager* dm = DataManager::Instance();
  if (!dm) return;
  const WeaponDataBase w = dm->GetWeaponData(key);
  LobbyUi::SetSprite(weaponImage.get(), w.weaponSprite);
  const std::string name = Translate(w.weaponName);
  LobbyUi::SetText(objectName.get(), name);
  LobbyUi::SetText(objectNameToo.get(), name);
  LobbyUi::SetSprite(slotBG.get(), LobbyUi::TierFrame(w.weaponClass));
  const std::string_view tierKey = LobbyUi::TierKey(w.weaponClass);
  // A tier without a key gets an empty text, so a reused slot does not keep the tier of its
  // previous weapon.
  LobbyUi::SetText(tierText.get(), tierKey.empty() ? std::string() : Translate(tierKey));
  if (tierText) tierText->SetColor(myColor::GetObjectTierColor(w.weaponClass));
}

void GetItemSlot::OnEnable() {
  if (flashImage) {
    flashImage->gameObject()->SetActive(true);
    flashImage->SetColor({1, 1, 1, 1});
    // The fade may end after the slot is gone, so the callback tests a reference of its own
    // instead of using the slot.
    eng::Ref<eng::Image> f = flashImage;
    eng::UiTweens::ColorTo(flashImage.get(), {1, 1, 1, 0}, 0.4f).SetDelay(0.15f).SetUpdate(true).OnComplete([f] {
      if (f) f->gameObject()->SetActive(false);
    });
  }
  transform()->SetLocalScale({1.3f, 1.3f, 1});
  eng::Tweens::Scale(transform(), 1.f, 0.5f).SetUpdate(true);
}
