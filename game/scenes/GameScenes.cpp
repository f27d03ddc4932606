#include "game/scenes/GameScenes.h"

#include <cstdlib>
#include <filesystem>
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
#include "game/buildings/BuildingTemplates.h"
#include "game/content/ContentError.h"
#include "game/content/DataManager.h"
#include "game/i18n/LanguageManager.h"
#include "game/play/EffectPreview.h"
#include "game/save/InventoryManager.h"
#include "game/save/PlayerInfo.h"
#include "game/save/SaveStateDump.h"
#include "game/scenes/GameOptions.h"
#include "game/scenes/PlayScene.h"
#include "game/services/ADManager.h"
#include "game/services/LocalAdProvider.h"
#include "game/services/LocalAdScreen.h"
#include "game/ui/ScreenLibrary.h"
#include "game/ui/lobby/FrontUI.h"
#include "game/ui/lobby/Go.h"
#include "game/ui/lobby/LobbyScreen.h"
#include "game/ui/lobby/Opening.h"
#include "game/ui/lobby/TutorialCompleteScreen.h"
#include "game/ui/lobby/init.h"
#include "game/ui/play/PlayScreen.h"

namespace GameScenes {
namespace {

// Content validated at start-up, handed to the boot scene's DataManager.
std::optional<GameTables>& ValidatedTables() {
  static std::optional<GameTables> tables;
  return tables;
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
    const int target = o.scene == "fxpreview" ? kFxPreview : o.scene == "demo" ? kDemo : kPlay;
    if (!eng::SceneManager::LoadScene(target)) eng::App::Fail("scene '" + o.scene + "' is not available in this build");
  }
};

std::filesystem::path FindContentDir();

void BuildBoot() {
  auto* data = eng::GameObject::Create("DataManager");
  // A boot without Startup (tests) reads the content here: the translator below is made from the
  // catalogue's dictionary now, before the DataManager awakes.
  if (!ValidatedTables()) ValidatedTables() = GameTables::Load(FindContentDir());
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
  eng::GameObject::Create("init")->AddComponent<init>();
  eng::GameObject::Create("BootLoader")->AddComponent<BootLoader>();
}

// Generated art and sound: $SF_ASSET_DIR, else "assets" beside the program, else the build's folder.
std::filesystem::path FindAssetDir() {
  if (const char* env = std::getenv("SF_ASSET_DIR"); env && *env) return env;
  std::error_code ec;
  const auto beside = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "assets";
  if (!ec && std::filesystem::exists(beside / "atlas" / "index.json", ec)) return beside;
  return SF_ASSET_DIR;
}

// Authored data: $SF_CONTENT_DIR, else the repository's content folder.
std::filesystem::path FindContentDir() {
  if (const char* env = std::getenv("SF_CONTENT_DIR"); env && *env) return env;
  return SF_CONTENT_DIR;
}

// Every screen layout the game builds, with the nodes its code needs; read and checked at start-up.
std::vector<std::pair<std::string_view, std::vector<LayoutNeed>>> KnownScreens() {
  std::vector<std::pair<std::string_view, std::vector<LayoutNeed>>> screens = {
      {PlayScreen::kLayout, PlayScreen::Needs()},
      {FrontUI::kLayout, FrontUI::Needs()},
      {LocalAdScreen::kLayout, LocalAdScreen::Needs()},
      {Opening::kLayout, Opening::Needs()},
      {TutorialCompleteScreen::kLayout, TutorialCompleteScreen::Needs()}};
  for (auto& screen : LobbyScreen::Layouts()) screens.push_back(std::move(screen));
  return screens;
}

}  // namespace

void RegisterAll() {
  eng::SceneManager::AddScene(kBoot, "Boot", BuildBoot);
  eng::SceneManager::AddScene(kOpening, "Opening", [] { BuildOpeningScreen(); });
  eng::SceneManager::AddScene(kPlay, "Play", PlayScene::Build);
  eng::SceneManager::AddScene(kLobby, kLobbyName, [] { BuildLobbyScreen(); });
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
  try {
    GameTables tables = GameTables::Load(FindContentDir());
    BuildingTemplates::Register(FindContentDir());  // the buildings and the stage themes
    auto& atlas = eng::SpriteAtlas::Main();
    LayoutChecks screenChecks{nullptr, &tables.dictionary};
    if (atlas.Load()) {
      const auto problems = tables.ValidateSprites([&](std::string_view n) { return atlas.Has(n); });
      if (!problems.empty()) {
        eng::App::Fail(problems.front() +
                       (problems.size() > 1 ? " (and " + std::to_string(problems.size() - 1) + " more)" : ""));
        return;
      }
      screenChecks.hasSprite = [&atlas](std::string_view n) { return atlas.Has(n); };
    } else {
      eng::Log::Warn("no sprite atlas found: content pictures are not checked");
    }
    ScreenLibrary::SetFolder(FindContentDir());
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
  RegisterSaveStateDump();
  RegisterAll();
  eng::SceneManager::LoadSceneImmediate(kBoot);
}

}  // namespace GameScenes
