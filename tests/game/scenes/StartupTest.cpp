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
    fs::path folder = dir / "content";
    fs::create_directories(folder);
    for (const auto& e : fs::directory_iterator(SF_CONTENT_DIR)) fs::copy_file(e.path(), folder / e.path().filename());
    std::ofstream(folder / file, std::ios::trunc) << text;
    return folder;
  }
};

TEST_F(Startup, BrokenContentEndsWithOneLineNamingTheFile) {
  std::ifstream in(fs::path(SF_CONTENT_DIR) / "weapons.json");
  auto weapons = nlohmann::json::parse(in);
  weapons["weapons"][16]["weaponClass"] = "S";
  struct Case {
    std::string file, text, mentions;
  };
  const std::vector<Case> cases = {
      {"pets.json", "{\"pets\": [", "pets.json"},
      {"weapons.json", weapons.dump(), "STORMFANG"},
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
