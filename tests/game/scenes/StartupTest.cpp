// Start-up of the real program: broken content, a missing or incomplete asset folder and a missing
// display stop it with exit code 2 and one line; a headless run without a data folder keeps the
// player's store out of reach.
#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>

#include "tests/support/ProgramTest.h"

namespace {
using namespace program_test;

// Each test starts the real program with Exec and judges it only by its exit code, its error lines
// and the files it leaves. Broken or incomplete folders are built under the test's own folder and
// handed over through environment variables, which are set just before the run and put back right
// after it so that later tests see the usual values. ContentWith serves the content cases, and
// AssetsWithout the asset ones. The last two tests form a pair: a headless run touches no player
// store by default, but writes one where --data-dir points.
class Startup : public ProgramTest {
 protected:
  // A copy of the shipped content with one file replaced.
  fs::path ContentWith(const std::string& file, const std::string& text) {
    fs::path folder = dir / "content";
    fs::create_directories(folder);
    // The copy has no overwrite option, so it throws if a file is already there. The caller must
    // remove the folder before asking for the next one.
    fs::copy(SF_CONTENT_DIR, folder, fs::copy_options::recursive);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // program starts.
    std::ofstream(folder / file, std::ios::trunc) << text;
    return folder;
  }
};

TEST_F(Startup, BrokenContentEndsWithOneLineNamingTheFile) {
  std::ifstream in(fs::path(SF_CONTENT_DIR) / "weapons.json");
  auto weapons = nlohmann::json::parse(in);
  // The case below expects the message to name STORMFANG, so index 16 must stay that weapon's
  // place in the shipped list.
  weapons["weapons"][16]["weaponClass"] = "S";
  std::ifstream themesIn(fs::path(SF_CONTENT_DIR) / "themes.json");
  auto themes = nlohmann::json::parse(themesIn);
  themes["breakEffects"][0]["sounds"] = "loud";
  std::ifstream playIn(fs::path(SF_CONTENT_DIR) / "ui" / "play.json");
  std::string play((std::istreambuf_iterator<char>(playIn)), std::istreambuf_iterator<char>());
  // The 13 characters are the 11 of ui/btn/jump plus its two quotes. The edit keeps the JSON well
  // formed, so only the picture lookup can fail. If the layout no longer holds this name, find
  // returns npos and replace throws.
  play.replace(play.find("\"ui/btn/jump\""), 13, "\"ui/btn/jupm\"");
  struct Case {
    std::string file, text, mentions;
  };
  // Parses the shipped file anew on each call, so every case carries just its own edit.
  auto edited = [](const char* file, const std::function<void(nlohmann::json&)>& edit) {
    std::ifstream f(fs::path(SF_CONTENT_DIR) / file);
    auto j = nlohmann::json::parse(f);
    edit(j);
    return j.dump();
  };
  const std::vector<Case> cases = {
      {"pets.json", "{\"pets\": [", "pets.json"},
      {"weapons.json", weapons.dump(), "STORMFANG"},
      {"themes.json", themes.dump(), "themes.json: breakEffects[0] (FloorBreakEffect): sounds"},
      {"ui/play.json", play,
       "ui/play.json: node \"PlayCanvas/Main/jump/JumpFace\": image: sprite: no picture \"ui/btn/jupm\""},
      // Buildings and the rig come from the same folder and are checked before the first frame.
      {"buildings.json", "{\"floors\": 3}", "buildings.json"},
      {"buildings.json", edited("buildings.json", [](auto& j) { j["floors"][0]["hpRatio"] = 1e30; }), "hpRatio"},
      {"buildings.json", edited("buildings.json", [](auto& j) { j["floors"][0]["sprite"] = "floor/no-such-picture"; }),
       "\"floor/no-such-picture\" is not in the atlas"},
      {"hero_rig.json", edited("hero_rig.json", [](auto& j) { j["height"] = 1e308; }), "height"},
      {"hero_rig.json",
       edited("hero_rig.json",
              [](auto& j) {
                // The braces become a two-element JSON array, because the first element is not a
                // string.
                j["parts"][1]["offset"] = {0, -1e30};
              }),
       "offset"},
      {"hero_rig.json", edited("hero_rig.json", [](auto& j) { j["parts"].back()["name"] = "tail"; }), "part \"tail\""},
  };
  for (const Case& c : cases) {
    const fs::path folder = ContentWith(c.file, c.text);
    ::setenv("SF_CONTENT_DIR", folder.c_str(), 1);
    const Result r = Exec({"--headless", "--frames", "5", "--data-dir", (dir / "data").string()});
    ::unsetenv("SF_CONTENT_DIR");
    EXPECT_EQ(r.exitCode, 2) << c.file;
    const auto lines = Lines(r.err);
    // This must be an ASSERT: lines[0] is read next and would be out of range if the program
    // printed nothing.
    ASSERT_EQ(lines.size(), 1u) << r.err;
    EXPECT_NE(lines[0].find(c.mentions), std::string::npos) << lines[0];
    // Several cases reuse the same folder, and a leftover file would make the next ContentWith
    // throw.
    fs::remove_all(folder);
  }
}

// A copy of the build's assets (links) without `drop`, a path under the asset folder.
fs::path AssetsWithout(const fs::path& into, const fs::path& drop) {
  const fs::path from = SF_ASSET_DIR;
  fs::create_directories(into);
  // The walk yields a directory before its contents, so the parent of each link exists by the time
  // the link is made.
  for (auto it = fs::recursive_directory_iterator(from); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path rel = fs::relative(it->path(), from);
    // Skips this one entry only. The walk would still go down into a dropped directory, so drop
    // has to name a file.
    if (rel == drop) continue;
    if (it->is_directory())
      fs::create_directories(into / rel);
    else
      fs::create_symlink(it->path(), into / rel);
  }
  return into;
}

TEST_F(Startup, AMissingOrIncompleteAssetFolderEndsWithOneLine) {
  struct Case {
    std::string what;
    fs::path assets;
    std::string mentions;
  };
  // All the folders are built before the first run, and create_symlink fails on an existing name,
  // so each incomplete case needs a folder of its own.
  const Case cases[] = {
      {"missing", dir / "no-such-assets", "does not exist"},
      {"no atlas index", AssetsWithout(dir / "a1", "atlas/index.json"), "atlas/index.json"},
      {"a page", AssetsWithout(dir / "a2", "atlas/common_0.webp"), "atlas/common_0.webp is missing"},
      {"a sound", AssetsWithout(dir / "a3", "Sound/SFX/building_down.ogg"), "Sound/SFX/building_down.ogg"},
      {"a font", AssetsWithout(dir / "a4", "fonts/NanumGothicBold.ttf"), "fonts/NanumGothicBold.ttf is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ::setenv("SF_ASSET_DIR", c.assets.c_str(), 1);
    const Result r = Exec({"--headless", "--frames", "5", "--data-dir", (dir / "data").string()});
    ::unsetenv("SF_ASSET_DIR");
    EXPECT_EQ(r.exitCode, 2);
    const auto lines = Lines(r.err);
    ASSERT_EQ(lines.size(), 1u) << r.err;
    EXPECT_NE(lines[0].find(c.mentions), std::string::npos) << lines[0];
  }
}

TEST_F(Startup, WithoutADisplayAWindowedRunEndsWithOneLine) {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  // Copied because the pointer from getenv may not outlive the change to the variable. An empty
  // value counts as unset here.
  const std::string saved = driver ? driver : "";
  ::unsetenv("SDL_VIDEODRIVER");  // what a player's shell holds: SDL picks a driver itself
  const Result r = Exec({"--frames", "5", "--data-dir", (dir / "data").string()});
  if (!saved.empty()) ::setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  EXPECT_EQ(r.exitCode, 2);
  const auto lines = Lines(r.err);
  ASSERT_EQ(lines.size(), 1u) << r.err;
  // The one line has to tell the player of the option that runs without a display.
  EXPECT_NE(lines[0].find("--headless"), std::string::npos) << lines[0];
}

TEST_F(Startup, AHeadlessRunWithoutADataFolderLeavesThePlayersStoreAlone) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const std::string saved = xdg ? xdg : "";
  ::setenv("XDG_DATA_HOME", (dir / "xdg").c_str(), 1);
  // With no --data-dir given, a store opened by mistake would land under the redirected folder,
  // where the check below finds it.
  const Result r = Exec({"--headless", "--frames", "30"});
  // Setting an empty string would leave the variable defined, so an unset one is removed instead.
  if (saved.empty())
    ::unsetenv("XDG_DATA_HOME");
  else
    ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_FALSE(fs::exists(dir / "xdg" / "stormfang")) << "the player's data folder was touched";
}

TEST_F(Startup, ShippedContentStartsAndWritesTheFirstRunSave) {
  const Result r = Exec({"--headless", "--frames", "10", "--data-dir", (dir / "data").string()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(fs::exists(dir / "data" / "prefs.db"));
}

}  // namespace
