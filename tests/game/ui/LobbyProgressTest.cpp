// What the lobby keeps across runs and restarts of the program: the tutorial chain, the weapon level
// compensation, the hidden logo reward, the rating prompt, the options, and the counters after a run.
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/content/BigInteger.h"
#include "game/play/GameManager.h"
#include "game/save/ComfortOptions.h"
#include "game/save/InventoryManager.h"
#include "game/save/MyWeaponData.h"
#include "game/ui/lobby/FrontUI.h"
#include "game/ui/lobby/LogoHidden.h"
#include "tests/game/ui/LobbyFixture.h"

namespace lobby_test {
namespace {

struct Steps {
  bool goShop, gacha, goInventory, upgrade;
  bool operator==(const Steps&) const = default;
};
Steps Pending() {
  const MyData& d = PlayerInfo::GetOrCreate()->myData;
  return {d.isShowSecondTutorialsGoShop, d.isShowSecondTutorialsGacha, d.isShowSecondTutorialsGoInventory,
          d.isShowSecondTutorialsUpgrade};
}

TEST_F(LobbyTest, TheTutorialChainAdvancesInItsOrderAndResumesAfterARestart) {
  Lobby();
  // The in-play tutorial has been played: the lobby's chain starts with the shop.
  Save().isShowTutorials = true;
  Save().isShowSecondTutorialsGoShop = true;
  Save().coin = 2000;  // what the in-play tutorial pays
  PlayerInfo::GetOrCreate()->SaveData();
  Restart();
  EXPECT_TRUE(Shown("Tutorial2GoShop"));
  EXPECT_FALSE(Shown("TutorialGuide")) << "the guidance towards the in-play tutorial has gone";
  EXPECT_FALSE(Shown("StartButton")) << "only the shop leads anywhere during the shop step";
  for (const char* later : {"tutorialBox", "tutorialGoInventory", "tutorialUpgrade"}) {
    EXPECT_FALSE(HasControl(later)) << later;
    Tap(later);
  }
  EXPECT_EQ(Pending(), (Steps{true, false, false, false})) << "a later step cannot come first";

  Tap("tutorialGoShop");
  Frames(40);
  EXPECT_EQ(Ui().selectScrollNum, UIMainManager::kShopPage);
  EXPECT_TRUE(Shown("TutorialGaCha"));
  EXPECT_EQ(Pending(), (Steps{false, true, false, false}));

  Restart();  // the box step again, on the shop page
  EXPECT_EQ(Ui().selectScrollNum, UIMainManager::kShopPage);
  EXPECT_TRUE(Shown("TutorialGaCha"));
  EXPECT_FALSE(Shown("Tutorial2GoShop"));
  Tap("tutorialBox");  // the store's tutorial box: paid, drawn, and the step is done
  EXPECT_FALSE(Shown("TutorialGaCha"));
  EXPECT_EQ(Pending(), (Steps{false, false, true, false}));

  Restart();  // the store shows the inventory step after the box; after a restart the lobby does
  EXPECT_TRUE(Shown("Tutorial2GoInven"));
  Tap("tutorialGoInventory");
  Frames(40);
  EXPECT_EQ(Ui().selectScrollNum, 0);
  EXPECT_TRUE(Shown("Tutorial2Upgrade"));
  EXPECT_EQ(Pending(), (Steps{false, false, false, true}));
  Tap("tutorialUpgrade");
  EXPECT_EQ(Pending(), (Steps{false, false, false, false}));

  Restart();
  for (const char* g : {"Tutorial2GoShop", "TutorialGaCha", "Tutorial2GoInven", "Tutorial2Upgrade"})
    EXPECT_FALSE(Shown(g)) << g;
  EXPECT_EQ(Ui().selectScrollNum, UIMainManager::kHomePage);
}

TEST_F(LobbyTest, TheWeaponLevelCompensationPaysOnce) {
  Lobby();
  EXPECT_FALSE(Shown("WeaponLimitPopup")) << "nothing above the cap, nothing to pay";
  InventoryManager* inv = InventoryManager::GetOrCreate();
  inv->GetWeaponData(EWeapon::SWORD_04)->Level = 35;   // class S: 5 × 100
  inv->GetWeaponData(EWeapon::SWORD_01)->Level = 31;   // class C: 1 × 5
  inv->GetWeaponData(EWeapon::STORMFANG)->Level = 40;  // the legendary weapon is not looked at
  inv->SaveData();
  Restart();
  ASSERT_TRUE(Shown("WeaponLimitPopup"));
  EXPECT_EQ(Ui().rewardDia, 505);
  EXPECT_EQ(Ui().weaopnLimitRewardDiaText->text(), "505 diamonds");
  EXPECT_FALSE(HasControl("weaponLimitReward")) << "the button waits 4 s";
  Frames(170);
  ASSERT_TRUE(HasControl("weaponLimitReward"));
  Tap("weaponLimitReward");
  Tap("weaponLimitReward");  // a second press finds no button
  Frames(150);               // the counter rolls after 1.6 s, over 0.6 s
  EXPECT_EQ(Save().crystal, 505);
  EXPECT_EQ(PlayerInfo::GetOrCreate()->SHOWCRYSTAL(), 505);
  EXPECT_FALSE(Shown("WeaponLimitPopup"));
  inv = InventoryManager::GetOrCreate();  // the restarted program's
  EXPECT_EQ(inv->GetWeaponData(EWeapon::SWORD_04)->Level, 30);
  EXPECT_EQ(inv->GetWeaponData(EWeapon::SWORD_01)->Level, 30);

  Restart();
  EXPECT_FALSE(Shown("WeaponLimitPopup"));
  EXPECT_EQ(Save().crystal, 505);
  EXPECT_EQ(InventoryManager::GetOrCreate()->GetWeaponData(EWeapon::SWORD_04)->Level, 30);
}

class LogoGesture : public LobbyTest {
 protected:
  // Holds the logo for `holdFrames`, pulls it up by `up` canvas units and lets go.
  void PullLogo(int holdFrames, float up) {
    const eng::Vec2 at = CentreOf("Logo");
    eng::Input::InjectPointer(0, eng::EPointerPhase::Down, at);
    Frames(holdFrames);
    for (int k = 1; k <= 10; ++k) {
      eng::Input::InjectPointer(0, eng::EPointerPhase::Move, {at.x, at.y + up * static_cast<float>(k) / 10});
      Frames(1);
    }
    eng::Input::InjectPointer(0, eng::EPointerPhase::Up, {at.x, at.y + up});
    Frames(90);
  }
  static LogoHidden& Logo() { return *eng::GameObject::Find("Logo")->GetComponent<LogoHidden>(); }
};

TEST_F(LogoGesture, LiftingTheFingerBeforeHalfASecondNeverPicksTheLogoUp) {
  Lobby();
  const float rest = Logo().rectTransform->anchoredPosition().y;
  PullLogo(15, 700);  // lifted 0.43 s after the press
  EXPECT_FALSE(Shown("HiddenButton"));
  EXPECT_NEAR(Logo().rectTransform->anchoredPosition().y, rest, 0.5f) << "the logo stays where it rests";
  EXPECT_EQ(Logo().pointerId, LogoHidden::kNoPointer);
  EXPECT_EQ(Logo().clickTotalTime, 0);
}

TEST_F(LogoGesture, TheHiddenRewardPaysOnceAlsoAfterARestart) {
  Lobby();
  // A second finger on the logo while the first holds it is ignored.
  const eng::Vec2 at = CentreOf("Logo");
  eng::Input::InjectPointer(0, eng::EPointerPhase::Down, at);
  Frames(5);
  eng::Input::InjectPointer(1, eng::EPointerPhase::Down, at);
  Frames(1);
  EXPECT_EQ(Logo().pointerId, 0);
  eng::Input::InjectPointer(1, eng::EPointerPhase::Up, at);
  eng::Input::InjectPointer(0, eng::EPointerPhase::Up, at);
  Frames(90);

  PullLogo(40, 700);  // held 0.67 s: it lifts, and let go high it flies off
  ASSERT_TRUE(Shown("HiddenButton"));
  EXPECT_EQ(Logo().rectTransform->anchoredPosition().y, LogoHidden::kFlyOffY);
  Tap("hiddenReward");
  Frames(120);
  EXPECT_EQ(Save().crystal, LogoHidden::kReward);
  EXPECT_TRUE(Save().getHiddenItem);
  EXPECT_FALSE(Shown("HiddenButton"));

  Restart();
  PullLogo(40, 700);
  EXPECT_FALSE(Shown("HiddenButton")) << "the gesture is ignored once the reward is taken";
  EXPECT_EQ(Save().crystal, LogoHidden::kReward);
}

TEST_F(LobbyTest, TheRatingPromptShowsOnceAfterTheFifthRunStarted) {
  Lobby();
  EXPECT_FALSE(Shown("RateUsPopup"));
  Save().gamePlayCount = 5;
  PlayerInfo::GetOrCreate()->SaveData();
  Restart();
  EXPECT_TRUE(Shown("RateUsPopup"));
  EXPECT_TRUE(Save().watchedRateUs);
  Tap("rateUsLater");
  EXPECT_FALSE(Shown("RateUsPopup"));
  Restart();
  EXPECT_FALSE(Shown("RateUsPopup"));
}

TEST_F(LobbyTest, TheOptionsAreSavedAndAppliedWhenTheLobbyComesBack) {
  Lobby();
  Tap("settings");
  EXPECT_TRUE(Shown("SoundOffButton"));
  EXPECT_FALSE(Shown("SoundOnButton"));
  Tap("soundOff");
  Tap("musicOff");
  EXPECT_FALSE(ComfortOptions::ReduceFlashesAndShakes());
  Tap("reduceFlashesOn");
  EXPECT_TRUE(Shown("FlashesReduced"));
  Tap("settingClose");
  Restart();
  EXPECT_FALSE(Save().isSoundOn);
  EXPECT_FALSE(Save().isMusicOn);
  EXPECT_TRUE(AudioManager::GetOrCreate()->sfxOff);
  EXPECT_TRUE(ComfortOptions::ReduceFlashesAndShakes());
  EXPECT_FLOAT_EQ(ComfortOptions::FlashAmount(1), ComfortOptions::kFlashCap);
  EXPECT_FLOAT_EQ(ComfortOptions::ShakeStrength(0.4f), 0.2f);
  Tap("settings");
  EXPECT_TRUE(Shown("SoundOnButton"));
  EXPECT_TRUE(Shown("MusicOnButton"));
  Tap("soundOn");
  Tap("reduceFlashesOff");
  EXPECT_TRUE(Save().isSoundOn);
  EXPECT_FALSE(AudioManager::GetOrCreate()->sfxOff);
  EXPECT_FLOAT_EQ(ComfortOptions::FlashAmount(1), 1);
}

TEST_F(LobbyTest, ARunFromTheLobbyReturnsToTheHomePageWithTheRunsCoinsOnTheCounter) {
  Lobby();
  Tap("start");
  Tap("stage0");
  for (int i = 0; i < 400 && !(GameManager::Instance() && GameManager::Instance()->IsGameStart()); ++i) Frames(1);
  ASSERT_EQ(SceneName(), "Play");
  ASSERT_TRUE(GameManager::Instance()->IsGameStart());
  for (int i = 0; i < 300 && !GameManager::Instance()->isGameOver; ++i) {
    Tap("attack");
    Frames(30);
  }
  ASSERT_TRUE(GameManager::Instance()->isGameOver);
  const int coins = Save().coin;
  ASSERT_GT(coins, 0) << "the run broke no floor";
  // The play screen's way back: the cover, then the lobby by name.
  FrontUI::GetOrCreate()->LoadingOn([] { eng::SceneManager::LoadScene(GameScenes::kLobbyName); }, 0.5f);
  for (int i = 0; i < 200 && SceneName() != "MainUI"; ++i) Frames(1);
  ASSERT_EQ(SceneName(), "MainUI");
  Frames(kSettle);
  EXPECT_EQ(Ui().selectScrollNum, UIMainManager::kHomePage);
  EXPECT_TRUE(Shown("StartButton"));
  EXPECT_FALSE(FrontUI::Instance()->IsLoadingShown());
  EXPECT_EQ(eng::GameObject::Find("CoinText")->GetComponent<eng::Text>()->text(), BigInteger(coins).ToStringN0());
}

}  // namespace
}  // namespace lobby_test
