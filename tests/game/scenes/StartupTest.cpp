// Start-up of the real program: broken content stops it with exit code 2 and one line.
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "tests/support/ProgramTest.h"

namespace {
using namespace program_test;

class Startup : public ProgramTest {
 protected:
  // A copy of the shipped content with one file replaced.
  fs::path ContentWith(const std::string& file, const std::string& text) {
    const fs::path folder = dir / "content";
    fs::create_directories(folder);
    fs::copy(SF_CONTENT_DIR, folder, fs::copy_options::recursive);
    std::ofstream(folder / file, std::ios::trunc) << text;
    return folder;
  }
};

TEST_F(Startup, BrokenContentEndsWithOneLineNamingTheFile) {
  std::ifstream in(fs::path(SF_CONTENT_DIR) / "weapons.json");
  auto weapons = nlohmann::json::parse(in);
  weapons["weapons"][16]["weaponClass"] = "S";
  std::ifstream themesIn(fs::path(SF_CONTENT_DIR) / "themes.json");
  auto themes = nlohmann::json::parse(themesIn);
  themes["breakEffects"][0]["sounds"] = "loud";
  std::ifstream playIn(fs::path(SF_CONTENT_DIR) / "ui" / "play.json");
  std::string play((std::istreambuf_iterator<char>(playIn)), std::istreambuf_iterator<char>());
  play.replace(play.find("\"ui/btn/jump\""), 13, "\"ui/btn/jupm\"");
  struct Case {
    std::string file, text, mentions;
  };
  const std::vector<Case> cases = {
      {"pets.json", "{\"pets\": [", "pets.json"},
      {"weapons.json", weapons.dump(), "STORMFANG"},
      {"themes.json", themes.dump(), "themes.json: breakEffects[0] (FloorBreakEffect): sounds"},
      {"ui/play.json", play, "ui/play.json: node \"PlayCanvas/Main/jump/JumpFace\": image: sprite: no picture \"ui/btn/jupm\""},
  };
  for (const Case& c : cases) {
    const fs::path folder = ContentWith(c.file, c.text);
    ::setenv("SF_CONTENT_DIR", folder.c_str(), 1);
    const Result r = Exec({"--headless", "--frames", "5", "--data-dir", (dir / "data").string()});
    ::unsetenv("SF_CONTENT_DIR");
    EXPECT_EQ(r.exitCode, 2) << c.file;
    const auto lines = Lines(r.err);
    ASSERT_EQ(lines.size(), 1u) << r.err;
    EXPECT_NE(lines[0].find(c.mentions), std::string::npos) << lines[0];
    fs::remove_all(folder);
  }
}

TEST_F(Startup, ShippedContentStartsAndWritesTheFirstRunSave) {
  const Result r = Exec({"--headless", "--frames", "10", "--data-dir", (dir / "data").string()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(fs::exists(dir / "data" / "prefs.db"));
}

}  // namespace
