/*
 * Shows one costume record in the dressing room's list and carries out the tap on it. Five record
 * types share one slot: mySlotType tells which is in use, Entry turns that one into a common form,
 * and the CostumeSave functions lead a category and key back to the typed calls and fields of
 * PlayerInfo. Check redraws everything that depends on the save. SelectThis either opens the
 * purchase popup or wears the costume, saves and refreshes the list, and BuyThis records ownership
 * before going the same way.
 */
#include "game/ui/lobby/CostumeSlot.h"

#include "engine/app/StateDump.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/content/BigInteger.h"
#include "game/content/EnumText.h"
#include "game/i18n/Translate.h"
#include "game/play/CharacterCostume.h"
#include "game/save/PlayerInfo.h"
#include "game/ui/lobby/CostumeSlotManager.h"
#include "game/ui/lobby/UI_DressingRoom.h"

// These words become part of control names and logged events, so changing one changes both. A
// value outside the enumeration gives an empty view.
std::string_view CostumeCategoryName(ECostumeType c) {
  switch (c) {
    case ECostumeType::Head:
      return "head";
    case ECostumeType::Clothes:
      return "clothes";
    case ECostumeType::Pants:
      return "pants";
    case ECostumeType::HAT:
      return "hat";
    case ECostumeType::SHIELD:
      return "shield";
  }
  return {};
}

namespace {

// Works for any record with key, type, price, name and icon. The key is kept both as a number, for
// CostumeSave, and as its member name, for events.
template <typename Record>
CostumeEntry EntryOf(const Record& r, ECostumeType category) {
  return {category, static_cast<int>(r.key), std::string(ToString(r.key)), r.type, r.price, r.name, r.icon};
}

}  // namespace

// Price is the number of videos needed: 5 with 3 watched gives "2 LEFT".
std::string VideosLeftText(int price, int watched) { return BigInteger(price - watched).ToStringN0() + " LEFT"; }

namespace CostumeSave {

// The cast selects the PlayerInfo overload, so a key means something only together with its
// category: key 2 of Head and key 2 of HAT are different costumes.
bool IsHave(ECostumeType c, int k) {
  const PlayerInfo* p = PlayerInfo::GetOrCreate();
  switch (c) {
    case ECostumeType::Head:
      return p->IsHaveCostume(static_cast<ECostumeHead>(k));
    case ECostumeType::Clothes:
      return p->IsHaveCostume(static_cast<ECostumeClothes>(k));
    case ECostumeType::Pants:
      return p->IsHaveCostume(static_cast<ECostumePants>(k));
    case ECostumeType::HAT:
      return p->IsHaveCostume(static_cast<ECostumeHat>(k));
    case ECostumeType::SHIELD:
      return p->IsHaveCostume(static_cast<ECostumeShield>(k));
  }
  return false;
}

// Records ownership only; the balance is charged by the popup, and wearing is left to SelectThis.
void Buy(ECostumeType c, int k) {
  PlayerInfo* p = PlayerInfo::GetOrCreate();
  switch (c) {
    case ECostumeType::Head:
      return p->BuyCostume(static_cast<ECostumeHead>(k));
    case ECostumeType::Clothes:
      return p->BuyCostume(static_cast<ECostumeClothes>(k));
    case ECostumeType::Pants:
      return p->BuyCostume(static_cast<ECostumePants>(k));
    case ECostumeType::HAT:
      return p->BuyCostume(static_cast<ECostumeHat>(k));
    case ECostumeType::SHIELD:
      return p->BuyCostume(static_cast<ECostumeShield>(k));
  }
}

// Changes the save's video count, unlike ADCount, which only reads it. The result is passed on
// from PlayerInfo, and the popup grants the costume when it is true.
bool ShowAD(ECostumeType c, int k) {
  PlayerInfo* p = PlayerInfo::GetOrCreate();
  switch (c) {
    case ECostumeType::Head:
      return p->ShowCostumeAD(static_cast<ECostumeHead>(k));
    case ECostumeType::Clothes:
      return p->ShowCostumeAD(static_cast<ECostumeClothes>(k));
    case ECostumeType::Pants:
      return p->ShowCostumeAD(static_cast<ECostumePants>(k));
    case ECostumeType::HAT:
      return p->ShowCostumeAD(static_cast<ECostumeHat>(k));
    case ECostumeType::SHIELD:
      return p->ShowCostumeAD(static_cast<ECostumeShield>(k));
  }
  return false;
}

int ADCount(ECostumeType c, int k) {
  const PlayerInfo* p = PlayerInfo::GetOrCreate();
  switch (c) {
    case ECostumeType::Head:
      return p->GetShowCostumeADCount(static_cast<ECostumeHead>(k));
    case ECostumeType::Clothes:
      return p->GetShowCostumeADCount(static_cast<ECostumeClothes>(k));
    case ECostumeType::Pants:
      return p->GetShowCostumeADCount(static_cast<ECostumePants>(k));
    case ECostumeType::HAT:
      return p->GetShowCostumeADCount(static_cast<ECostumeHat>(k));
    case ECostumeType::SHIELD:
      return p->GetShowCostumeADCount(static_cast<ECostumeShield>(k));
  }
  return 0;
}

// Gives the worn key as a plain number, comparable with CostumeEntry::key of the same category
// only.
int Worn(ECostumeType c) {
  const MyData& d = PlayerInfo::GetOrCreate()->myData;
  switch (c) {
    case ECostumeType::Head:
      return static_cast<int>(d.myCostumeHead);
    case ECostumeType::Clothes:
      return static_cast<int>(d.myCostumeClothes);
    case ECostumeType::Pants:
      return static_cast<int>(d.myCostumePants);
    case ECostumeType::HAT:
      return static_cast<int>(d.myCostumeHat);
    case ECostumeType::SHIELD:
      return static_cast<int>(d.myCostumeShield);
  }
  return 0;
}

// Changes the data in memory and nothing else; the caller still has to redraw the hero and call
// SaveData, as SelectThis does.
void Wear(ECostumeType c, int k) {
  MyData& d = PlayerInfo::GetOrCreate()->myData;
  switch (c) {
    case ECostumeType::Head:
      d.myCostumeHead = static_cast<ECostumeHead>(k);
      break;
    case ECostumeType::Clothes:
      d.myCostumeClothes = static_cast<ECostumeClothes>(k);
      break;
    case ECostumeType::Pants:
      d.myCostumePants = static_cast<ECostumePants>(k);
      break;
    case ECostumeType::HAT:
      d.myCostumeHat = static_cast<ECostumeHat>(k);
      break;
    case ECostumeType::SHIELD:
      d.myCostumeShield = static_cast<ECostumeShield>(k);
      break;
  }
}

}  // namespace CostumeSave

std::string CostumeSlot::ControlName(ECostumeType category, std::string_view keyName) {
  return "costume_" + std::string(CostumeCategoryName(category)) + "_" + std::string(keyName);
}

// Reads the record that mySlotType points at, so the two must be set together. Each call builds a
// new entry with its strings, which is why the methods here keep it in a local.
CostumeEntry CostumeSlot::Entry() const {
  switch (mySlotType) {
    case ECostumeType::Head:
      return EntryOf(myHeadData, mySlotType);
    case ECostumeType::Clothes:
      return EntryOf(myClothesData, mySlotType);
    case ECostumeType::Pants:
      return EntryOf(myPantsData, mySlotType);
    case ECostumeType::HAT:
      return EntryOf(myHatData, mySlotType);
    case ECostumeType::SHIELD:
      return EntryOf(myShieldData, mySlotType);
  }
  return {};
}

bool CostumeSlot::IsOwned() const { return CostumeSave::IsHave(mySlotType, Entry().key); }
bool CostumeSlot::IsWorn() const { return CostumeSave::Worn(mySlotType) == Entry().key; }
int CostumeSlot::VideosWatched() const { return CostumeSave::ADCount(mySlotType, Entry().key); }

// The record and the type are both set before Entry is called, because Entry chooses the record by
// the type; the four overloads below keep the same order.
void CostumeSlot::SetCostumeData(const CostumeHeadData& data) {
  myHeadData = data;
  mySlotType = ECostumeType::Head;
  Fill(Entry());
}
void CostumeSlot::SetCostumeData(const CostumeClothesData& data) {
  myClothesData = data;
  mySlotType = ECostumeType::Clothes;
  Fill(Entry());
}
void CostumeSlot::SetCostumeData(const CostumePantsData& data) {
  myPantsData = data;
  mySlotType = ECostumeType::Pants;
  Fill(Entry());
}
void CostumeSlot::SetCostumeData(const CostumeHatData& data) {
  myHatData = data;
  mySlotType = ECostumeType::HAT;
  Fill(Entry());
}
void CostumeSlot::SetCostumeData(const CostumeShieldData& data) {
  myShieldData = data;
  mySlotType = ECostumeType::SHIELD;
  Fill(Entry());
}

// Sets the icon, name and price from the entry, without regard to ownership, which Check handles.
void CostumeSlot::Fill(const CostumeEntry& e) {
  if (myImage) {
    // Without an icon the object is hidden, so a sprite from an earlier record can't remain
    // visible.
    myImage->gameObject()->SetActive(!e.icon.empty());
    if (!e.icon.empty()) myImage->SetSprite(e.icon);
  }
  SetTranslatedText(myNameText.get(), Translate(e.name));
  if (priceText) {
    priceText->gameObject()->SetActive(true);
    priceText->SetText(BigInteger(e.price).ToStringN0());
  }
  // Start with no sign; the switch then turns on at most one.
  for (const auto& g : {coinObj, diamondObj, adsObj})
    if (g) g->SetActive(false);
  switch (e.type) {
    case EGetCostumeType::ADVERTISEMENT: {
      const int watched = CostumeSave::ADCount(e.category, e.key);
      // When the count has reached the price there is nothing left to show: 3 of 3 hides the text,
      // 1 of 3 reads "2 LEFT" beside the video sign.
      if (watched == e.price) {
        if (priceText) priceText->gameObject()->SetActive(false);
      } else {
        if (priceText) priceText->SetText(VideosLeftText(e.price, watched));
        if (adsObj) adsObj->SetActive(true);
      }
      break;
    }
    case EGetCostumeType::GOLD:
      if (coinObj) coinObj->SetActive(true);
      break;
    case EGetCostumeType::DIAMOND:
      if (diamondObj) diamondObj->SetActive(true);
      break;
  }
}

// The inside picture is not tinted here, since its colour depends on ownership; Check does that
// from the stored set, so call it afterwards.
void CostumeSlot::SetColor(const SlotColor& set) {
  myColor = set;
  if (mySlotBgImage) mySlotBgImage->SetColor(set.outlineColor);
  if (myNameText) myNameText->SetColor(set.insideHaveColor);
}

// Safe to repeat, as it derives the whole look from the save; it also runs each time the slot is
// enabled, which brings a hidden category up to date when it is opened.
void CostumeSlot::Check() {
  const CostumeEntry e = Entry();
  if (equippedTextObj) equippedTextObj->SetActive(CostumeSave::Worn(mySlotType) == e.key);
  const bool owned = CostumeSave::IsHave(mySlotType, e.key);
  if (myInsideImage) myInsideImage->SetColor(owned ? myColor.insideHaveColor : myColor.insideHaveNotColor);
  if (priceTextObj) priceTextObj->SetActive(!owned);
  if (myNameText) myNameText->gameObject()->SetActive(owned);
  // Touches the price text and its signs but not the activity of priceTextObj or the name, so the
  // choice made above stands.
  Fill(e);
}

void CostumeSlot::SelectThis() {
  const CostumeEntry e = Entry();
  UI_DressingRoom* room = UI_DressingRoom::Instance();
  // Not owned: the tap leads to the popup, and nothing is worn or saved.
  if (!CostumeSave::IsHave(mySlotType, e.key)) {
    if (room) room->OpenBuyPopup(this);
    AudioManager::GetOrCreate()->PlaySFX("ui_card_select");
    return;
  }
  AudioManager::GetOrCreate()->PlaySFX("ui_equip");
  // The worn key must be in the data before the hero is redrawn and before the save is written.
  CostumeSave::Wear(mySlotType, e.key);
  if (room && room->characterCostume) room->characterCostume->RefreshCostume();
  PlayerInfo::GetOrCreate()->SaveData();
  eng::StateDump::Event("costume", {{"slot", CostumeCategoryName(mySlotType)}, {"key", e.keyName}, {"action", "wear"}});
  if (room) {
    // The whole category is refreshed, because the slot worn until now has to lose its mark as
    // well.
    if (room->slotManager) room->slotManager->Refresh(mySlotType);
    room->SelectedSlotRefresh();
  }
}

void CostumeSlot::BuyThis() {
  const CostumeEntry e = Entry();
  // Has to come first: SelectThis tests ownership and would otherwise offer the costume again.
  CostumeSave::Buy(mySlotType, e.key);
  SelectThis();
}
