/*
 * Fills and shows the store's purchase confirmation. SetPopup writes the item's look and price and
 * swaps in its action, Show activates the object, and DoIt runs that action. The side effects hang
 * on activation rather than on Show or Close: OnEnable hides the objects in disableObjs and blocks
 * page scrolling, and OnDisable undoes both, so the lobby is restored whichever method hides the
 * popup.
 */
#include "game/ui/lobby/StorePopup.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/i18n/Translate.h"
#include "game/ui/lobby/LobbyHooks.h"
#include "game/ui/lobby/LobbyUi.h"

void StorePopup::SetPopup(const StoreInfo& data, std::function<void()> action) {
  SetIcon(data.iconSprite);
  SetNameText(data.nameText);
  SetContentText(data.contentText);
  SetPriceText(data.priceText);
  SetAction(std::move(action));
  // isInapp wins over isDiamond, and a record with neither flag is priced in coins.
  if (data.isInapp)
    SetInapp();
  else if (data.isDiamond)
    SetDiamond();
  else
    SetCoin();
}

void StorePopup::SetIcon(std::string_view sprite) { LobbyUi::SetSprite(icon.get(), sprite); }
void StorePopup::SetNameText(std::string_view key) { LobbyUi::SetText(nameText.get(), Translate(key)); }
void StorePopup::SetContentText(std::string_view key) { LobbyUi::SetText(contentText.get(), Translate(key)); }
void StorePopup::SetPriceText(std::string text) { LobbyUi::SetText(priceText.get(), std::move(text)); }

void StorePopup::SetAction(std::function<void()> action) {
  // Clearing first keeps the previous item's action from running along with the new one; an empty
  // action leaves the button with nothing to run.
  doEvent.Clear();
  if (action) doEvent.Subscribe(std::move(action));
}

namespace {
void PlacePrice(eng::Text* price, float x) {
  if (price) eng::RectTransform::Of(price->gameObject())->SetAnchoredPosition({x, 0});
}
}  // namespace

void StorePopup::SetInapp() {
  // Without a currency icon the price goes back to x 0; SetDiamond and SetCoin shift it by
  // kPriceOffsetX to make room for theirs.
  LobbyUi::SetActive(currencyIcon ? currencyIcon->gameObject() : nullptr, false);
  PlacePrice(priceText.get(), 0);
}

void StorePopup::SetDiamond() {
  LobbyUi::SetActive(currencyIcon ? currencyIcon->gameObject() : nullptr, true);
  LobbyUi::SetSprite(currencyIcon.get(), "icon/diamond");
  PlacePrice(priceText.get(), kPriceOffsetX);
}

void StorePopup::SetCoin() {
  LobbyUi::SetActive(currencyIcon ? currencyIcon->gameObject() : nullptr, true);
  LobbyUi::SetSprite(currencyIcon.get(), "icon/coin");
  PlacePrice(priceText.get(), kPriceOffsetX);
}

void StorePopup::ParticleStarOn() { LobbyUi::SetActive(particleStar.get(), true); }
void StorePopup::ParticleBgPurpleOn() { LobbyUi::SetActive(particleBgPurple.get(), true); }

void StorePopup::DoIt() {
  // The action runs while the popup is still active; hiding it afterwards triggers OnDisable,
  // which lifts the scroll block.
  doEvent.Raise();
  gameObject()->SetActive(false);
}

void StorePopup::Close() {
  LobbyUi::Sfx("ui_popup_close");
  gameObject()->SetActive(false);
}

void StorePopup::Show() { gameObject()->SetActive(true); }

void StorePopup::Awake() {
  LobbyUi::SetActive(particleStar.get(), false);
  LobbyUi::SetActive(particleBgPurple.get(), false);
}

void StorePopup::OnEnable() {
  if (panel) {
    panel->transform()->SetLocalScale({0.95f, 0.95f, 1});
    eng::Tweens::Scale(panel->transform(), 1.f, 0.2f).SetEase(eng::EEase::OutElastic);
  }
  LobbyUi::Sfx("ui_card_select");
  for (auto& o : disableObjs)
    if (o) o->SetActive(false);
  LobbyHooks::Current().scrollBlock.Emit(true);
}

void StorePopup::OnDisable() {
  for (auto& o : disableObjs)
    if (o) o->SetActive(true);
  LobbyUi::SetActive(particleStar.get(), false);
  LobbyUi::SetActive(particleBgPurple.get(), false);
  LobbyHooks::Current().scrollBlock.Emit(false);
}
