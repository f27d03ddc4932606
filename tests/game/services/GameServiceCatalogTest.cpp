// The local service's catalogue: the shipped file describes every id the front ends report to, and
// a broken file is refused with a line naming the file, the entry and the problem.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "game/content/ContentError.h"
#include "game/services/GPGSIds.h"
#include "game/services/GameServiceCatalog.h"

namespace {

namespace fs = std::filesystem;

// The first test loads the shipped catalogue and looks up the ids that the front end uses. The
// second writes one faulty catalogue after another into a temporary folder and expects Load to
// throw a ContentError whose text leads to the fault.
TEST(GameServiceCatalog, TheShippedCatalogueDescribesEveryReportedId) {
  const GameServiceCatalog c = GameServiceCatalog::Load(SF_CONTENT_DIR);
  ASSERT_NE(c.FindLeaderboard(GPGSIds::leaderboard_best_score), nullptr);
  // The pointers are compared, so the display name and the id must lead to the very same entry.
  EXPECT_EQ(c.FindLeaderboard("Best Score"), c.FindLeaderboard(GPGSIds::leaderboard_best_score));
  for (std::string_view id :
       {GPGSIds::achievement_wave_10_clear, GPGSIds::achievement_wave_20_clear, GPGSIds::achievement_wave_30_clear,
        GPGSIds::achievement_wave_40_clear, GPGSIds::achievement_legendary_weapon})
    EXPECT_NE(c.FindAchievement(id), nullptr) << id;
  // Equal to the number of ids looked up above, so an achievement added to the file has to be
  // added to this list too.
  EXPECT_EQ(c.achievements.size(), 5u);
}

TEST(GameServiceCatalog, BrokenFilesAreRefusedNamingTheEntry) {
  std::string pattern = (fs::temp_directory_path() / "stormfang-catalog-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so it needs the string's own writable buffer,
  // and pattern holds the real folder name afterwards.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  struct Case {
    std::string text, mentions;
  };
  const std::vector<Case> cases = {
      {R"({"leaderboards": [{"id": "short", "name": "Best"}], "achievements": []})", "leaderboards[0]"},
      {R"({"leaderboards": [], "achievements": [{"id": "CgkIs7rmfANGEAIQAg", "name": "A", "description": ""},
          {"id": "CgkIs7rmfANGEAIQAg", "name": "B", "description": ""}]})",
       "achievements[1] (CgkIs7rmfANGEAIQAg): id \"CgkIs7rmfANGEAIQAg\" is used twice"},
      {R"({"leaderboards": [], "achievements": [{"id": "CgkIs7rmfANGEAIQAg", "name": "A"}]})", "description"},
      {R"({"leaderboards": [{"id": "CgkIs7rmfANGEAIQAQ", "name": ""}], "achievements": []})", "name is empty"},
  };
  for (const Case& c : cases) {
    // The same file is overwritten for each case, and the temporary stream closes before Load
    // reads it.
    std::ofstream(dir / GameServiceCatalog::kFileName, std::ios::trunc) << c.text;
    try {
      GameServiceCatalog::Load(dir);
      // Reached only when Load accepts the broken text. An exception of another type is not caught
      // below and fails the test as well.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const ContentError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("gameservices.json"), std::string::npos) << what;
      EXPECT_NE(what.find(c.mentions), std::string::npos) << what;
    }
  }
  fs::remove_all(dir);
}

}  // namespace
