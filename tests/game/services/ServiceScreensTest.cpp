// The local game service's own screens, opened through the front end and closed through the
// CLOSE button's named control (a finger's path through the event system).
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/EventSystem.h"
#include "game/services/AchievementsScreen.h"
#include "game/services/LeaderboardScreen.h"
#include "tests/game/services/ServicesFixture.h"

namespace services_test {
namespace {

// The tests open the leaderboard and achievements screens through the front end, run a frame, and
// then inspect whatever ServiceScreen::Current returns. Screens open only after a successful
// sign-in, and one at a time. The fixture adds the asset folder and an event system to the booted
// engine, since Tap presses a named control and needs a frame for the press and another for the
// release.
class Screens : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    eng::SpriteAtlas::Main().SetAssetDir(SF_ASSET_DIR);
    eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
  }
  void Tap(const char* control) {
    eng::Input::SetControl(control, true);
    Frames(1);
    eng::Input::SetControl(control, false);
    Frames(1);
  }
};

TEST_F(Screens, TheLeaderboardShowsTheBoardBestFirstAndCloses) {
  SignIn();
  front->postScore(2500);
  eng::LocalDateTime::SetNowForTests(kDay1.AddDays(2));
  front->postScore(9100);
  front->displayLeaderboard();
  Frames(1);
  auto* screen = dynamic_cast<LeaderboardScreen*>(ServiceScreen::Current());
  // The cast gives null both when no screen is open and when another kind is, so this one check
  // covers both.
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->boardName, "Best Score");
  ASSERT_EQ(screen->entries.size(), 3u);
  EXPECT_EQ(screen->entries[0], (LocalGameService::Entry{9100, kDay1.AddDays(2)}));
  EXPECT_EQ(screen->entries[1].score, 2500);
  EXPECT_EQ(screen->entries[2].score, 1);  // the default best score sent at sign-in

  Tap(ServiceScreen::kCloseControl);
  EXPECT_EQ(ServiceScreen::Current(), nullptr);
  // The control has to go with its screen, or a press could still be aimed at a screen that is
  // closed.
  EXPECT_FALSE(eng::Input::HasControl(ServiceScreen::kCloseControl));
}

TEST_F(Screens, TheAchievementsListShowsWhichAreUnlockedAndOpeningItClosesTheLeaderboard) {
  SignIn();
  front->WaveClearAchievementCheck(1);
  front->WaveClearAchievementCheck(3);
  front->displayLeaderboard();
  Frames(1);
  // The leaderboard is left open on purpose: opening the second screen has to remove the first.
  front->displayAchievement();
  Frames(1);
  auto* screen = dynamic_cast<AchievementsScreen*>(ServiceScreen::Current());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(eng::GameObject::Find("LeaderboardScreen"), nullptr);
  ASSERT_EQ(screen->rows.size(), Catalog().achievements.size());
  std::vector<bool> unlocked;
  for (const auto& r : screen->rows) unlocked.push_back(r.unlocked.has_value());
  // Rows follow the catalogue's order. Calls 1 and 3 unlock the achievements for waves 10 and 30,
  // which are its first and third entries.
  EXPECT_EQ(unlocked, (std::vector<bool>{true, false, true, false, false}));
  EXPECT_EQ(screen->rows[0].name, Catalog().achievements[0].name);
  EXPECT_EQ(screen->UnlockedCount(), 2);
}

TEST_F(Screens, NothingOpensBeforeSignInOrWhileOffline) {
  // No frames have run yet, so the start-up sign-in cannot have happened.
  front->displayLeaderboard();
  front->displayAchievement();
  Frames(1);
  EXPECT_EQ(ServiceScreen::Current(), nullptr);
  Shutdown();
  online = false;
  Boot();
  // Shutdown destroyed the engine along with the event system made in SetUp, and Boot does not
  // create one.
  eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
  SignIn();
  front->displayLeaderboard();
  front->displayAchievement();
  Frames(1);
  EXPECT_EQ(ServiceScreen::Current(), nullptr);
}

}  // namespace
}  // namespace services_test
