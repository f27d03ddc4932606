/*
 * Builds the lobby's canvas from layouts and wires its buttons to the behaviours that answer them.
 * UIMainManager is the hub: the helpers fill its references from named nodes, and its page lists
 * are filled in the order of the strip. The stage popup is built before the pages because the home
 * page's tutorial guide starts a run through it, and ConnectPages follows the pages because it
 * needs the finished store. Later the pages reach the manager through LobbyHooks and PageHooks,
 * not through pointers of their own.
 */
#include "game/ui/lobby/LobbyScreen.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Blink.h"
#include "engine/fx/Cloud.h"
#include "engine/fx/MyAnimationCurve.h"
#include "engine/fx/RotateZ.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/fx/BackbroundBG.h"
#include "game/ui/ScreenBuilder.h"
#include "game/ui/ScreenLibrary.h"
#include "game/ui/lobby/CenterToast.h"
#include "game/ui/lobby/DressingRoomPage.h"
#include "game/ui/lobby/GameStartPopup.h"
#include "game/ui/lobby/InventoryPage.h"
#include "game/ui/lobby/LobbyHero.h"
#include "game/ui/lobby/LobbyHooks.h"
#include "game/ui/lobby/LogoHidden.h"
#include "game/ui/lobby/MainTopInfoUI.h"
#include "game/ui/lobby/PageHooks.h"
#include "game/ui/lobby/PetPage.h"
#include "game/ui/lobby/PrivacyPolicy.h"
#include "game/ui/lobby/RateUsPopup.h"
#include "game/ui/lobby/RedirectToSettings.h"
#include "game/ui/lobby/SettingPopup.h"
#include "game/ui/lobby/StorePage.h"
#include "game/ui/lobby/UIMainManager.h"
#include "game/ui/lobby/UI_Inventory.h"
#include "game/ui/lobby/UI_Store.h"
#include "game/ui/play/GetItemDirection.h"

namespace {

using EPart = LayoutNeed::EPart;

constexpr std::string_view kFrame = "ui/lobby.json";
// Indexed by page number, so the order is that of the strip and must agree with UIMainManager's
// page constants; index 0 is the weapon page.
constexpr std::string_view kPages[UIMainManager::kPageCount] = {
    "ui/lobby_weapon.json", "ui/lobby_costume.json", "ui/lobby_home.json", "ui/lobby_pet.json", "ui/lobby_shop.json"};
constexpr std::string_view kStagePopup = "ui/stage_popup.json";
constexpr std::string_view kSettingPopup = "ui/setting_popup.json";
constexpr std::string_view kRateUsPopup = "ui/rateus_popup.json";
constexpr std::string_view kWeaponLimitPopup = "ui/weapon_limit_popup.json";
constexpr std::string_view kMessage = "ui/message.json";
// Same order as the `slots` array in BuildBackground, which pairs the two by index.
constexpr const char* kBackdrops[] = {"ForestBG", "AquaBG", "SkyBG", "DesertBG", "SteamBG", "HellBG"};
// Counts stages 0 to 5. Stage 0 has a single button; stages 1 to 5 have an "On" and an "Off" node
// each.
constexpr int kStages = 6;
// 2208 / 16 = 138, so something one world unit wide covers 138 canvas units.
constexpr float kWorldUnit = 2208.f / 16.f;  // canvas units per unit of the world view
constexpr float kCloudSpeeds[] = {0.25f, 0.4f, 0.32f};

// Makes the name of a numbered node: N("Page", 2) is "Page2".
std::string N(const char* stem, int i) { return stem + std::to_string(i); }

std::vector<LayoutNeed> FrameNeeds() {
  std::vector<LayoutNeed> needs = {{"Background", EPart::Any},         {"CloudLayer", EPart::Any},
                                   {"TouchArea", EPart::Image},        {"Strip", EPart::Any},
                                   {"CoinText", EPart::Text},          {"DiamondText", EPart::Text},
                                   {"SettingsButton", EPart::Button},  {"Title", EPart::Text},
                                   {"Tutorial2GoShop", EPart::Button}, {"Tutorial2GoInven", EPart::Button},

                                   {"Tutorial2Upgrade", EPart::Any},   {"Tutorial2UpgradeButton", EPart::Button},
                                   {"HowToGet", EPart::Any},           {"TouchBlock", EPart::Image}};
  for (const char* bg : kBackdrops) needs.push_back({bg, EPart::Image});
  // Each page adds four nodes to the frame: for page 0 its place in the strip, Page0, then
  // PageButton0 and the two looks PageOn0 and PageOff0.
  for (int i = 0; i < UIMainManager::kPageCount; ++i) {
    needs.push_back({N("Page", i), EPart::Any});
    needs.push_back({N("PageButton", i), EPart::Button});
    needs.push_back({N("PageOn", i), EPart::Any});
    needs.push_back({N("PageOff", i), EPart::Any});
  }
  return needs;
}

// Asked of the home page's layout alone. The other pages' layouts are requested with an empty
// list, as their working parts come from builders of their own.
std::vector<LayoutNeed> HomeNeeds() {
  return {{"Logo", EPart::Image},           {"HiddenButton", EPart::Group},    {"HiddenButtonText", EPart::Text},
          {"HeroSpot", EPart::Any},         {"StartButton", EPart::Button},    {"TutorialGuide", EPart::Button},
          {"YoutubeButton", EPart::Button}, {"FacebookButton", EPart::Button}, {"MoreGamesButton", EPart::Button},
          {"Sunburst", EPart::Image}};
}

std::vector<LayoutNeed> StageNeeds() {
  std::vector<LayoutNeed> needs = {{"StagePopup", EPart::Group},
                                   {"StagePopupPanel", EPart::Any},
                                   {"Stage0", EPart::Button},
                                   {"StageTutorial", EPart::Button},
                                   {"StageClose", EPart::Button}};
  // For k = 3 this asks for Stage3On, which takes clicks, and Stage3Off, which is only shown.
  // Stage 0 and the tutorial have no locked look and so just one button each.
  for (int k = 1; k < kStages; ++k) {
    needs.push_back({N("Stage", k) + "On", EPart::Button});
    needs.push_back({N("Stage", k) + "Off", EPart::Any});
  }
  return needs;
}

std::vector<LayoutNeed> SettingNeeds() {
  std::vector<LayoutNeed> needs = {
      {"SettingPopup", EPart::Group}, {"SettingPopupPanel", EPart::Any}, {"CreditPanel", EPart::Any}};
  for (const char* b : {"SoundOnButton", "SoundOffButton", "MusicOnButton", "MusicOffButton", "FlashesFull",
                        "FlashesReduced", "LeaderboardButton", "AchievementButton", "CreditButton", "PrivacyButton",
                        "AdSettingsButton", "SettingClose", "CreditClose"})
    needs.push_back({b, EPart::Button});
  return needs;
}

// Does nothing when the node has no button. The handlers passed in hold plain pointers to
// behaviours on the lobby's canvas; that works because the buttons sit under the same canvas and
// go when it goes.
void Bind(const BuiltScreen& screen, std::string_view node, std::function<void()> fn) {
  if (auto* b = screen.Get<eng::Button>(node)) b->onClick.Subscribe(std::move(fn));
}

void BuildBackground(const BuiltScreen& frame) {
  auto* bg = frame.Find("Background")->AddComponent<BackbroundBG>();
  // Pointers to the fields themselves, so that the loop can assign them by index.
  eng::Ref<eng::GameObject>* slots[] = {&bg->forestBGObj, &bg->aquaBGObj,  &bg->skyBGObj,
                                        &bg->desertBGObj, &bg->steamBGObj, &bg->hellBGObj};
  for (int i = 0; i < 6; ++i) *slots[i] = frame.Find(kBackdrops[i]);
  eng::GameObject* layer = frame.Find("CloudLayer");
  // The scale lets the clouds be placed in world units: one at x = 2 stands 276 canvas units from
  // the layer's origin.
  layer->transform()->SetLocalScale({kWorldUnit, kWorldUnit, 1});
  auto* cloud = layer->AddComponent<eng::Cloud>();
  // The list's size before the push is the new cloud's index, so the speeds are dealt out in turn
  // and the fourth cloud gets 0.25 again.
  for (eng::Transform* c : layer->transform()->children())
    cloud->clouds.push_back({kCloudSpeeds[cloud->clouds.size() % 3], c});
}

// Also hands the popup's object to the manager. The behaviour is returned because the home page's
// tutorial guide starts its run through it.
GameStartPopup* BuildStagePopup(UIMainManager* ui, eng::RectTransform* canvas) {
  const BuiltScreen s = ScreenBuilder::Build(ScreenLibrary::Get(kStagePopup, StageNeeds()), canvas);
  auto* popup = s.root()->AddComponent<GameStartPopup>();
  popup->gameStartPopupTrans = s.Rect("StagePopupPanel");
  popup->canvasGroup = s.Get<eng::CanvasGroup>("StagePopup");
  // The lists begin with stage 1, so stage k sits at index k - 1 in both. An "On" and its "Off"
  // must be added in the same turn, or the pairs no longer match.
  for (int k = 1; k < kStages; ++k) {
    popup->activeBtnObjs.emplace_back(s.Find(N("Stage", k) + "On"));
    popup->inActiveBtnObjs.emplace_back(s.Find(N("Stage", k) + "Off"));
    Bind(s, N("Stage", k) + "On", [popup, k] { popup->SetStage(k); });
  }
  Bind(s, "Stage0", [popup] { popup->SetStage(0); });
  Bind(s, "StageTutorial", [popup] { popup->SetStage(-1); });
  Bind(s, "StageClose", [popup] { popup->Close(); });
  ui->gameStartPopupObj = s.root();
  return popup;
}

// Three behaviours share the popup's root: the popup itself, the privacy policy and the ad
// settings. Sound and music are answered by the manager instead, which therefore also receives
// their four button objects.
void BuildSettingPopup(UIMainManager* ui, eng::RectTransform* canvas) {
  const BuiltScreen s = ScreenBuilder::Build(ScreenLibrary::Get(kSettingPopup, SettingNeeds()), canvas);
  auto* popup = s.root()->AddComponent<SettingPopup>();
  popup->panelRectTransform = s.Rect("SettingPopupPanel");
  popup->canvasGroup = s.Get<eng::CanvasGroup>("SettingPopup");
  popup->creditObj = s.Find("CreditPanel");
  popup->flashesReducedObj = s.Find("FlashesReduced");
  popup->flashesFullObj = s.Find("FlashesFull");
  auto* policy = s.root()->AddComponent<PrivacyPolicy>();
  auto* adSettings = s.root()->AddComponent<RedirectToSettings>();
  ui->soundOn = s.Find("SoundOnButton");
  ui->soundOff = s.Find("SoundOffButton");
  ui->musicOn = s.Find("MusicOnButton");
  ui->musicOff = s.Find("MusicOffButton");
  Bind(s, "SoundOnButton", [ui] { ui->SoundOn(); });
  Bind(s, "SoundOffButton", [ui] { ui->SoundOff(); });
  Bind(s, "MusicOnButton", [ui] { ui->MusicOn(); });
  Bind(s, "MusicOffButton", [ui] { ui->MusicOff(); });
  // The button named after one state leads to the other: a tap on "FlashesFull" turns the
  // reduction on, a tap on "FlashesReduced" turns it off.
  Bind(s, "FlashesFull", [popup] { popup->SetReduceFlashes(true); });
  Bind(s, "FlashesReduced", [popup] { popup->SetReduceFlashes(false); });
  Bind(s, "LeaderboardButton", [popup] { popup->LeaderBoard(); });
  Bind(s, "AchievementButton", [popup] { popup->Achievement(); });
  Bind(s, "CreditButton", [popup] { popup->Credit(); });
  Bind(s, "CreditClose", [popup] { popup->CreditOff(); });
  Bind(s, "PrivacyButton", [policy] { policy->OpenPolicy(); });
  Bind(s, "AdSettingsButton", [adSettings] { adSettings->openSettingsPage(); });
  Bind(s, "SettingClose", [popup] { popup->Close(); });
  ui->settingPopupObj = s.root();
}

// The rating and weapon limit popups are built here as finished screens under the canvas. The
// message is not built at all; the manager only receives its layout.
void BuildSmallPopups(UIMainManager* ui, eng::RectTransform* canvas) {
  const BuiltScreen rate = ScreenBuilder::Build(ScreenLibrary::Get(kRateUsPopup, {{"RateUsPopup", EPart::Group},
                                                                                  {"RateUsPopupPanel", EPart::Any},
                                                                                  {"RateUsYes", EPart::Button},
                                                                                  {"RateUsLater", EPart::Button}}),
                                                canvas);
  auto* rateUs = rate.root()->AddComponent<RateUsPopup>();
  rateUs->popupTrans = rate.Rect("RateUsPopupPanel");
  Bind(rate, "RateUsYes", [rateUs] { rateUs->RateUsYes(); });
  Bind(rate, "RateUsLater", [rateUs] { rateUs->RateUsClose(); });
  ui->rateUsPopup = rate.root();

  const BuiltScreen limit = ScreenBuilder::Build(
      ScreenLibrary::Get(
          kWeaponLimitPopup,
          {{"WeaponLimitPopup", EPart::Any}, {"WeaponLimitDia", EPart::Text}, {"WeaponLimitButton", EPart::Button}}),
      canvas);
  ui->weaponLimitRewardPopupObj = limit.root();
  ui->weaponLimitRewardButtonObj = limit.Find("WeaponLimitButton");
  ui->weaopnLimitRewardDiaText = limit.Get<eng::Text>("WeaponLimitDia");
  Bind(limit, "WeaponLimitButton", [ui] { ui->WeaponLimitRewardRecive(); });

  // The manager keeps the address of the library's own layout, not a copy, so that layout has to
  // stay loaded for as long as the manager may use it.
  ui->messageSrc = &ScreenLibrary::Get(kMessage, {{"Message", EPart::Group}, {"MessageText", EPart::Text}});
}

// Binds the home page's nodes and puts the hero on it. The stage popup must exist by now, because
// the tutorial guide's click captures its pointer.
void BuildHome(UIMainManager* ui, const BuiltScreen& home, GameStartPopup* stagePopup) {
  ui->logoTrans = home.Rect("Logo");
  ui->gameStartBtnTrans = home.Rect("StartButton");
  ui->youtubeBtnTrans = home.Rect("YoutubeButton");
  ui->facebookBtnTrans = home.Rect("FacebookButton");
  ui->tutorialObjs.emplace_back(home.Find("TutorialGuide"));
  // The start button joins the list that also takes the page buttons other than the shop's, so the
  // manager can treat them alike during the shop tutorial.
  ui->tutoDisableShopObj.emplace_back(home.Find("StartButton"));
  auto* guide = home.Find("TutorialGuide")->AddComponent<eng::BlinkColorImage>();
  guide->targetColor = {1, 0.88f, 0.55f, 1};
  auto* treasure = home.Find("HiddenButtonText")->AddComponent<eng::BlinkColorText>();
  treasure->targetColor = {1, 1, 1, 1};
  treasure->originalColor = {1, 0.95f, 0.6f, 1};
  auto* logo = home.Find("Logo")->AddComponent<LogoHidden>();
  logo->hiddenButtonCanvasGroup = home.Get<eng::CanvasGroup>("HiddenButton");
  Bind(home, "HiddenButton", [logo] { logo->GetHiddenItem(); });
  Bind(home, "StartButton", [ui] { ui->GameStart(); });
  Bind(home, "TutorialGuide", [stagePopup] { stagePopup->SetStage(-1); });
  Bind(home, "YoutubeButton", [ui] { ui->OpenURLYoutube(); });
  Bind(home, "FacebookButton", [ui] { ui->OpenURLFaceBook(); });
  Bind(home, "MoreGamesButton", [ui] { ui->OpenURLMoreGames(); });
  auto* rays = home.Find("Sunburst")->AddComponent<eng::RotateZ>();
  rays->rotatePerSec = -12;
  eng::GameObject* hero = LobbyHero::Build(home.Rect("HeroSpot"));
  ui->mainCharAnim = hero->GetComponent<eng::Animator>();
  // The hero holds the equipped weapon: he is dressed again when it changes.
  eng::Ref<eng::RectTransform> spot = home.Rect("HeroSpot");
  // The handler has to remember which hero it made last. This shared cell carries that from one
  // change to the next; with a plain copy, the second change would look for the first hero,
  // already destroyed, and leave the second one standing.
  auto shown = std::make_shared<eng::Ref<eng::GameObject>>(hero);
  eng::Ref<UIMainManager> lobby = ui;
  // Connected with the manager as owner. The spot and the manager are still tested before use,
  // since the handler needs both: one to stand the hero on, the other to receive his animator.
  LobbyHooks::Current().equippedChanged.Connect(ui, [spot, shown, lobby] {
    if (!spot || !lobby) return;
    if (*shown) eng::Destroy(shown->get());
    eng::GameObject* again = LobbyHero::Build(spot.get());
    *shown = again;
    // The old animator went with the old hero, so the manager must be pointed at the new one
    // before it plays the start animation.
    lobby->mainCharAnim = again->GetComponent<eng::Animator>();
  });
}

// A page screen fills the whole page; in the strip it sits a little smaller and lower, so that the
// lobby's page title above it stays clear.
constexpr float kPageScale = 0.93f;
constexpr float kPageDrop = 46;  // canvas units
// Some page builders return an object and others a behaviour; these two overloads let
// FitUnderTitle take either.
inline eng::GameObject* PageObject(eng::GameObject* page) { return page; }
inline eng::GameObject* PageObject(eng::Behaviour* page) { return page->gameObject(); }
template <typename Page>
Page* FitUnderTitle(Page* page) {
  // A null page passes straight through. The scale is set outright, but the drop is added to the
  // position the page already has, so this should run once per page: a second call would lower it
  // by another 46 units.
  if (!page) return page;
  eng::RectTransform* rt = eng::RectTransform::Of(PageObject(page));
  rt->transform()->SetLocalScale({kPageScale, kPageScale, 1});
  rt->SetAnchoredPosition(rt->anchoredPosition() + eng::Vec2{0, -kPageDrop});
  return page;
}

// The weapon and store pages tell the lobby what they do through the lobby's hooks: rewards fly
// into the top counters under the touch block, popups stop the page strip, and the tutorial chain
// hears the box, the way to the weapons and the upgrade.
void ConnectPages(UIMainManager* ui, const BuiltScreen& frame, UI_Inventory* inventory, UI_Store* store) {
  // PageHooks holds plain assigned functions that are not tied to a scene and can outlast this
  // lobby, so the handlers test this reference at each call. Building the lobby again replaces
  // them.
  eng::Ref<UIMainManager> lobby = ui;
  // The box step's guidance is the store's own ring around its tutorial box.
  if (store) ui->tutorial2GaCha = store->tutorial2GaCha;
  // The burst belongs to the store, but its targets are icons of the frame's top bar, so the two
  // can only be joined here, after both are built. Without a store or its burst,
  // getDiamondDirection is left as it was.
  if (store && store->getItemDirectionManager) {
    GetItemDirection* burst = store->getItemDirectionManager.get();
    burst->coinTarget = frame.Rect("CoinIcon");
    burst->diamondTarget = frame.Rect("DiamondIcon");
    eng::Ref<GetItemDirection> burstRef = burst;
    ui->getDiamondDirection = [burstRef] {
      if (burstRef) burstRef->GetDiamond();
    };
  }
  // The dressing room and the pet page show their messages and hold the strip through the lobby.
  PageHooks::centerMessage = [lobby](const std::string& text) {
    if (lobby)
      lobby->CenterMessage(text);
    else
      CenterToast::Show(text);  // the pages hosted without the lobby
  };
  PageHooks::onlyScrollBlockOn = [lobby] {
    if (lobby) lobby->OnlyScrollBlockOn();
  };
  PageHooks::onlyScrollBlockOff = [lobby] {
    if (lobby) lobby->OnlyScrollBlockOff();
  };
  // While the lobby is being built this is the hook set of the scene under construction, the same
  // one that BuildHome connected to. The manager is named as owner of each connection.
  LobbyHooks& hooks = LobbyHooks::Current();
  hooks.touchBlock.Connect(ui, [lobby](bool on) {
    if (lobby) on ? lobby->TouchBlockOn() : lobby->TouchBlockOff();
  });
  hooks.scrollBlock.Connect(ui, [lobby](bool on) {
    if (lobby) on ? lobby->OnlyScrollBlockOn() : lobby->OnlyScrollBlockOff();
  });
  hooks.boxOpened.Connect(ui, [lobby] {
    if (lobby) lobby->TutorialGaChaComplete();
  });
  hooks.goInventoryStart.Connect(ui, [lobby] {
    if (lobby) lobby->TutorialGoInvenStart();
  });
  // The weapon's key is dropped, since the tutorial only needs to know that an upgrade took place.
  hooks.weaponUpgraded.Connect(ui, [lobby](EWeapon) {
    if (lobby) lobby->TutorialUpgradeComplete();
  });
  (void)inventory;  // it reaches the lobby through the hooks alone
}

}  // namespace

// Pairs layout names with needs without building anything, so it can be called when no lobby
// exists. The layouts used inside the pages, such as the inventory's, are not part of it.
std::vector<std::pair<std::string_view, std::vector<LayoutNeed>>> LobbyScreen::Layouts() {
  std::vector<std::pair<std::string_view, std::vector<LayoutNeed>>> all = {
      {kFrame, FrameNeeds()},
      {kStagePopup, StageNeeds()},
      {kSettingPopup, SettingNeeds()},
      {kRateUsPopup, {{"RateUsPopup", EPart::Group}, {"RateUsYes", EPart::Button}}},
      {kWeaponLimitPopup, {{"WeaponLimitDia", EPart::Text}, {"WeaponLimitButton", EPart::Button}}},
      {kMessage, {{"Message", EPart::Group}, {"MessageText", EPart::Text}}}};
  // Same choice as in BuildLobbyScreen: the home page brings its needs, the other pages an empty
  // list.
  for (int i = 0; i < UIMainManager::kPageCount; ++i)
    all.push_back({kPages[i], i == UIMainManager::kHomePage ? HomeNeeds() : std::vector<LayoutNeed>{}});
  return all;
}

// Returns the canvas object, which carries the manager. The frame is built without a parent, and
// the popups and pages are then hung under it.
eng::GameObject* BuildLobbyScreen() {
  eng::Engine& engine = eng::Engine::Get();
  engine.BeginConstruction();  // the manager wakes once every node and reference is in place
  eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
  const BuiltScreen frame = ScreenBuilder::Build(ScreenLibrary::Get(kFrame, FrameNeeds()));
  eng::GameObject* canvasObj = frame.root();
  eng::RectTransform* canvas = eng::RectTransform::Of(canvasObj);
  auto* ui = canvasObj->AddComponent<UIMainManager>();
  ui->myCanvasRect = canvas;
  // Without the shared curves the manager keeps whatever scroll curve it started with.
  if (const eng::MyAnimationCurve* curves = eng::MyAnimationCurve::Instance()) ui->scrollAnimCurve = curves->outQuad;
  ui->scrollTrans = frame.Rect("Strip");
  ui->touchArea = frame.Find("TouchArea");
  ui->topSceneName = frame.Get<eng::Text>("Title");
  ui->touchBlockObj = frame.Find("TouchBlock");
  ui->howToGetObj = frame.Find("HowToGet");
  ui->tutorial2GoShop = frame.Find("Tutorial2GoShop");
  ui->tutorial2GoInven = frame.Find("Tutorial2GoInven");
  ui->tutorial2Upgrade = frame.Find("Tutorial2Upgrade");
  BuildBackground(frame);

  auto* counters = frame.Find("TopBar")->AddComponent<MainTopInfoUI>();
  counters->coinText = frame.Get<eng::Text>("CoinText");
  counters->crystalText = frame.Get<eng::Text>("DiamondText");
  Bind(frame, "SettingsButton", [ui] { ui->SettingOn(); });

  // Has to come before the loop, which passes the popup on to BuildHome.
  GameStartPopup* stagePopup = BuildStagePopup(ui, canvas);
  UI_Inventory* inventory = nullptr;
  UI_Store* store = nullptr;
  // Each turn adds exactly one entry to scrollListTrans, activeDownButtons and
  // inactiveDownButtons, so index i means page i in all three. Skipping a page would shift the
  // entries after it.
  for (int i = 0; i < UIMainManager::kPageCount; ++i) {
    eng::RectTransform* page = frame.Rect(N("Page", i));
    ui->scrollListTrans.emplace_back(page);
    // The page's own layout goes in first; the lines below then add the working screen to the same
    // rectangle, or bind this content in the case of the home page.
    const BuiltScreen content = ScreenBuilder::Build(
        ScreenLibrary::Get(kPages[i], i == UIMainManager::kHomePage ? HomeNeeds() : std::vector<LayoutNeed>{}), page);
    if (i == UIMainManager::kHomePage) BuildHome(ui, content, stagePopup);
    // The inventory and the store are kept for ConnectPages. The costume and pet pages are not,
    // because they speak to the lobby through PageHooks.
    if (i == UIMainManager::kWeaponPage) inventory = FitUnderTitle(BuildInventoryPage(page));
    if (i == UIMainManager::kShopPage) store = FitUnderTitle(BuildStorePage(page));
    if (i == UIMainManager::kCostumePage) FitUnderTitle(BuildDressingRoomPage(page));
    if (i == UIMainManager::kPetPage) FitUnderTitle(BuildPetPage(page));
    ui->activeDownButtons.emplace_back(frame.Find(N("PageOn", i)));
    ui->inactiveDownButtons.emplace_back(frame.Find(N("PageOff", i)));
    // The index is captured by value, so each button keeps its own page number after the loop has
    // moved on.
    Bind(frame, N("PageButton", i), [ui, i] { ui->ScrollMoveIndex(i); });
    // While the shop tutorial runs only the shop's button leads anywhere.
    if (i != UIMainManager::kShopPage) ui->tutoDisableShopObj.emplace_back(frame.Find(N("PageButton", i)));
  }
  // The guidance hands pulse so the eye finds them.
  for (const char* hand : {"Tutorial2GoShop", "Tutorial2GoInven"}) {
    auto* pulse = frame.Find(hand)->AddComponent<eng::BlinkAlphaCanvas>();
    // Stopping at 0.35 rather than 0 keeps the hands visible at the faint end of the pulse.
    pulse->targetAlpha = 0.35f;
  }
  // A tap on the hand does not run the page button's handler, so the hand has to move the strip
  // itself and then report the step as done.
  Bind(frame, "Tutorial2GoShop", [ui] {
    ui->ScrollMoveIndex(UIMainManager::kShopPage);
    ui->TutorialGoShopComplete();
  });
  Bind(frame, "Tutorial2GoInven", [ui] {
    ui->ScrollMoveIndex(0);
    ui->TutorialGoInventoryComplete();
  });
  // The step can end in two ways: through this button, or through the weaponUpgraded hook
  // connected in ConnectPages. Both call the same function.
  Bind(frame, "Tutorial2UpgradeButton", [ui] { ui->TutorialUpgradeComplete(); });
  // Needs the store returned by the loop above, which is null if no page index matched the shop.
  ConnectPages(ui, frame, inventory, store);
  BuildSettingPopup(ui, canvas);
  BuildSmallPopups(ui, canvas);
  // References have to be set above this line: once the bracket closes, the manager may wake and
  // use them.
  engine.EndConstruction();
  return canvasObj;
}
