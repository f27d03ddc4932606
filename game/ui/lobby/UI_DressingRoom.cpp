/*
 * Shows the worn outfit on the dressing room page and lets the figure try on a costume before it
 * is bought. OpenBuyPopup changes one piece of the figure to the offered costume, and
 * CloseBuyPopup redraws the boxes, that costume's list and the figure. Nothing here writes the
 * player's data; the boxes are filled from PlayerInfo and DataManager. Awake has to record the box
 * positions before CharacterMoveOn shifts them, because CharacterMoveOff returns each box to its
 * recorded x.
 */
#include "game/ui/lobby/UI_DressingRoom.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/AudioManager.h"
#include "game/content/DataManager.h"
#include "game/play/CharacterCostume.h"
#include "game/save/PlayerInfo.h"
#include "game/ui/lobby/CostumeBuyPopup.h"
#include "game/ui/lobby/CostumeSlot.h"
#include "game/ui/lobby/CostumeSlotManager.h"

namespace {

// The image and the stand-by object are switched as opposites, so one box never shows both. An
// empty icon name only hides the image and leaves its sprite as it was.
void ShowIcon(const SelectedSlot& box, const std::string& icon) {
  if (box.myImage) {
    box.myImage->gameObject()->SetActive(!icon.empty());
    if (!icon.empty()) box.myImage->SetSprite(icon);
  }
  if (box.oriIconObj) box.oriIconObj->SetActive(icon.empty());
}

// Ends the tweens already running on the rect unless told otherwise, so that two moves do not pull
// its x at the same time. An unset reference is skipped.
void MoveX(eng::RectTransform* rt, float x, float seconds, eng::EEase ease, bool kill = true) {
  if (!rt) return;
  if (kill) eng::UiTweens::Kill(rt);
  eng::UiTweens::AnchorMoveX(rt, x, seconds).SetEase(ease);
}

}  // namespace

void UI_DressingRoom::Awake() {
  RegisterInstance();
  for (std::size_t i = 0; i < slotRectTrans.size(); ++i)
    if (slotRectTrans[i]) prevPos[i] = slotRectTrans[i]->anchoredPosition();
}

void UI_DressingRoom::AllInActiveButtons() {
  for (std::size_t i = 0; i < activeButtons.size(); ++i) {
    if (activeButtons[i]) activeButtons[i]->SetActive(false);
    if (inActiveButtons[i]) inActiveButtons[i]->SetActive(true);
  }
}

// Lights one tab but does not darken the one lit before, so a tab switch needs AllInActiveButtons
// first. A number outside the array does nothing, not even the sound.
void UI_DressingRoom::ActiveButton(int num) {
  if (num < 0 || num >= static_cast<int>(activeButtons.size())) return;
  const auto i = static_cast<std::size_t>(num);
  if (activeButtons[i]) activeButtons[i]->SetActive(true);
  if (inActiveButtons[i]) inActiveButtons[i]->SetActive(false);
  AudioManager::GetOrCreate()->PlaySFX("ui_slot_change");
  // The tab number is compared with the ECostumeType value, so the tab arrays must stay in the
  // order of that enum.
  for (const auto& g : hatDisableObjs)
    if (g) g->SetActive(num != static_cast<int>(ECostumeType::HAT));
}

void UI_DressingRoom::OpenBuyPopup(CostumeSlot* slot) {
  if (!slot) return;
  if (buyPopupObj) buyPopupObj->SetActive(true);
  selectedCostumeSlot = slot;
  if (buyPopup) buyPopup->SetSlot(slot);
  if (CharacterCostume* figure = characterCostume.get()) {
    // The slot's type decides which of its data members is read: a HAT slot passes myHatData.key
    // to HatRefresh, and no other part's refresh is called.
    switch (slot->mySlotType) {
      case ECostumeType::Head:
        figure->HeadRefresh(slot->myHeadData.key);
        break;
      case ECostumeType::Clothes:
        figure->ClothesRefresh(slot->myClothesData.key);
        break;
      case ECostumeType::Pants:
        figure->PantsRefresh(slot->myPantsData.key);
        break;
      case ECostumeType::HAT:
        figure->HatRefresh(slot->myHatData.key);
        break;
      case ECostumeType::SHIELD:
        figure->ShieldRefresh(slot->myShieldData.key);
        break;
    }
  }
  if (buyPopup && slotManager)
    if (const SlotColor* set = slotManager->ColorOf(slot->Entry().type)) buyPopup->SetColor(*set);
}

void UI_DressingRoom::CloseBuyPopup() {
  AudioManager::GetOrCreate()->PlaySFX("ui_popup_close");
  if (buyPopupObj) buyPopupObj->SetActive(false);
  SelectedSlotRefresh();
  // selectedCostumeSlot is still set after the popup is hidden, and its type tells which
  // category's list to redraw.
  if (slotManager && selectedCostumeSlot) slotManager->Refresh(selectedCostumeSlot->mySlotType);
  if (characterCostume) characterCostume->RefreshCostume();
}

void UI_DressingRoom::SelectedSlotRefresh() {
  const DataManager* data = DataManager::Instance();
  const PlayerInfo* info = PlayerInfo::Instance();
  // OnEnable also comes through here, so without content or player data the boxes are left as they
  // are.
  if (!data || !info) return;
  const MyData& d = info->myData;
  ShowIcon(headSlot, data->GetCostumeHead(d.myCostumeHead).icon);
  ShowIcon(clothesSlot, data->GetCostumeClothes(d.myCostumeClothes).icon);
  ShowIcon(pantsSlot, data->GetCostumePants(d.myCostumePants).icon);
  ShowIcon(hatSlot, data->GetCostumeHat(d.myCostumeHat).icon);
  ShowIcon(shieldSlot, data->GetCostumeShield(d.myCostumeShield).icon);
}

void UI_DressingRoom::CharacterMoveOn() {
  MoveX(characterLightBulbTrans.get(), 0, kStepTime, eng::EEase::OutQuad);
  // All five boxes go to the same x; with 0.5 s against 0.8 s they arrive 0.3 s before the figure.
  for (const auto& box : slotRectTrans) MoveX(box.get(), kBoxesOpenX, kBoxesTime, eng::EEase::OutCubic);
  MoveX(characterTransform.get(), 0, kStepTime, eng::EEase::OutQuad);
}

void UI_DressingRoom::CharacterMoveOff() {
  MoveX(characterLightBulbTrans.get(), kAsideX, kStepTime, eng::EEase::OutQuad);
  for (std::size_t i = 0; i < slotRectTrans.size(); ++i)
    MoveX(slotRectTrans[i].get(), prevPos[i].x, kBoxesTime, eng::EEase::OutCubic, false);
  MoveX(characterTransform.get(), kAsideX, kStepTime, eng::EEase::OutQuad);
}
