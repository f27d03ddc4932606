// `stormfang stagedata`: files the command writes are read by the game's loader, files it cannot
// read are refused with one line and exit code 2, and an existing output survives a refusal.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/save/StageDataManager.h"
#include "game/save/myCrypt.h"
#include "tests/support/ProgramTest.h"

namespace {

namespace fs = std::filesystem;
using program_test::Lines;
using program_test::ProgramTest;
using program_test::ReadAll;
using program_test::Result;

// Runs the stagedata command on small files and judges it by exit code, output text and error
// text. Write puts an input into the scratch folder, Stagedata puts the command's name before the
// arguments and passes them to Exec, and the tests check the Result. The first test also gives the
// encoded file to a StageDataManager in this process. myCrypt's keys are shared static state, so
// tests that call it directly reset them first.
class StageDataCommand : public ProgramTest {
 protected:
  // `stormfang stagedata ARGS`.
  Result Stagedata(std::vector<std::string> args) {
    args.insert(args.begin(), "stagedata");
    return Exec(std::move(args));
  }
  fs::path Write(const std::string& name, const std::string& text) {
    fs::create_directories((dir / name).parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a command reads it.
    std::ofstream(dir / name, std::ios::binary | std::ios::trunc) << text;
    return dir / name;
  }
};

TEST_F(StageDataCommand, AFileItWritesIsReadByTheGamesLoader) {
  const fs::path json = Write("stage.json", "{\"floors\": [3, 4]}");
  fs::create_directories(dir / "res" / "StageJson");
  // LoadStage looks for StageJson/Stage_1.json below resourceFolder, which is set to res further
  // down.
  const fs::path out = dir / "res" / "StageJson" / "Stage_1.json";
  const Result r = Stagedata({"encode", json.string(), out.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  myCrypt::ResetKeys();
  EXPECT_EQ(myCrypt::Decrypt(ReadAll(out)), "{\"floors\": [3, 4]}");

  eng::Engine engine;
  auto* manager = eng::GameObject::Create("StageDataManager")->AddComponent<StageDataManager>();
  manager->resourceFolder = dir / "res";
  EXPECT_TRUE(manager->LoadStage());
  EXPECT_TRUE(manager->stageData.has_value());

  const Result back = Stagedata({"decode", out.string()});
  EXPECT_EQ(back.exitCode, 0) << back.err;
  EXPECT_EQ(back.out, "{\"floors\": [3, 4]}");
}

TEST_F(StageDataCommand, AnotherKeyReadsOnlyWithThatKey) {
  const fs::path json = Write("stage.json", "{}");
  // A DES key is eight bytes, and this one has eight characters. Decoding without it, or with a
  // five-character key, must end in exit code 2 and not in garbled text.
  const Result r = Stagedata({"encode", json.string(), (dir / "keyed").string(), "--key", "s3cr3t!!"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Stagedata({"decode", (dir / "keyed").string(), "--key", "s3cr3t!!"}).out, "{}");
  EXPECT_EQ(Stagedata({"decode", (dir / "keyed").string()}).exitCode, 2);
  EXPECT_EQ(Stagedata({"decode", (dir / "keyed").string(), "--key", "short"}).exitCode, 2);
}

TEST_F(StageDataCommand, UnreadableInputsAreRefusedWithOneLineAndTheOutputIsKept) {
  myCrypt::ResetKeys();
  const std::string good = *myCrypt::Encrypt("{\"wave\": 10}");
  const fs::path kept = Write("kept.json", "earlier");
  // The 12 characters of JSON are padded to 16 bytes, which make 24 characters of Base64. The
  // first 12 of those decode to 9 bytes, so this input passes the Base64 check and fails the block
  // check.
  const std::string cut = Write("cut", good.substr(0, 12)).string();
  const std::string text = Write("text", "hello world").string();
  const std::string badJson = Write("bad.json", "{\"wave\":").string();
  const std::string okJson = Write("ok.json", "{}").string();
  const std::string missing = (dir / "missing").string();
  struct Case {
    const char* mode;
    const std::string* input;
    bool withOutput;
    const char* mentions;
  };
  const Case cases[] = {
      {"decode", &cut, true, "not a whole number of DES blocks"},
      {"decode", &text, true, "not Base64 text"},
      {"encode", &badJson, true, "not JSON"},
      {"decode", &missing, true, "cannot be read"},
      {"encode", &okJson, false, "encode needs an output file"},
      {"scramble", &okJson, true, "mode"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{c.mode, *c.input};
    if (c.withOutput) args.push_back(kept.string());
    const Result r = Stagedata(std::move(args));
    EXPECT_EQ(r.exitCode, 2) << c.mentions;
    const auto lines = Lines(r.err);
    ASSERT_EQ(lines.size(), 1u) << r.err;
    EXPECT_EQ(lines[0].rfind("stormfang stagedata: ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(c.mentions), std::string::npos) << lines[0];
    // Checked after every case, so a refusal that had already truncated the output is caught at
    // the case that did it.
    EXPECT_EQ(ReadAll(kept), "earlier");
  }
}

}  // namespace
