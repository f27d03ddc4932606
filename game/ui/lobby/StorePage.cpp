/*
 * Assembles the store page from its layouts and connects it to UI_Store, which carries out the
 * purchases, reveals and tab changes. A table of cards drives the required nodes, the tap handlers
 * and the price labels, so a card is described once. The purchase popup and the box reveal are
 * built beneath the page's root and handed to UI_Store. The page is built between
 * BeginConstruction and EndConstruction, so its components wake only after their references are
 * set. Reveal slots are built later, on demand, by BuildRevealSlot.
 */
#include "game/ui/lobby/StorePage.h"

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/DataManager.h"
#include "game/services/ProductCatalog.h"
#include "game/services/RewardedVideoOffer.h"
#include "game/ui/ScreenBuilder.h"
#include "game/ui/ScreenLibrary.h"
#include "game/ui/lobby/GachaSystem.h"
#include "game/ui/lobby/GetItemSlot.h"
#include "game/ui/lobby/LobbyHooks.h"
#include "game/ui/lobby/LobbyUi.h"
#include "game/ui/lobby/ShowAdsDiamondCoolTimeText.h"
#include "game/ui/lobby/StorePopup.h"
#include "game/ui/lobby/UI_Store.h"
#include "game/ui/play/GetItemDirection.h"

namespace {

using LobbyUi::OnClick;

using EPart = LayoutNeed::EPart;
using Op = void (UI_Store::*)();

// Each card of the page: its node, the operation its tap runs, and where its price comes from (a
// store item's record, an in-app product's listing, or nothing).
struct Card {
  const char* node;
  Op op;
  const char* storeItem;  // content/store.json id, or null
  // No row sets both sources; if one did, the product's price would be written last and replace
  // the store item's.
  const char* product;    // in-app product name, or null
};
// The node name, the operation and the id are independent strings and pointers, so renaming one
// does not change the others; ids are looked up exactly as spelled, "sliverBox" included. A new
// row also needs its button in the layout, because Needs takes the names from here.
const Card kCards[] = {
    {"WoodBox", &UI_Store::WoodBox, "woodBox", nullptr},
    {"Wood10Box", &UI_Store::Wood10Box, "wood10Box", nullptr},
    {"SilverBox", &UI_Store::SilverBox, "sliverBox", nullptr},
    {"Silver10Box", &UI_Store::Silver10Box, "sliver10Box", nullptr},
    {"GoldBox", &UI_Store::GoldBox, "goldBox", nullptr},
    {"Gold10Box", &UI_Store::Gold10Box, "gold10Box", nullptr},
    {"FreeDia", &UI_Store::ShowADSDiamond, nullptr, nullptr},
    {"FreeGoldBox", &UI_Store::ShowADSGoldBox, nullptr, nullptr},
    {"FreeExpenGoldBox", &UI_Store::ShowADSExpensiveGoldBox, nullptr, nullptr},
    {"GoldSmall", &UI_Store::GoldSmall, "goldSmall", nullptr},
    {"GoldMiddle", &UI_Store::GoldMiddle, "goldMiddle", nullptr},
    {"GoldLarge", &UI_Store::GoldLarge, "goldLarge", nullptr},
    {"DiamondSmall", &UI_Store::BuyDiamondSmall, nullptr, "stormfang_diamond_small"},
    {"DiamondMiddle", &UI_Store::BuyDiamondMiddle, nullptr, "stormfang_diamond_middle"},
    {"DiamondLarge", &UI_Store::BuyDiamondLarge, nullptr, "stormfang_diamond_large"},
    {"Diamond2800", &UI_Store::BuyDiamondLarge2, nullptr, "stormfang_diamond_2800"},
    {"Diamond6000", &UI_Store::BuyDiamondLarge3, nullptr, "stormfang_diamond_6000"},
    {"PackStarter", &UI_Store::BuyStarterPack, nullptr, "stormfang_pack_starter"},
    {"PackKnight", &UI_Store::BuyKnightPack, nullptr, "stormfang_pack_knight"},
    {"PackNoble", &UI_Store::BuyNoblePack, nullptr, "stormfang_pack_noble"},
    {"PackSuperNoble", &UI_Store::BuySuperNoblePack, nullptr, "stormfang_pack_supernoble"},
    {"NoAds", &UI_Store::BuyNoADS, nullptr, "stormfang_noads"},
    {"CoinDouble", &UI_Store::BuyCoinDouble, nullptr, "stormfang_coinx2"},
    {"Restore", &UI_Store::Restore, nullptr, nullptr},
};
// Tabs and panels are paired by position: index 1 joins TabCoins with PanelCoins, and the same
// index is passed to ShowTab.
const char* const kTabs[] = {"TabBoxes", "TabCoins", "TabPacks"};
const char* const kPanels[] = {"PanelBoxes", "PanelCoins", "PanelPacks"};

// Turns a member function into a click handler. The Ref is copied into the closure and tested on
// each call, so a tap does nothing once the store is gone.
std::function<void()> Call(const eng::Ref<UI_Store>& store, Op op) {
  return [store, op] {
    // The inner parentheses are required: a call binds tighter than ->*, and the operator needs
    // the raw pointer from get().
    if (store) (store.get()->*op)();
  };
}

// Passed to GachaSystem as its slotSrc, so the reveal can make slots without knowing their layout.
// The caller chooses the parent and gets a slot that is already bound.
GetItemSlot* BuildRevealSlot(eng::RectTransform* parent) {
  eng::Engine::Get().BeginConstruction();  // the slot wakes (and plays its arrival) once bound
  const BuiltScreen s =
      ScreenBuilder::Build(ScreenLibrary::Get(StorePage::kSlotLayout, StorePage::SlotNeeds()), parent);
  auto* slot = s.root()->AddComponent<GetItemSlot>();
  // The frame image is on the slot's root itself, whereas the other parts are fetched by name.
  slot->slotBG = s.root()->GetComponent<eng::Image>();
  slot->weaponImage = s.Get<eng::Image>("ItemWeapon");
  slot->flashImage = s.Get<eng::Image>("ItemFlash");
  slot->objectName = s.Get<eng::Text>("ItemName");
  slot->objectNameToo = s.Get<eng::Text>("ItemNameToo");
  slot->tierText = s.Get<eng::Text>("ItemTier");
  // Has to be reached for every BeginConstruction above, so an early return added between them
  // must end the construction too.
  eng::Engine::Get().EndConstruction();
  return slot;
}

// The free reward's cool-down display, with its end bringing the button back.
void CoolDown(const BuiltScreen& s, const char* prefix, ERewardVideo type, const eng::Ref<UI_Store>& store,
              Op buttonOn) {
  // Names are formed from the prefix: "FreeDia" gives FreeDiaCoolText, FreeDiaReady and
  // FreeDiaCool. The text node is used without a null check, so it relies on being listed in
  // Needs.
  auto* cool = s.Find(std::string(prefix) + "CoolText")->AddComponent<ShowAdsDiamondCoolTimeText>();
  cool->rewardType = type;
  cool->myText = s.Get<eng::Text>(std::string(prefix) + "CoolText");
  eng::Ref<eng::GameObject> ready = s.Find(std::string(prefix) + "Ready");
  eng::Ref<eng::GameObject> coolObj = s.Find(std::string(prefix) + "Cool");
  // The event can arrive on many frames in a row while the time reads "00:00". The handler
  // therefore sets states instead of toggling them, and buttonOn has to bear being repeated as
  // well.
  cool->overEvent.Subscribe([store, buttonOn, ready, coolObj] {
    if (!store) return;
    (store.get()->*buttonOn)();
    if (ready) ready->SetActive(true);
    if (coolObj) coolObj->SetActive(false);
  });
}

}  // namespace

// Gathers the fixed nodes, then those derived from the tables. The cards' "Price" texts are not
// listed; BuildStorePage skips a price label it cannot find.
std::vector<LayoutNeed> StorePage::Needs() {
  std::vector<LayoutNeed> needs = {
      {"GetItemDirection", EPart::Any}, {"TutorialGaCha", EPart::Any}, {"TutorialBox", EPart::Button}};
  for (const Card& c : kCards) needs.push_back({c.node, EPart::Button});
  for (const char* t : kTabs) needs.push_back({t, EPart::Button});
  for (const char* p : kPanels) needs.push_back({p, EPart::Any});
  // These prefixes must match the ones given to CoolDown, which looks up the same three suffixes.
  for (const char* f : {"FreeDia", "FreeGoldBox", "FreeExpenGoldBox"}) {
    needs.push_back({std::string(f) + "Ready", EPart::Any});
    needs.push_back({std::string(f) + "Cool", EPart::Any});
    needs.push_back({std::string(f) + "CoolText", EPart::Text});
  }
  // The one-time purchases; the suffixes are the ones the oneTime helper in BuildStorePage looks
  // up.
  for (const char* o : {"PackStarter", "PackKnight", "PackNoble", "PackSuperNoble", "NoAds", "CoinDouble"}) {
    needs.push_back({std::string(o) + "Pill", EPart::Any});
    needs.push_back({std::string(o) + "Soldout", EPart::Any});
  }
  return needs;
}

// Nodes of the purchase popup, which is a layout of its own and is looked up through its own
// BuiltScreen.
std::vector<LayoutNeed> StorePage::PopupNeeds() {
  return {{"StorePanel", EPart::Image},    {"StoreIcon", EPart::Image},   {"StoreCurrency", EPart::Image},
          {"StoreName", EPart::Text},      {"StoreContent", EPart::Text}, {"StorePrice", EPart::Text},
          {"StoreDoIt", EPart::Button},    {"StoreClose", EPart::Button}, {"ParticleStar", EPart::Any},
          {"ParticleBgPurple", EPart::Any}};
}

// Nodes of the box reveal. GachaTap is the button that advances it, separate from the GachaTapText
// hint.
std::vector<LayoutNeed> StorePage::GachaNeeds() {
  return {{"GachaBlack", EPart::Image}, {"GachaSystem", EPart::Any}, {"GachaBox", EPart::Image},
          {"GachaContent", EPart::Any}, {"GachaCount", EPart::Text}, {"GachaTapText", EPart::Any},
          {"GachaStrip", EPart::Any},   {"GachaTap", EPart::Button}};
}

// Nodes of a single reveal slot, requested each time BuildRevealSlot runs.
std::vector<LayoutNeed> StorePage::SlotNeeds() {
  return {{"GetItemSlot", EPart::Image}, {"ItemWeapon", EPart::Image}, {"ItemFlash", EPart::Image},
          {"ItemName", EPart::Text},     {"ItemNameToo", EPart::Text}, {"ItemTier", EPart::Text}};
}

UI_Store* BuildStorePage(eng::RectTransform* parent) {
  eng::Engine& engine = eng::Engine::Get();
  // Holds back waking until EndConstruction at the bottom; without it, UI_Store would wake with
  // its references still empty.
  engine.BeginConstruction();
  const BuiltScreen s = ScreenBuilder::Build(ScreenLibrary::Get(StorePage::kLayout, StorePage::Needs()), parent);
  // The popup and the reveal are parented to the page's root, so they belong to the page and go
  // with it.
  eng::RectTransform* pageRect = eng::RectTransform::Of(s.root());
  const BuiltScreen p =
      ScreenBuilder::Build(ScreenLibrary::Get(StorePage::kPopupLayout, StorePage::PopupNeeds()), pageRect);
  const BuiltScreen g =
      ScreenBuilder::Build(ScreenLibrary::Get(StorePage::kGachaLayout, StorePage::GachaNeeds()), pageRect);

  auto* store = s.root()->AddComponent<UI_Store>();
  // Taken early because the handlers below capture it, long before the store's fields are
  // complete.
  eng::Ref<UI_Store> ref = store;
  store->adOffer = s.root()->AddComponent<RewardedVideoOffer>();

  auto* popup = p.root()->AddComponent<StorePopup>();
  popup->panel = p.Rect("StorePanel");
  popup->icon = p.Get<eng::Image>("StoreIcon");
  popup->currencyIcon = p.Get<eng::Image>("StoreCurrency");
  popup->nameText = p.Get<eng::Text>("StoreName");
  popup->contentText = p.Get<eng::Text>("StoreContent");
  popup->priceText = p.Get<eng::Text>("StorePrice");
  popup->particleStar = p.Find("ParticleStar");
  popup->particleBgPurple = p.Find("ParticleBgPurple");
  eng::Ref<StorePopup> popupRef = popup;
  OnClick(p, "StoreDoIt", [popupRef] {
    if (popupRef) popupRef->DoIt();
  });
  OnClick(p, "StoreClose", [popupRef] {
    if (popupRef) popupRef->Close();
  });
  // The popup starts hidden; UI_Store keeps a reference to it for when an item is chosen.
  p.root()->SetActive(false);
  store->storePopup = popup;

  auto* gacha = g.Find("GachaSystem")->AddComponent<GachaSystem>();
  gacha->content = g.Rect("GachaContent");
  gacha->strip = g.Rect("GachaStrip");
  gacha->boxImage = g.Get<eng::Image>("GachaBox");
  gacha->tapText = g.Find("GachaTapText");
  gacha->countText = g.Get<eng::Text>("GachaCount");
  gacha->slotSrc = BuildRevealSlot;
  // A tap during the reveal goes to UI_Store::ShowNext, not straight to GachaSystem, so the store
  // decides what comes next.
  OnClick(g, "GachaTap", Call(ref, &UI_Store::ShowNext));
  store->gachaSystem = gacha;
  store->gachaDirectionObj = g.root();
  store->blackImage = g.Get<eng::Image>("GachaBlack");

  auto* burst = s.Find("GetItemDirection")->AddComponent<GetItemDirection>();
  burst->UsePlainIcons();
  // The burst knows nothing of the lobby and gets two callbacks for it. Current() is called when
  // they run, not now, so the signal goes to the hooks in force at that moment.
  burst->lobbyTouchBlockOn = [] { LobbyHooks::Current().touchBlock.Emit(true); };
  burst->lobbyTouchBlockOff = [] { LobbyHooks::Current().touchBlock.Emit(false); };
  store->getItemDirectionManager = burst;

  const DataManager* dm = DataManager::Instance();
  for (const Card& c : kCards) {
    OnClick(s, c.node, Call(ref, c.op));
    // Free rewards and Restore have neither source, so they get a handler but no price.
    if (!c.storeItem && !c.product) continue;
    eng::Text* price = s.Get<eng::Text>(std::string(c.node) + "Price");
    if (!price) continue;
    // Without a DataManager, or for a product the catalogue does not know, the text from the
    // layout stays.
    if (c.storeItem && dm) LobbyUi::SetText(price, dm->GetStoreInfo(c.storeItem).priceText);
    if (c.product)
      if (const ProductInfo* info = ProductCatalog::Find(c.product))
        LobbyUi::SetText(price, std::string(info->listPrice));
  }
  // Collects the three parts of a one-time purchase by name: "NoAds" gives NoAdsPill, NoAdsSoldout
  // and the button NoAds. It captures the screen by reference, so it may only be used within this
  // function.
  const auto oneTime = [&](const char* node) {
    return UI_Store::OneTime{s.Find(std::string(node) + "Pill"), s.Find(std::string(node) + "Soldout"),
                             s.Get<eng::Button>(node)};
  };
  store->packStarter = oneTime("PackStarter");
  store->packKnight = oneTime("PackKnight");
  store->packNoble = oneTime("PackNoble");
  store->packSuperNoble = oneTime("PackSuperNoble");
  store->noAds = oneTime("NoAds");
  store->coinDouble = oneTime("CoinDouble");

  store->freeDiaBtn = s.Get<eng::Button>("FreeDia");
  store->freeGoldBtn = s.Get<eng::Button>("FreeGoldBox");
  store->freeExpenGoldBtn = s.Get<eng::Button>("FreeExpenGoldBox");
  // These Ready and Cool objects are the same nodes that CoolDown's handler switches, so UI_Store
  // and the handler share their visibility.
  store->freeDiaBtnObj = s.Find("FreeDiaReady");
  store->freeGoldBoxBtnObj = s.Find("FreeGoldBoxReady");
  store->freeExpenGoldBoxBtnObj = s.Find("FreeExpenGoldBoxReady");
  store->freeDiaCoolObj = s.Find("FreeDiaCool");
  store->freeGoldBoxCoolObj = s.Find("FreeGoldBoxCool");
  store->freeExpenGoldBoxCoolObj = s.Find("FreeExpenGoldBoxCool");
  // Each call pairs a reward type with the store operation that enables its button; a mismatch
  // would let one reward's timer bring back another's button.
  CoolDown(s, "FreeDia", ERewardVideo::FREE_DIAMOND, ref, &UI_Store::DiaAdButtonOn);
  CoolDown(s, "FreeGoldBox", ERewardVideo::FREE_GOLDBOX, ref, &UI_Store::GoldBoxAdButtonOn);
  CoolDown(s, "FreeExpenGoldBox", ERewardVideo::FREE_EXPENSIVEGOLDBOX, ref, &UI_Store::ExpenGoldBoxAdButtonOn);

  store->tutorial2GaCha = s.Find("TutorialGaCha");
  OnClick(s, "TutorialBox", Call(ref, &UI_Store::WoodBoxTutorial));
  // The bound of 3 must match kTabs, kPanels and the store's two arrays.
  for (int i = 0; i < 3; ++i) {
    store->tabPanels[static_cast<std::size_t>(i)] = s.Find(kPanels[i]);
    store->tabImages[static_cast<std::size_t>(i)] = s.Get<eng::Image>(kTabs[i]);
    // The index is captured by value, since the loop variable is gone by the time a tab is
    // pressed.
    OnClick(s, kTabs[i], [ref, i] {
      if (!ref) return;
      LobbyUi::Sfx("ui_click");
      ref->ShowTab(i);
    });
  }
  // The components wake from here on, so further wiring belongs above this line.
  engine.EndConstruction();
  return store;
}
