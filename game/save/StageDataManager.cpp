/*
 * Saves and loads the one stage record through myCrypt, driven by two events or by direct calls.
 * Awake ties the events to SaveData and LoadStage, and OnDestroy unties them with the stored
 * tokens. Saving goes from record to JSON to encrypted text to a temporary file that is renamed;
 * loading runs the reverse and assigns the record last.
 */
#include "game/save/StageDataManager.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/content/ContentFile.h"
#include "game/save/myCrypt.h"

std::filesystem::path StageDataManager::DefaultResourceFolder() { return ContentFile::Folder(); }

void StageDataManager::Awake() {
  if (!RegisterInstance()) return;  // a later copy destroys its own object
  // The handlers capture `this`, so the tokens are kept for OnDestroy to remove them.
  saveToken_ = saveButton.Subscribe([this] { SaveData(); });
  loadToken_ = loadButton.Subscribe([this] { LoadStage(); });
  eng::DontDestroyOnLoad(gameObject());
}

void StageDataManager::OnDestroy() {
  saveButton.Unsubscribe(saveToken_);
  loadButton.Unsubscribe(loadToken_);
}

// With saveFolder "data" and saveStageNum 3 this gives data/StageJson/Stage_3.json.
std::filesystem::path StageDataManager::SavePath() const {
  return fmt::format(kSavePattern, saveFolder.string(), saveStageNum);
}

std::filesystem::path StageDataManager::ResourcePath(const std::string& resourceName) const {
  return resourceFolder / (resourceName + ".json");
}

bool StageDataManager::SaveData() {
  const std::filesystem::path path = SavePath();
  std::string why;
  // No record is saved as encrypted empty text, which is still one full block of padding and so
  // not an empty file.
  const std::optional<std::string> text = myCrypt::Encrypt(stageData ? stageData->ToJson() : std::string(), &why);
  if (!text) {
    eng::Log::Error("stage data not saved to {}: {}", path.string(), why);
    return false;
  }
  std::error_code ec;
  // The error is not looked at here: if the folder is still absent, opening the temporary file
  // fails and is reported below.
  std::filesystem::create_directories(path.parent_path(), ec);
  std::filesystem::path temp = path;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << *text;
    out.close();  // closed before the check, written or not
    if (!out) {
      std::filesystem::remove(temp, ec);
      eng::Log::Error("stage data not saved: {} cannot be written", path.string());
      return false;
    }
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    eng::Log::Error("stage data not saved: {} cannot be replaced", path.string());
    return false;
  }
  return true;
}

// Reads the stage of kLoadStageNum whatever saveStageNum says, so a save under number 2 is not
// what this loads.
bool StageDataManager::LoadStage() {
  const std::string name = fmt::format(kResourcePattern, kLoadStageNum);
  const std::filesystem::path path = ResourcePath(name);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    stageData.reset();
    eng::Log::Info("Json is Null");
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  if (!in) {
    eng::Log::Error("{} refused: {} cannot be read", name, path.string());
    return false;
  }
  std::string why;
  const std::optional<std::string> json = myCrypt::Decrypt(ss.str(), &why);
  if (!json) {
    eng::Log::Error("{} refused: {}", name, why);
    return false;
  }
  // The empty text is what a save of no record writes: it reads back as no record.
  if (json->empty()) {
    stageData.reset();
    return true;
  }
  std::optional<StageData> data = StageData::FromJson(*json, &why);
  if (!data) {
    eng::Log::Error("{} refused: {}", name, why);
    return false;
  }
  // Reached only after reading, decrypting and parsing have succeeded, so a refusal above leaves
  // the earlier record in place.
  stageData = *data;
  return true;
}
