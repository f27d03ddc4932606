// The kit-based front end: present, never called by the game, and never signing in by itself.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/services/SocialPlatformManager.h"
#include "tests/game/services/ServicesFixture.h"

namespace services_test {
namespace {

// Runs the kit front end by itself on the fixture's service, with the other front end destroyed so
// that its sign-in cannot blur the results. The tests call Authenticate on the service themselves
// and then read the log, the scores and the unlocked achievements to see how the front end
// reacted.
class Kit : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // The kit front end alone, on its own provider: no GPGSDemoScript signs in here.
    eng::Destroy(front->gameObject());
    kit = eng::GameObject::Create("SocialPlatformManager")->AddComponent<SocialPlatformManager>();
    kit->kit = service;
    Frames(1);
  }
  SocialPlatformManager* kit = nullptr;
};

TEST_F(Kit, ReportsOnlyAfterTheKitSignsInAndCarriesDecimalPlaces) {
  Frames(kSignInFrames);
  EXPECT_FALSE(service->IsAuthenticated()) << "the kit front end signed in by itself";

  // Stored before the sign-in, because the report made on success reads this value.
  PlayerPrefs::SetInt(GPGSDemoScript::kHighScoreKey, 880);
  service->Authenticate(nullptr);
  EXPECT_EQ(Logged("User logged in successfully."), 1);
  EXPECT_EQ(Logged("ScoreReport : 880"), 1);
  EXPECT_EQ(Logged("Your score is:880"), 1);

  // Two decimal places shift the score by 100, so 12.5 is stored as 1250.
  kit->LeaderBoardReport(12.5f, 2);
  EXPECT_EQ(Scores(), (std::vector<std::int64_t>{1250, 880}));
  // Stage 4 unlocks wave 40 alone, not the earlier ones, and stage 5 reports nothing; with the
  // legendary weapon that makes the two progress lines counted below.
  kit->WaveClearAchievementCheck(4);
  kit->WaveClearAchievementCheck(5);
  kit->GetLegendaryWeapon();
  EXPECT_TRUE(Unlocked(GPGSIds::achievement_wave_40_clear));
  EXPECT_TRUE(Unlocked(GPGSIds::achievement_legendary_weapon));
  EXPECT_FALSE(Unlocked(GPGSIds::achievement_wave_10_clear));
  EXPECT_EQ(Logged("**** ReportAchievementProgresss : 100"), 2);
}

TEST_F(Kit, AFailedSignInIsLoggedAndASecondKitFrontEndRemovesItself) {
  Shutdown();
  // Changed between Shutdown and Boot so the restarted service comes up with it.
  online = false;
  Boot();
  eng::Destroy(front->gameObject());
  kit = eng::GameObject::Create("SocialPlatformManager")->AddComponent<SocialPlatformManager>();
  kit->kit = service;
  auto* second = eng::GameObject::Create("SocialPlatformManager (2)")->AddComponent<SocialPlatformManager>();
  second->kit = service;
  Frames(1);
  EXPECT_EQ(SocialPlatformManager::Instance(), kit);
  EXPECT_FALSE(second->IsAlive());
  service->Authenticate(nullptr);
  EXPECT_EQ(Logged("User login failed."), 1);
}

}  // namespace
}  // namespace services_test
