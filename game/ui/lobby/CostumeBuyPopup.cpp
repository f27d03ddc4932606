/*
 * Sells one costume of the dressing room at a time. SetSlot copies the slot's price and way of
 * getting it into the popup, and Buy then works from those copies: coins and diamonds are settled
 * at once, while a video is only requested and finishes later in VideoWatched. The flag indexads
 * links the request to its reward. Once bought, the costume goes back through the slot, which
 * wears it, and the room closes the popup.
 */
#include "game/ui/lobby/CostumeBuyPopup.h"

#include "engine/app/StateDump.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/content/BigInteger.h"
#include "game/content/EnumText.h"
#include "game/i18n/Translate.h"
#include "game/save/PlayerInfo.h"
#include "game/services/RewardedVideoOffer.h"
#include "game/ui/lobby/CostumeSlot.h"
#include "game/ui/lobby/PageHooks.h"
#include "game/ui/lobby/UI_DressingRoom.h"

// Must run before Buy, which acts on the slot, price and type stored here. A null slot is stored
// too, so Buy then returns without effect, while the texts and pictures keep their earlier
// content.
void CostumeBuyPopup::SetSlot(CostumeSlot* slot) {
  selectSlot = slot;
  if (!slot) return;
  const CostumeEntry e = slot->Entry();
  if (priceText) priceText->SetText(BigInteger(e.price).ToStringN0());
  if (costumeIconImage) costumeIconImage->SetSprite(e.icon);
  SetTranslatedText(nameText.get(), Translate(e.name));
  price = e.price;
  getType = e.type;
  // The popup is reused for every kind of costume, so the previous kind's sign has to go before
  // the new one is shown.
  for (const auto& g : {coinObj, diamondObj, adsObj})
    if (g) g->SetActive(false);
  const auto& shown = getType == EGetCostumeType::ADVERTISEMENT ? adsObj
                      : getType == EGetCostumeType::GOLD        ? coinObj
                                                                : diamondObj;
  if (shown) shown->SetActive(true);
  // For a video costume the price is a number of videos, so the plain number set above is
  // replaced: price 3 with 1 watched reads "2 LEFT".
  if (getType == EGetCostumeType::ADVERTISEMENT && priceText)
    priceText->SetText(VideosLeftText(price, slot->VideosWatched()));
  SetTranslatedText(buyButtonText.get(),
                    Translate(getType == EGetCostumeType::ADVERTISEMENT ? "ui_watchVideo" : "ui_buy"));
}

void CostumeBuyPopup::SetColor(const SlotColor& set) {
  myColor = set;
  if (mySlotBgImage) mySlotBgImage->SetColor(set.outlineColor);
  if (mySlotInsideBgImage) mySlotInsideBgImage->SetColor(set.insideHaveColor);
  if (nameText) nameText->SetColor(set.insideHaveColor);
}

void CostumeBuyPopup::OnEnable() {
  // A request left over from an earlier showing must not count for the costume offered now.
  indexads = 0;
  // The offer on this object listens for videos exactly while the popup is shown.
  if (videoOffer) {
    videoOffer->onReward = [this](int) { VideoWatched(); };
    videoOffer->onClosedEarly = [this] { indexads = 0; };
  }
  if (panelTrans) {
    eng::Transform* t = panelTrans->transform();
    // A tween still running from a quick close and reopen would fight the new one over the scale.
    eng::Tweens::Kill(t);
    t->SetLocalScale({0.95f, 0.95f, 1});
    eng::Tweens::Scale(t, 1, kOpenTime).SetEase(eng::EEase::OutElastic);
  }
  PageHooks::OnlyScrollBlockOn();
  if (UI_DressingRoom* room = UI_DressingRoom::Instance()) room->CharacterMoveOn();
}

// Undoes the scroll block and the character move that OnEnable switched on, so the two must stay
// paired.
void CostumeBuyPopup::OnDisable() {
  PageHooks::OnlyScrollBlockOff();
  if (UI_DressingRoom* room = UI_DressingRoom::Instance()) room->CharacterMoveOff();
}

void CostumeBuyPopup::Buy() {
  CostumeSlot* slot = selectSlot.get();
  if (!slot) return;
  PlayerInfo* info = PlayerInfo::GetOrCreate();
  const CostumeEntry e = slot->Entry();
  // Called before BuyThis, so the "buy" event is logged ahead of the "wear" event that BuyThis
  // leads to.
  auto paid = [&](const char* how) {
    eng::StateDump::Event("costume", {{"slot", CostumeCategoryName(e.category)},
                                      {"key", e.keyName},
                                      {"action", "buy"},
                                      {"paid", how},
                                      {"price", price}});
  };
  switch (getType) {
    case EGetCostumeType::ADVERTISEMENT:
      // The flag is raised only when the offer accepts the request, and the popup stays open
      // because nothing is earned yet.
      if (videoOffer && videoOffer->Request(kCostumeVideo)) indexads = 1;
      return;
    case EGetCostumeType::GOLD:
      if (info->myData.coin < price) {
        PageHooks::CenterMessage(Translate("notEnoughMoney"));
        AudioManager::PlayButtonClick();
        return;
      }
      paid("coin");
      slot->BuyThis();
      info->AddCoin(-price, true, 0, 0.2f);
      break;
    case EGetCostumeType::DIAMOND:
      if (info->myData.crystal < price) {
        PageHooks::CenterMessage(Translate("notEnoughDiamond"));
        AudioManager::PlayButtonClick();
        return;
      }
      paid("diamond");
      slot->BuyThis();
      info->AddDiamond(-price, true, 0, 0.2f);
      break;
  }
  if (UI_DressingRoom* room = UI_DressingRoom::Instance()) room->CloseBuyPopup();
  AudioManager::GetOrCreate()->PlaySFX("ui_payment_cost");
}

void CostumeBuyPopup::VideoWatched() {
  if (indexads != 1) return;
  indexads = 0;
  CostumeSlot* slot = selectSlot.get();
  if (!slot) return;
  const CostumeEntry e = slot->Entry();
  // Counts this video; a true result means the costume's count is complete, and only then is
  // ownership recorded.
  const bool complete = CostumeSave::ShowAD(e.category, e.key);
  if (complete) CostumeSave::Buy(e.category, e.key);
  // Read after the count was raised, so the text and the event carry the new number.
  const int watched = slot->VideosWatched();
  if (priceText) priceText->SetText(VideosLeftText(price, watched));
  eng::StateDump::Event("costume", {{"slot", CostumeCategoryName(e.category)},
                                    {"key", e.keyName},
                                    {"action", complete ? "buy" : "video"},
                                    {"paid", "video"},
                                    {"watched", watched}});
  if (!complete) {
    // Brings the slot in the list behind the popup up to the same count.
    slot->Check();
    return;
  }
  if (UI_DressingRoom* room = UI_DressingRoom::Instance()) room->CloseBuyPopup();
  // The costume is owned by now, so this wears it; without the Buy above it would open the popup
  // again.
  slot->SelectThis();
}
