// The game's front end to the game service on the local provider: start-up sign-in, score and
// achievement reports, what is kept across restarts, and what an offline session sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/game/services/ServicesFixture.h"

namespace services_test {
namespace {

using Front = ServicesTest;

// The tests advance frames and call the front end as the game would, then read the outcome from
// the log, from the provider's board and achievements, and from the stored keys. SignIn merely
// runs enough frames for the start-up sign-in, so reports have to come after it, and its outcome
// depends on the online flag that Boot gave the provider. A successful sign-in itself posts the
// stored best score, or 1 when none is stored, which is why a 1 turns up in several expected
// boards.
TEST_F(Front, SignsInThreeSecondsAfterStartAndReportsTheStoredBestScore) {
  struct Case {
    std::optional<int> highScore;
    std::int64_t reported;
  };
  for (const Case c : {Case{std::nullopt, 1}, Case{4200, 4200}}) {
    // Written after boot but before any frame, so the case passes only if the front end reads the
    // key later than its own creation.
    if (c.highScore) PlayerPrefs::SetInt(GPGSDemoScript::kHighScoreKey, *c.highScore);
    Frames(170);  // 2.83 s
    EXPECT_FALSE(front->Authenticated());
    EXPECT_EQ(GameService::Active(), nullptr);
    EXPECT_TRUE(Scores().empty());
    // Brings the total to 200 frames, or 3.33 s at 60 frames a second, past the three-second mark.
    Frames(30);
    EXPECT_TRUE(front->Authenticated());
    EXPECT_EQ(front->leaderboard, GPGSIds::leaderboard_best_score);
    EXPECT_EQ(Logged("Login Sucess"), 1);
    EXPECT_EQ(Logged("Add Score Sucess"), 1);
    EXPECT_EQ(Scores(), std::vector<std::int64_t>{c.reported});
    // The next case must look like a first run: no stored score or board, no old log lines to
    // count, and a front end that has not signed in.
    PlayerPrefs::DeleteAll();
    log.clear();
    Restart();
  }
}

TEST_F(Front, ALowerScoreNeverReplacesTheBestAndARepeatKeepsItsFirstDate) {
  SignIn();
  front->postScore(5000);
  eng::LocalDateTime::SetNowForTests(kDay1.AddDays(1));
  front->postScore(3000);
  front->postScore(5000);  // the best again, at the next sign-in
  const auto board = service->Board(GPGSIds::leaderboard_best_score);
  // Four posts give three entries: the 1 from sign-in, 3000, and 5000 once although it was posted
  // twice.
  ASSERT_EQ(Scores(), (std::vector<std::int64_t>{5000, 3000, 1}));
  EXPECT_EQ(board[0].date, kDay1);
  EXPECT_EQ(board[1].date, kDay1.AddDays(1));

  // The board keeps the best ten runs.
  for (int s = 100; s <= 1200; s += 100) front->postScore(s);
  // The loop adds twelve scores to 5000, 3000 and 1, fifteen in all. The best ten are 5000, 3000
  // and 1200 down to 500, so 400 and below drop out.
  ASSERT_EQ(Scores().size(), LocalGameService::kMaxEntries);
  EXPECT_EQ(Scores().front(), 5000);
  EXPECT_EQ(Scores().back(), 500);
}

TEST_F(Front, BossesOfWaves10To40UnlockTheirAchievementAndLaterBossesPostNothing) {
  SignIn();
  const std::vector<std::pair<int, std::string_view>> unlocking = {{1, GPGSIds::achievement_wave_10_clear},
                                                                   {2, GPGSIds::achievement_wave_20_clear},
                                                                   {3, GPGSIds::achievement_wave_30_clear},
                                                                   {4, GPGSIds::achievement_wave_40_clear}};
  for (const auto& [num, id] : unlocking) {
    // Checked just before each call, so an earlier number that unlocked a later achievement would
    // be caught.
    EXPECT_FALSE(Unlocked(id)) << num;
    front->WaveClearAchievementCheck(num);
    EXPECT_TRUE(Unlocked(id)) << num;
  }
  EXPECT_EQ(Logged("postAchievement Result : True"), 4);
  const std::string before = PlayerPrefs::GetString(LocalGameService::kStoreKey);
  for (int num : {5, 6, 0}) front->WaveClearAchievementCheck(num);
  // Four calls above and three here: the check logs its line even for a number that has no
  // achievement.
  EXPECT_EQ(Logged("WaveClearAchievementCheck"), 7);
  // Counting both results shows that the other numbers attempted no post at all, rather than a
  // post that failed.
  EXPECT_EQ(Logged("postAchievement Result : True") + Logged("postAchievement Result : False"), 4);
  EXPECT_EQ(PlayerPrefs::GetString(LocalGameService::kStoreKey), before);
  EXPECT_FALSE(Unlocked(GPGSIds::achievement_legendary_weapon));
  front->postLegendaryAch();
  EXPECT_TRUE(Unlocked(GPGSIds::achievement_legendary_weapon));

  front->postAchievement("CgkIs7rmfANGEAIQZZ", 100);  // no such achievement
  EXPECT_EQ(Logged("postAchievement Result : False"), 1);
}

TEST_F(Front, AnUnlockedAchievementStaysUnlockedAcrossRestartsAndKills) {
  SignIn();
  front->WaveClearAchievementCheck(2);
  // A copy of the store as the disk holds it now stands for the process being killed here.
  const fs::path original = dir;
  const fs::path killed = dir.string() + "-killed";
  fs::create_directories(killed);
  // The program is still running and has had no shutdown in which to save, so the unlock must
  // already be on disk to be in this copy.
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file()) fs::copy_file(e.path(), killed / e.path().filename());

  // With the clock moved on, an achievement unlocked a second time would show a later date than
  // kDay1.
  eng::LocalDateTime::SetNowForTests(kDay1.AddDays(3));
  Restart();
  SignIn();
  EXPECT_EQ(service->Achievement(GPGSIds::achievement_wave_20_clear).unlocked, kDay1);
  front->postAchievement(front->achievementClearWave20, 10);  // lower progress later
  front->WaveClearAchievementCheck(2);                        // and the same boss again
  EXPECT_EQ(service->Achievement(GPGSIds::achievement_wave_20_clear).unlocked, kDay1);
  // A report of 10 after the full 100 must not lower the stored progress.
  EXPECT_EQ(service->Achievement(GPGSIds::achievement_wave_20_clear).progress, 100);

  Shutdown();
  // TearDown removes only the folder that dir names, so the first one is deleted here, after
  // Shutdown has let go of the store.
  fs::remove_all(original);
  dir = killed;  // TearDown removes it
  Boot();
  EXPECT_EQ(service->Achievement(GPGSIds::achievement_wave_20_clear).unlocked, kDay1);
}

TEST_F(Front, OfflineNothingIsReportedAndTheBestScoreGoesOutAtTheNextSignIn) {
  // The provider takes the online flag when Boot constructs it, so changing the flag alone has no
  // effect on a running one.
  Shutdown();
  online = false;
  Boot();
  SignIn();
  EXPECT_EQ(Logged("Login failed"), 1);
  EXPECT_FALSE(front->Authenticated());
  front->postScore(6000);  // a run's game over
  PlayerPrefs::SetInt(GPGSDemoScript::kHighScoreKey, 6000);
  front->WaveClearAchievementCheck(1);
  front->postLegendaryAch();
  // Neither outcome is logged, so the offline post was dropped before it reached the provider.
  EXPECT_EQ(Logged("Add Score Sucess") + Logged("Add Score Fail"), 0);
  EXPECT_EQ(Logged("postAchievement Result : True") + Logged("postAchievement Result : False"), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey(LocalGameService::kStoreKey));

  online = true;
  Restart();
  SignIn();
  // The 6000 comes from the high-score key, not from the offline postScore call. Achievements have
  // no such key, so those earned offline stay locked.
  EXPECT_EQ(Scores(), std::vector<std::int64_t>{6000});
  for (const auto& a : Catalog().achievements) EXPECT_FALSE(Unlocked(a.id)) << a.name << " was queued";
}

TEST_F(Front, ASecondFrontEndRemovesItselfAndTheFirstKeepsReporting) {
  auto* second = eng::GameObject::Create("GPGSDemoScript (2)")->AddComponent<GPGSDemoScript>();
  Frames(1);
  EXPECT_EQ(GPGSDemoScript::Instance(), front);
  EXPECT_FALSE(second->IsAlive());
  SignIn();
  EXPECT_EQ(Logged("Login Sucess"), 1);
}

TEST_F(Front, AStoredRecordThatCannotBeReadIsKeptAsideAndTheServiceStartsEmpty) {
  PlayerPrefs::SetString(LocalGameService::kStoreKey, "{\"leaderboards\": 3");
  Restart();
  // Checked before signing in, because the sign-in posts a score and so writes a new record under
  // the store key.
  EXPECT_EQ(PlayerPrefs::GetString(LocalGameService::kUnreadableKey), "{\"leaderboards\": 3");
  SignIn();
  EXPECT_EQ(Scores(), std::vector<std::int64_t>{1});
}

}  // namespace
}  // namespace services_test
