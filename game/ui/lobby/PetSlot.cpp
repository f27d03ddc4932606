/*
 * Draws one pet from its record and the player's save, and changes the equipped pet on a tap.
 * Nothing about ownership is kept in the slot, so Refresh has to run again after the save changes;
 * SelectThis does that through the page, for the other slots too.
 */
#include "game/ui/lobby/PetSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/content/myColor.h"
#include "game/i18n/Translate.h"
#include "game/save/PlayerInfo.h"
#include "game/ui/lobby/PageHooks.h"
#include "game/ui/lobby/UI_Pet.h"

void PetSlot::SetPetData(const PetData& petData) {
  myPet = petData;
  Refresh();
}

void PetSlot::Refresh() {
  const PlayerInfo* info = PlayerInfo::GetOrCreate();
  const bool owned = info->IsHavePet(myPet.key);
  if (eggIconObj) eggIconObj->SetActive(!owned);
  if (petIcon) {
    petIcon->gameObject()->SetActive(owned);
    if (owned) petIcon->SetSprite(myPet.icon);
  }
  // Ownership is tested as well, so a saved key for a pet that is not owned shows no mark.
  if (selectedObj) selectedObj->SetActive(owned && info->myData.myPet == myPet.key);
  if (nameText) {
    SetTranslatedText(nameText.get(), Translate(myPet.name));
    nameText->SetColor(owned ? myColor::GetColor(159, 99, 169, 255) : myColor::GetColor(55, 36, 60, 255));
  }
  if (!slotBackGround) return;
  switch (myPet.grade) {
    case EObjectClass::C:
      slotBackGround->SetSprite(bgNormalSprite);
      break;
    case EObjectClass::B:
      slotBackGround->SetSprite(bgEpicSprite);
      break;
    case EObjectClass::A:
      slotBackGround->SetSprite(bgUniqueSprite);
      break;
    case EObjectClass::S:
      slotBackGround->SetSprite(bgLegendSprite);
      break;
    // Any other grade keeps the frame the image already had.
    default:
      break;
  }
}

void PetSlot::SelectThis() {
  PlayerInfo* info = PlayerInfo::GetOrCreate();
  if (!info->IsHavePet(myPet.key)) {
    PageHooks::CenterMessage(Translate("nohavepet"));
    return;
  }
  AudioManager::GetOrCreate()->PlaySFX("ui_equip");
  // Works as a toggle: with DRAGON equipped, a tap on DRAGON stores NONE, while a tap on another
  // owned pet replaces it directly.
  info->myData.myPet = info->myData.myPet == myPet.key ? EPet::NONE : myPet.key;
  info->SaveData();
  // The whole list is redrawn because the previously equipped pet's slot must lose its mark.
  if (UI_Pet* page = UI_Pet::Instance()) {
    page->PetRefresh();
    page->PetSlotRefresh();
  }
}
