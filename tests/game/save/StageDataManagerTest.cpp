// The stage data file tool in a scene: the one-instance rule across scene loads, saving and loading
// through its two events, and the files it refuses without changing its record.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/save/StageDataManager.h"
#include "game/save/myCrypt.h"

namespace {

namespace fs = std::filesystem;

// Drives a StageDataManager in a real Engine and compares its record with the encrypted file on
// disk. SetUp makes a scratch folder, resets the shared myCrypt keys, subscribes to the log and
// only then starts the engine and the manager. Make points both the resource and the save folder
// at the scratch folder, so a load reads what the last save wrote. Tests act through execute and
// execute2, or SaveData and LoadStage, and look at the file with Read, which gives an empty string
// for a missing file.
std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class StageDataTool : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "stormfang-stage-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    myCrypt::ResetKeys();
    logToken_ = eng::Log::OnLine().Subscribe([this](eng::ELogLevel level, const std::string& text) {
      if (level == eng::ELogLevel::Error) errors.push_back(text);
      log.push_back(text);
    });
    engine.emplace();
    manager = Make("StageDataManager");
  }
  void TearDown() override {
    // The engine goes while the log is still being collected. The log subscription and a test's
    // scene both capture this fixture, so they are cleared before it is destroyed.
    engine.reset();
    eng::SceneManager::ClearScenes();
    eng::Log::OnLine().Unsubscribe(logToken_);
    fs::remove_all(dir);
  }
  StageDataManager* Make(const char* name) {
    auto* m = eng::GameObject::Create(name)->AddComponent<StageDataManager>();
    m->resourceFolder = dir;
    m->saveFolder = dir;
    return m;
  }
  fs::path StageFile() const { return dir / "StageJson" / "Stage_1.json"; }
  void WriteStageFile(const std::string& text) {
    fs::create_directories(StageFile().parent_path());
    std::ofstream(StageFile(), std::ios::binary | std::ios::trunc) << text;
  }

  fs::path dir;
  std::optional<eng::Engine> engine;
  StageDataManager* manager = nullptr;
  std::vector<std::string> log, errors;

 private:
  eng::Event<eng::ELogLevel, const std::string&>::Token logToken_ = 0;
};

TEST_F(StageDataTool, ASecondManagerInALaterSceneRemovesItselfAndLeavesTheFirst) {
  eng::SceneManager::AddScene(1, "Later", [this] { Make("StageDataManager (later)"); });
  eng::SceneManager::LoadScene(1);
  engine->Tick(1.0 / 60);
  engine->Tick(1.0 / 60);
  EXPECT_EQ(StageDataManager::Instance(), manager);
  EXPECT_TRUE(manager->IsAlive()) << "the first one survives the scene change";
  EXPECT_EQ(eng::GameObject::Find("StageDataManager (later)"), nullptr);
  // Its events still reach only the first one's operations.
  manager->stageData = StageData{};
  manager->execute();
  // A literal, not a call to Encrypt: a changed default key or cipher would still round-trip, but
  // it would fail here.
  EXPECT_EQ(Read(StageFile()), "n6aZnAwpUAE=");
}

TEST_F(StageDataTool, TheSaveEventWritesTheFileAndTheLoadEventReadsItBack) {
  manager->stageData = StageData{};
  manager->execute();
  ASSERT_TRUE(fs::exists(StageFile()));
  EXPECT_EQ(Read(StageFile()), *myCrypt::Encrypt("{}"));  // no line break, no byte-order mark
  EXPECT_FALSE(fs::exists(StageFile().string() + ".tmp"));

  manager->stageData.reset();
  manager->execute2();
  EXPECT_TRUE(manager->stageData.has_value());
  EXPECT_TRUE(errors.empty());

  // Saving no record writes the empty text, which reads back as no record.
  manager->stageData.reset();
  manager->execute();
  // Even the empty text is padded to one 8-byte block, hence 12 characters of Base64. Such a file
  // loads as no record, while a file of zero bytes is refused.
  EXPECT_EQ(Read(StageFile()), "+84pEIbAuRk=");
  manager->stageData = StageData{};
  EXPECT_TRUE(manager->LoadStage());
  EXPECT_FALSE(manager->stageData.has_value());
}

TEST_F(StageDataTool, AMissingResourceEmptiesTheRecordAndSaysJsonIsNull) {
  // A missing file clears the record, unlike a refused one, so the record is filled first to make
  // the clearing visible.
  manager->stageData = StageData{};
  EXPECT_FALSE(manager->LoadStage());
  EXPECT_FALSE(manager->stageData.has_value());
  EXPECT_EQ(std::count(log.begin(), log.end(), "Json is Null"), 1);
}

TEST_F(StageDataTool, FilesThatDoNotDecodeDecryptOrParseAreRefusedAndChangeNothing) {
  myCrypt::SetKeys("otherkey", "otherkey");
  const std::string otherKey = *myCrypt::Encrypt("{}");
  myCrypt::ResetKeys();
  const std::string good = *myCrypt::Encrypt("{\"wave\": 10}");
  struct Case {
    std::string text, reason;
  };
  // The good text is 24 characters for 16 bytes. Dropping 4 leaves valid Base64 for 15 bytes, and
  // dropping 2 breaks the Base64 itself. The stage tag has a length divisible by four but
  // characters outside the alphabet. The array is valid JSON, so only the check for an object
  // stops it.
  const std::vector<Case> cases = {
      {good.substr(0, good.size() - 4), "not a whole number of DES blocks"},
      {good.substr(0, good.size() - 2), "not Base64 text"},
      {"", "not a whole number of DES blocks"},
      {"<stage/>", "not Base64 text"},
      {otherKey, "wrong padding"},
      {*myCrypt::Encrypt("{\"wave\": "), "not JSON"},
      {*myCrypt::Encrypt("[1, 2]"), "not a JSON object"},
  };
  for (const Case& c : cases) {
    WriteStageFile(c.text);
    manager->stageData = StageData{};
    errors.clear();
    EXPECT_FALSE(manager->LoadStage()) << c.text;
    EXPECT_TRUE(manager->stageData.has_value()) << c.text << ": the record changed";
    ASSERT_EQ(errors.size(), 1u) << c.text;
    EXPECT_NE(errors[0].find("StageJson/Stage_1 refused: " + c.reason), std::string::npos) << errors[0];
  }
}

TEST_F(StageDataTool, ASaveThatCannotBeWrittenFailsAndLeavesTheEarlierFileWhole) {
  manager->stageData = StageData{};
  ASSERT_TRUE(manager->SaveData());
  const std::string before = Read(StageFile());
  // A directory under the temporary name makes opening that file fail.
  fs::create_directories(StageFile().string() + ".tmp");  // the temporary file cannot be created
  // With no record the text to save differs from the earlier one, so an overwrite would show in
  // the comparison.
  manager->stageData.reset();
  EXPECT_FALSE(manager->SaveData());
  EXPECT_EQ(Read(StageFile()), before);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("cannot be written"), std::string::npos) << errors[0];
}

TEST_F(StageDataTool, TheShippedStageFileReads) {
  manager->resourceFolder = SF_CONTENT_DIR;
  manager->stageData.reset();
  EXPECT_TRUE(manager->LoadStage());
  EXPECT_TRUE(manager->stageData.has_value());
}

}  // namespace
