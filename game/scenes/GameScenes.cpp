#include "game/scenes/GameScenes.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/app/App.h"
#include "engine/app/DemoScene.h"
#include "engine/audio/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteAtlas.h"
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

namespace GameScenes {
namespace {

// Content validated at start-up, handed to the boot scene's DataManager.
std::optional<GameTables>& ValidatedTables() {
  static std::optional<GameTables> tables;
  return tables;
}

// Opens the scene the command line asks for, one frame after boot (so the singletons are awake).
class BootLoader : public eng::Behaviour {
 public:
  void Start() override {
    const GameOptions& o = GameOptions::Current();
    PlayerInfo* info = PlayerInfo::Instance();
    InventoryManager::Instance();  // loads the weapons after the catalogue, before any scene reads them
    if (o.stageGiven) info->selectStageNum = o.stage;
    if (o.scene == "boot") return;
    const int target = o.scene == "fxpreview" ? kFxPreview : o.scene == "demo" ? kDemo : kPlay;
    if (!eng::SceneManager::LoadScene(target)) eng::App::Fail("scene '" + o.scene + "' is not available in this build");
  }
};

void BuildBoot() {
  auto* data = eng::GameObject::Create("DataManager");
  if (ValidatedTables())
    data->AddComponent<DataManager>(std::move(*ValidatedTables()));
  else
    data->AddComponent<DataManager>();
  ValidatedTables().reset();
  eng::DontDestroyOnLoad(data);
  // The translator of the long-lived scene serves every later scene that has none of its own.
  data->AddComponent<LanguageManager>(data->GetComponent<DataManager>()->dictionary);
  eng::GameObject::Create("BootLoader")->AddComponent<BootLoader>();
}

// Generated art and sound: $SF_ASSET_DIR, else "assets" beside the program, else the build's folder.
std::filesystem::path FindAssetDir() {
  if (const char* env = std::getenv("SF_ASSET_DIR"); env && *env) return env;
  std::error_code ec;
  auto beside = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "assets";
  if (!ec && std::filesystem::exists(beside / "atlas" / "index.json", ec)) return beside;
  return SF_ASSET_DIR;
}

// Authored data: $SF_CONTENT_DIR, else the repository's content folder.
std::filesystem::path FindContentDir() {
  if (const char* env = std::getenv("SF_CONTENT_DIR"); env && *env) return env;
  return SF_CONTENT_DIR;
}

}  // namespace

void RegisterAll() {
  eng::SceneManager::AddScene(kBoot, "Boot", BuildBoot);
  eng::SceneManager::AddScene(kPlay, "Play", PlayScene::Build);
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
    auto& atlas = eng::SpriteAtlas::Main();
    if (atlas.Load()) {
      const auto problems = tables.ValidateSprites([&](std::string_view n) { return atlas.Has(n); });
      if (!problems.empty()) {
        eng::App::Fail(problems.front() +
                       (problems.size() > 1 ? " (and " + std::to_string(problems.size() - 1) + " more)" : ""));
        return;
      }
    } else {
      eng::Log::Warn("no sprite atlas found: content pictures are not checked");
    }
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
  if (GameOptions::Current().scene == "lobby") {
    eng::App::Fail("scene 'lobby' is not available in this build");
    return;
  }
  eng::SceneManager::LoadSceneImmediate(kBoot);
}

}  // namespace GameScenes
