#include "game/scenes/GameScenes.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/DemoScene.h"
#include "engine/audio/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/fx/MyAnimationCurve.h"
#include "engine/fx/ObjectPoolManager.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GlyphCache.h"
#include "game/buildings/BuildingTemplates.h"
#include "game/content/ContentError.h"
#include "game/content/ContentFile.h"
#include "game/content/ContentFolder.h"
#include "game/content/DataManager.h"
#include "game/i18n/LanguageManager.h"
#include "game/play/EffectPreview.h"
#include "game/play/HeroRig.h"
#include "game/play/PlayerController.h"
#include "game/save/InventoryManager.h"
#include "game/save/PlayerInfo.h"
#include "game/save/SaveStateDump.h"
#include "game/scenes/AutoLobbyBot.h"
#include "game/scenes/AutoPlayRecord.h"
#include "game/scenes/GameOptions.h"
#include "game/scenes/LobbyPagesScene.h"
#include "game/scenes/PagesScene.h"
#include "game/scenes/PlayScene.h"
#include "game/scenes/ServicesScene.h"
#include "game/services/ADManager.h"
#include "game/services/GPGSDemoScript.h"
#include "game/services/GameServiceCatalog.h"
#include "game/services/IAPManager.h"
#include "game/services/LocalAdProvider.h"
#include "game/services/LocalAdScreen.h"
#include "game/services/LocalGameService.h"
#include "game/services/LocalPurchaseDialog.h"
#include "game/services/LocalPurchaseProvider.h"
#include "game/services/ServiceScreen.h"
#include "game/ui/ScreenLibrary.h"
#include "game/ui/lobby/CostumeSlot.h"
#include "game/ui/lobby/CostumeSlotManager.h"
#include "game/ui/lobby/DressingRoomPage.h"
#include "game/ui/lobby/EquipmentSlot.h"
#include "game/ui/lobby/FrontUI.h"
#include "game/ui/lobby/Go.h"
#include "game/ui/lobby/InventoryPage.h"
#include "game/ui/lobby/LobbyScreen.h"
#include "game/ui/lobby/Opening.h"
#include "game/ui/lobby/PetPage.h"
#include "game/ui/lobby/PetSlot.h"
#include "game/ui/lobby/SettingPopup.h"
#include "game/ui/lobby/StorePage.h"
#include "game/ui/lobby/TutorialCompleteScreen.h"
#include "game/ui/lobby/UI_Pet.h"
#include "game/ui/lobby/init.h"
#include "game/ui/play/PlayScreen.h"

namespace GameScenes {
namespace {

// Content validated at start-up, handed to the boot scene's DataManager.
std::optional<GameTables>& ValidatedTables() {
  static std::optional<GameTables> tables;
  return tables;
}

// The game service's catalogue, read at start-up.
std::optional<GameServiceCatalog>& ServiceCatalog() {
  static std::optional<GameServiceCatalog> catalog;
  return catalog;
}

// Opens the scene the command line asks for, one frame after boot (so the singletons are awake):
// "boot" runs the start-up chain (Go: the opening, then the lobby), "lobby" opens the lobby at once,
// "play" starts a run. Only the chain and the lobby lift the start-up cover; the others drop it.
class BootLoader : public eng::Behaviour {
 public:
  void Start() override {
    const GameOptions& o = GameOptions::Current();
    PlayerInfo* info = PlayerInfo::GetOrCreate();
    InventoryManager::GetOrCreate();  // loads the weapons after the catalogue, before any scene reads them
    if (o.stageGiven) info->selectStageNum = o.stage;
    if (o.balances.size() == 2) {
      info->myData.coin = o.balances[0];
      info->myData.crystal = o.balances[1];
      info->SetSHOWCOIN(info->myData.coin);
      info->SetSHOWCRYSTAL(info->myData.crystal);
      info->SaveData();
    }
    if (o.scene == "boot") {
      gameObject()->AddComponent<Go>();
      return;
    }
    if (o.scene == "lobby") {
      if (!eng::SceneManager::LoadScene(kLobbyName)) eng::App::Fail("scene 'lobby' is not available in this build");
      return;
    }
    if (FrontUI* front = FrontUI::Instance(); front && front->gamestartLoadingGroup)
      front->gamestartLoadingGroup->gameObject()->SetActive(false);
    const int target = o.scene == "fxpreview"   ? kFxPreview
                       : o.scene == "demo"      ? kDemo
                       : o.scene == "services"  ? kServices
                       : o.scene == "store"     ? kStore
                       : o.scene == "inventory" ? kInventory
                       : o.scene == "dressing"  ? kDressing
                       : o.scene == "pets"      ? kPets
                                                : kPlay;
    if (!eng::SceneManager::LoadScene(target)) eng::App::Fail("scene '" + o.scene + "' is not available in this build");
  }
};

void BuildBoot() {
  auto* data = eng::GameObject::Create("DataManager");
  // A boot without Startup (tests) reads the content here: the translator below is made from the
  // catalogue's dictionary now, before the DataManager awakes.
  if (!ValidatedTables()) ValidatedTables() = GameTables::Load(ContentFile::Folder());
  data->AddComponent<DataManager>(std::move(*ValidatedTables()));
  ValidatedTables().reset();
  eng::DontDestroyOnLoad(data);
  // The translator of the long-lived scene serves every later scene that has none of its own.
  data->AddComponent<LanguageManager>(data->GetComponent<DataManager>()->dictionary);
  FrontUI::GetOrCreate();  // the covers live from the first scene on
  // The shared easing curves and the registry of effect pools, kept across scene loads.
  eng::GameObject::Create("MyAnimationCurve")->AddComponent<eng::MyAnimationCurve>();
  eng::GameObject::Create("ObjectPoolManager")->AddComponent<eng::ObjectPoolManager>();
  // The local advertising provider; --ads none makes "no video ready" reproducible.
  if (auto* local = dynamic_cast<LocalAdProvider*>(&ADManager::GetOrCreate()->provider()))
    local->videoReady = GameOptions::Current().ads == "ready";
  // The sandbox purchasing provider; --iap makes its answer to BUY reproducible.
  if (auto* sandbox = dynamic_cast<LocalPurchaseProvider*>(&IAPManager::GetOrCreate()->provider())) {
    const std::string& iap = GameOptions::Current().iap;
    sandbox->answer = iap == "decline" ? LocalPurchaseProvider::EAnswer::Decline
                      : iap == "fail"  ? LocalPurchaseProvider::EAnswer::Fail
                                       : LocalPurchaseProvider::EAnswer::Approve;
  }
  // The game service's front end. It marks itself to survive loads 0.5 s after it starts; the boot
  // scene lasts one frame, so it is marked here already.
  auto* services = eng::GameObject::Create("GPGSDemoScript");
  if (!ServiceCatalog())
    ServiceCatalog() = GameServiceCatalog::Load(ContentFile::Folder());  // tests boot without Startup
  services->AddComponent<GPGSDemoScript>()->adapter =
      std::make_shared<LocalGameService>(*ServiceCatalog(), GameOptions::Current().services != "offline");
  eng::DontDestroyOnLoad(services);
  eng::GameObject::Create("init")->AddComponent<init>();
  // The settings popup opens the game service's own screens.
  SettingPopup::displayLeaderboard = [] {
    if (GPGSDemoScript* g = GPGSDemoScript::Instance()) g->displayLeaderboard();
  };
  SettingPopup::displayAchievement = [] {
    if (GPGSDemoScript* g = GPGSDemoScript::Instance()) g->displayAchievement();
  };
  if (GameOptions::Current().autoplay)
    AutoPlayRecord::GetOrCreate()->SetReportFile(GameOptions::Current().autoplayReport);
  eng::GameObject::Create("BootLoader")->AddComponent<BootLoader>();
}

// The program's own folder: an installed game keeps its assets and content beside it.
std::filesystem::path ProgramDir() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

// Generated art, sound and fonts: $SF_ASSET_DIR, else "assets" beside the program, else the
// build's folder (a program run from elsewhere in the build tree).
std::filesystem::path FindAssetDir() {
  if (const char* env = std::getenv("SF_ASSET_DIR"); env && *env) return env;
  std::error_code ec;
  auto beside = ProgramDir() / "assets";
  if (!ProgramDir().empty() && std::filesystem::exists(beside / "atlas" / "index.json", ec)) return beside;
  return SF_ASSET_DIR;
}

// What the asset folder lacks for a game with art, sound and text: "" when complete, else one line
// naming the folder and the first missing file (and how many more).
std::string MissingAssets(const std::filesystem::path& dir, eng::SpriteAtlas& atlas) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(dir, ec))
    return "asset folder '" + dir.string() + "' does not exist (build the assets, or point SF_ASSET_DIR at them)";
  std::vector<std::string> missing;
  if (!fs::is_regular_file(dir / "atlas" / "index.json", ec)) {
    missing.push_back("atlas/index.json");
  } else if (!atlas.Load()) {
    missing.push_back("a readable atlas/index.json");
  } else {
    for (const fs::path& page : atlas.PageFiles())
      if (!fs::is_regular_file(page, ec)) missing.push_back(fs::relative(page, dir, ec).string());
  }
  const fs::path manifest = dir / "Sound" / "manifest.json";
  std::ifstream in(manifest, std::ios::binary);
  const nlohmann::json sounds = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  if (!sounds.is_object() || !sounds.contains("files") || !sounds["files"].is_array()) {
    missing.push_back("a readable Sound/manifest.json");
  } else {
    for (const auto& f : sounds["files"])
      if (f.is_object() && f.contains("path") && f["path"].is_string() &&
          !fs::is_regular_file(dir / f["path"].get<std::string>(), ec))
        missing.push_back(f["path"].get<std::string>());
  }
  for (std::string_view font : GameDictionary::kBundledFonts) {
    const std::string file = "fonts/" + std::string(font) + ".ttf";
    if (!fs::is_regular_file(dir / file, ec)) missing.push_back(file);
  }
  if (missing.empty()) return {};
  std::string line = "asset folder '" + dir.string() + "' is incomplete: " + missing.front() + " is missing";
  if (missing.size() > 1) line += " (and " + std::to_string(missing.size() - 1) + " more)";
  return line;
}

// Every screen layout the game builds, with the nodes its code needs; read and checked at start-up.
std::vector<std::pair<std::string_view, std::vector<LayoutNeed>>> KnownScreens() {
  std::vector<std::pair<std::string_view, std::vector<LayoutNeed>>> screens = {
      {PlayScreen::kLayout, PlayScreen::Needs()},
      {PlayScreen::kEndLayout, PlayScreen::EndNeeds()},
      {PlayScreen::kPopupLayout, PlayScreen::PopupNeeds()},
      {PlayScreen::kTemplateLayout, PlayScreen::TemplateNeeds()},
      {FrontUI::kLayout, FrontUI::Needs()},
      {LocalAdScreen::kLayout, LocalAdScreen::Needs()},
      {Opening::kLayout, Opening::Needs()},
      {TutorialCompleteScreen::kLayout, TutorialCompleteScreen::Needs()},
      {LocalPurchaseDialog::kLayout, LocalPurchaseDialog::Needs()},
      {StorePage::kLayout, StorePage::Needs()},
      {StorePage::kPopupLayout, StorePage::PopupNeeds()},
      {StorePage::kGachaLayout, StorePage::GachaNeeds()},
      {StorePage::kSlotLayout, StorePage::SlotNeeds()},
      {InventoryPage::kLayout, InventoryPage::Needs()},
      {InventoryPage::kPopupLayout, InventoryPage::PopupNeeds()},
      {EquipmentSlot::kLayout, InventoryPage::SlotNeeds()},
      {PagesScene::kLayout, PagesScene::Needs()},
      {PetPage::kLayout, PetPage::Needs()},
      {DressingRoomPage::kLayout, DressingRoomPage::Needs()},
      {CostumeSlotManager::kSlotLayout, {}},
      {UI_Pet::kSlotLayout, {}},
      {UI_Pet::kLegendSlotLayout, {}}};
  for (auto& screen : LobbyScreen::Layouts()) screens.push_back(std::move(screen));
  return screens;
}

// An installed game's authored data: "content" beside the program, or nothing (ContentFolder then
// reads $SF_CONTENT_DIR or the repository's folder).
std::filesystem::path ContentBesideProgram() {
  std::error_code ec;
  auto beside = ProgramDir() / "content";
  if (!ProgramDir().empty() && std::filesystem::exists(beside / GameDictionary::kFileName, ec)) return beside;
  return {};
}

}  // namespace

std::vector<std::string> ControlNames() {
  std::vector<std::string> names(kPlayScreenControls.begin(), kPlayScreenControls.end());
  names.emplace_back(eng::DemoScene::kControlName);
  // Controls that code registers on screens it builds itself.
  names.insert(names.end(), ServicesScene::kControls.begin(), ServicesScene::kControls.end());
  names.emplace_back(ServiceScreen::kCloseControl);
  names.emplace_back(PlayerController::kSkillControl);
  names.emplace_back(PlayerController::kSlashControl);
  for (const std::string& slot : InventoryPage::SlotControls()) names.push_back(slot);
  auto costumes = [&names](ECostumeType category, auto entries) {
    for (const auto& e : entries) names.push_back(CostumeSlot::ControlName(category, e.name));
  };
  costumes(ECostumeType::Head, EnumEntries<ECostumeHead>());
  costumes(ECostumeType::Clothes, EnumEntries<ECostumeClothes>());
  costumes(ECostumeType::Pants, EnumEntries<ECostumePants>());
  costumes(ECostumeType::HAT, EnumEntries<ECostumeHat>());
  costumes(ECostumeType::SHIELD, EnumEntries<ECostumeShield>());
  for (const auto& pet : EnumEntries<EPet>())
    names.push_back(std::string(PetSlot::kControlPrefix) + std::string(pet.name));
  // Every control a screen layout names, so a script may press any screen's button. A layout that
  // does not read is left out here; start-up reports it with its one line.
  const std::function<void(const LayoutNode&)> collect = [&](const LayoutNode& node) {
    if (!node.control.empty() && std::find(names.begin(), names.end(), node.control) == names.end())
      names.push_back(node.control);
    for (const LayoutNode& child : node.children) collect(child);
  };
  std::error_code ec;
  const std::filesystem::path folder = ContentFile::Folder();
  for (const auto& entry : std::filesystem::directory_iterator(folder / "ui", ec)) {
    if (entry.path().extension() != ".json") continue;
    try {
      collect(ScreenLayout::Load(folder, "ui/" + entry.path().filename().string()).root);
    } catch (const ContentError&) {
    }
  }
  return names;
}

void RegisterAll() {
  eng::SceneManager::AddScene(kBoot, "Boot", BuildBoot);
  eng::SceneManager::AddScene(kOpening, "Opening", [] { BuildOpeningScreen(); });
  eng::SceneManager::AddScene(kPlay, "Play", PlayScene::Build);
  eng::SceneManager::AddScene(kServices, "Services", ServicesScene::Build);
  eng::SceneManager::AddScene(kLobby, kLobbyName, [] {
    BuildLobbyScreen();
    if (GameOptions::Current().autoplay) eng::GameObject::Create("AutoLobbyBot")->AddComponent<AutoLobbyBot>();
  });
  eng::SceneManager::AddScene(kStore, "Store", [] { PagesScene::Build(true); });
  eng::SceneManager::AddScene(kInventory, "Inventory", [] { PagesScene::Build(false); });
  eng::SceneManager::AddScene(kDressing, "Dressing", LobbyPagesScene::BuildDressing);
  eng::SceneManager::AddScene(kPets, "Pets", LobbyPagesScene::BuildPets);
  eng::DemoScene::Register(kDemo);
  eng::SceneManager::AddScene(kFxPreview, "FxPreview", [] {
    BuildingTemplates::SetupLayers();  // the effects draw on the play scene's layers
    BuildEffectPreview();
  });
}

void Startup() {
  const auto assets = FindAssetDir();
  eng::SpriteAtlas::Main().SetAssetDir(assets);
  eng::Resources::SetAssetDir(assets.string());
  eng::GlyphCache::SetFontDir((assets / "fonts").string());
  ContentFolder::Set(ContentBesideProgram());
  auto& atlas = eng::SpriteAtlas::Main();
  if (const std::string missing = MissingAssets(assets, atlas); !missing.empty()) {
    eng::App::Fail(missing);
    return;
  }
  try {
    GameTables tables = GameTables::Load(ContentFile::Folder());
    ServiceCatalog() = GameServiceCatalog::Load(ContentFile::Folder());
    // The buildings, the stage themes and the hero's rig are read now too, not at the first frame
    // that needs them.
    BuildingTemplates::Register(BuildingTemplates::DefaultFolder());
    const HeroRig& rig = HeroRig::Default();
    const auto exists = [&](std::string_view n) { return atlas.Has(n); };
    auto problems = tables.ValidateSprites(exists);
    for (auto more : {BuildingTemplates::ValidateSprites(exists), rig.ValidateSprites(tables, exists)})
      problems.insert(problems.end(), more.begin(), more.end());
    if (!problems.empty()) {
      eng::App::Fail(problems.front() +
                     (problems.size() > 1 ? " (and " + std::to_string(problems.size() - 1) + " more)" : ""));
      return;
    }
    const LayoutChecks screenChecks{exists, &tables.dictionary};
    ScreenLibrary::SetFolder(ContentFile::Folder());
    for (const auto& [file, needs] : KnownScreens()) ScreenLibrary::Load(file, needs, screenChecks);
    ValidatedTables() = std::move(tables);
  } catch (const ContentError& e) {
    eng::App::Fail(e.what());
    return;
  }
  if (const std::string& lang = GameOptions::Current().lang; !lang.empty() && !LanguageManager::ForceLanguage(lang)) {
    eng::App::Fail("unknown language '" + lang + "'");
    return;
  }
  if (const std::string& report = GameOptions::Current().autoplayReport; !report.empty()) {
    std::ofstream probe(report, std::ios::trunc);
    if (!probe) {
      eng::App::Fail("cannot write the autoplay report '" + report + "'");
      return;
    }
  }
  RegisterSaveStateDump();
  RegisterAll();
  eng::SceneManager::LoadSceneImmediate(kBoot);
}

}  // namespace GameScenes
