/*
 * Runs the confirmation as a small state machine: hidden, asking, then waiting. Show stores the
 * caller's callback and opens the asking state, Cancel ends it at once, and Buy starts a countdown
 * that Update runs down. Both ways out meet in Finish, which hides the dialog and hands over the
 * answer. The same object is reused for each purchase, so Show resets whatever the last one left
 * behind.
 */
#include "game/services/LocalPurchaseDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/i18n/Translate.h"
#include "game/ui/ScreenBuilder.h"
#include "game/ui/ScreenLibrary.h"

std::vector<LayoutNeed> LocalPurchaseDialog::Needs() {
  using EPart = LayoutNeed::EPart;
  return {{"PurchaseProduct", EPart::Text},
          {"PurchasePrice", EPart::Text},
          {"PurchaseBuy", EPart::Button},
          {"PurchaseCancel", EPart::Button},
          {"PurchaseWaiting", EPart::Text}};
}

LocalPurchaseDialog* LocalPurchaseDialog::CreateService() {
  const BuiltScreen screen = ScreenBuilder::Build(ScreenLibrary::Get(kLayout, Needs()));
  eng::GameObject* root = screen.root();
  // A scene without an event system of its own still gets the buttons.
  if (!eng::EventSystem::current()) root->AddComponent<eng::EventSystem>();
  auto* dialog = root->AddComponent<LocalPurchaseDialog>();
  dialog->productText = screen.Get<eng::Text>("PurchaseProduct");
  dialog->priceText = screen.Get<eng::Text>("PurchasePrice");
  dialog->buyButton = screen.Find("PurchaseBuy");
  dialog->cancelButton = screen.Find("PurchaseCancel");
  dialog->waitingText = screen.Find("PurchaseWaiting");
  // The named lookups here must match the names listed in Needs, which is what the layout is
  // loaded against.
  screen.Get<eng::Button>("PurchaseBuy")->onClick.Subscribe([dialog] { dialog->Buy(); });
  screen.Get<eng::Button>("PurchaseCancel")->onClick.Subscribe([dialog] { dialog->Cancel(); });
  root->SetActive(false);
  return dialog;
}

void LocalPurchaseDialog::Show(const std::string& title, const std::string& listPrice,
                               std::function<void(bool)> onClosed) {
  onClosed_ = std::move(onClosed);
  waiting_ = false;
  SetTranslatedText(productText.get(), title);
  SetTranslatedText(priceText.get(), TranslateFormat("iap_priceNotCharged", listPrice));
  buyButton->SetActive(true);
  cancelButton->SetActive(true);
  waitingText->SetActive(false);
  gameObject()->SetActive(true);
  AudioManager::GetOrCreate()->PlaySFX("ui_card_select");
}

bool LocalPurchaseDialog::IsShowing() const { return gameObject()->activeSelf(); }

void LocalPurchaseDialog::Buy() {
  // Buy and Cancel are public, so the state is checked here as well as by hiding the buttons. Once
  // waiting, a second BUY cannot restart the countdown and CANCEL cannot undo the purchase.
  if (!IsShowing() || waiting_) return;
  AudioManager::PlayButtonClick();
  waiting_ = true;
  left_ = answerSeconds;
  buyButton->SetActive(false);
  cancelButton->SetActive(false);
  waitingText->SetActive(true);
}

void LocalPurchaseDialog::Cancel() {
  if (!IsShowing() || waiting_) return;
  AudioManager::GetOrCreate()->PlaySFX("ui_popup_close");
  Finish(false);
}

void LocalPurchaseDialog::Update() {
  if (!waiting_) return;
  left_ -= eng::Time::UnscaledDeltaTime();
  if (left_ <= 0) Finish(true);
}

void LocalPurchaseDialog::Finish(bool bought) {
  waiting_ = false;
  gameObject()->SetActive(false);
  // The callback leaves the member before it runs, so it may call Show again: clearing afterwards
  // would erase the new callback. The explicit null is needed because a moved-from std::function
  // has no guaranteed state.
  if (auto done = std::move(onClosed_)) {
    onClosed_ = nullptr;
    done(bought);
  }
}
