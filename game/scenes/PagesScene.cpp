/*
 * Builds the store and weapon pages into one holder and shows one of them at a time. Build makes
 * the screen from its layout, attaches a PagesHost that refreshes the balances and runs the
 * centred message, then wires the page buttons and the tutorial hooks. Messages arrive through
 * GameMessages and are translated before the host shows them. The tutorial's progress lives in the
 * save flags, which TutorialGaChaComplete moves on when a box is opened.
 */
#include "game/scenes/PagesScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/BigInteger.h"
#include "game/content/GameMessages.h"
#include "game/i18n/Translate.h"
#include "game/save/PlayerInfo.h"
#include "game/ui/ScreenBuilder.h"
#include "game/ui/ScreenLibrary.h"
#include "game/ui/lobby/InventoryPage.h"
#include "game/ui/lobby/LobbyHooks.h"
#include "game/ui/lobby/StorePage.h"
#include "game/ui/lobby/UI_Inventory.h"
#include "game/ui/lobby/UI_Store.h"
#include "game/ui/play/GetItemDirection.h"

namespace {

using EPart = LayoutNeed::EPart;
constexpr float kToastSeconds = 2.0f;  // real time a centred message stays

// The counters follow the shown balances; the centred message shows for a while.
class PagesHost : public eng::Behaviour {
 public:
  eng::Ref<eng::Text> coinText, diaText, toastText;
  eng::Ref<eng::GameObject> toast;
  float toastLeft = 0;
  eng::Event<const std::string&>::Token messageToken = 0;

  // The message event is not owned by this host, so the subscription has to be ended here by its
  // token.
  void OnDestroy() override { GameMessages::CenterMessage().Unsubscribe(messageToken); }

  // A message that arrives while another is showing replaces its text and restarts the full two
  // seconds; nothing is queued.
  void ShowToast(const std::string& text) {
    if (!toast || !toastText) return;
    SetTranslatedText(toastText.get(), text);
    toast->SetActive(true);
    toastLeft = kToastSeconds;
  }
  void Update() override {
    if (const PlayerInfo* p = PlayerInfo::Instance()) {
      if (coinText) coinText->SetText(BigInteger(p->SHOWCOIN()).ToStringN0());
      if (diaText) diaText->SetText(BigInteger(p->SHOWCRYSTAL()).ToStringN0());
    }
    // The first test stops the countdown once it has run out, so the toast is hidden once per
    // message. With 0.01 s left and a 0.016 s frame the value becomes -0.006, the toast hides, and
    // later frames skip the subtraction. Unscaled time keeps it running while game time is paused
    // or slowed.
    if (toastLeft > 0 && (toastLeft -= eng::Time::UnscaledDeltaTime()) <= 0 && toast) toast->SetActive(false);
  }
};

}  // namespace

// Lists each name that Build looks up, with the part it must have. A new lookup in Build needs its
// entry here too.
std::vector<LayoutNeed> PagesScene::Needs() {
  return {{"PageHolder", EPart::Any},     {"CoinIcon", EPart::Image}, {"CoinText", EPart::Text},
          {"DiaIcon", EPart::Image},      {"DiaText", EPart::Text},   {"PageWeapons", EPart::Button},
          {"PageStore", EPart::Button},   {"Toast", EPart::Image},    {"ToastText", EPart::Text},
          {"TutorialGoInven", EPart::Any}};
}

void PagesScene::TutorialGaChaComplete() {
  PlayerInfo* player = PlayerInfo::GetOrCreate();
  // Only the first box opened during this step moves the tutorial on; later ones return here
  // without touching the flags or saving.
  if (!player->myData.isShowSecondTutorialsGacha) return;
  player->myData.isShowSecondTutorialsGacha = false;
  player->myData.isShowSecondTutorialsGoInventory = true;
  player->SaveData();
}

void PagesScene::Build(bool storeFirst) {
  eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
  const BuiltScreen s = ScreenBuilder::Build(ScreenLibrary::Get(kLayout, Needs()));
  auto* host = s.root()->AddComponent<PagesHost>();
  host->coinText = s.Get<eng::Text>("CoinText");
  host->diaText = s.Get<eng::Text>("DiaText");
  host->toastText = s.Get<eng::Text>("ToastText");
  host->toast = s.Find("Toast");
  // The handler holds a Ref and tests it, not a raw pointer, because the event can outlast the
  // host.
  eng::Ref<PagesHost> hostRef = host;
  host->messageToken = GameMessages::CenterMessage().Subscribe([hostRef](const std::string& text) {
    if (hostRef) hostRef->ShowToast(Translate(text));
  });

  eng::RectTransform* holder = s.Rect("PageHolder");
  UI_Inventory* inventory = BuildInventoryPage(holder);
  UI_Store* store = BuildStorePage(holder);
  store->getItemDirectionManager->coinTarget = s.Rect("CoinIcon");
  store->getItemDirectionManager->diamondTarget = s.Rect("DiaIcon");
  // Both pages are built up front and only switched on and off, so changing page does not rebuild
  // either of them.
  eng::Ref<eng::GameObject> invPage = inventory->gameObject(), storePage = store->gameObject();
  invPage->SetActive(!storeFirst);
  storePage->SetActive(storeFirst);
  s.Get<eng::Button>("PageWeapons")->onClick.Subscribe([invPage, storePage] {
    // Needs both pages alive, so one is not hidden without the other taking its place.
    if (!invPage || !storePage) return;
    storePage->SetActive(false);
    invPage->SetActive(true);
  });
  s.Get<eng::Button>("PageStore")->onClick.Subscribe([invPage, storePage] {
    if (!invPage || !storePage) return;
    invPage->SetActive(false);
    storePage->SetActive(true);
  });

  LobbyHooks& hooks = LobbyHooks::Current();
  eng::Ref<eng::GameObject> goInven = s.Find("TutorialGoInven");
  hooks.boxOpened.Connect(host, [] { TutorialGaChaComplete(); });
  hooks.goInventoryStart.Connect(host, [goInven] {
    if (goInven) goInven->SetActive(true);
  });
  // A second handler on the weapons button: the earlier one switches the page, this one takes the
  // guidance away. It does no harm when the guidance was not showing.
  s.Get<eng::Button>("PageWeapons")->onClick.Subscribe([goInven] {
    if (goInven) goInven->SetActive(false);
  });
}
