// Advertising through the local provider, driven as a player drives it: a bonus button on a small
// screen asks for a rewarded video, the full-screen ad counts down on real time (play frozen), and
// its close button ("adClose") ends it early. Watched to the end pays; closed early pays nothing;
// no video ready refuses; with ad removal bought the bonus pays without a video.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/content/GameDictionary.h"
#include "game/i18n/LanguageManager.h"
#include "game/save/PlayerInfo.h"
#include "game/services/ADManager.h"
#include "game/services/LocalAdProvider.h"
#include "game/services/LocalAdScreen.h"
#include "game/services/RewardedVideoOffer.h"
#include "game/ui/ScreenBuilder.h"
#include "game/ui/ScreenLayout.h"

namespace {

constexpr int kBonus = 1;  // the offer's reward index
constexpr int kCoins = 250;

class Advertising : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60.0;

  void SetUp() override {
    engine.emplace();
    eng::PlayerPrefs::OpenTemporary();
    auto* lm = eng::GameObject::Create("LanguageManager")->AddComponent<LanguageManager>(dictionary);
    lm->mode = LanguageManager::Mode::MANUAL;
    lm->language = SystemLanguage::English;
    if (eng::SpriteAtlas::Main().assetDir() != SF_ASSET_DIR) eng::SpriteAtlas::Main().SetAssetDir(SF_ASSET_DIR);
    eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
    const BuiltScreen screen = ScreenBuilder::Build(ScreenLayout::Parse("bonus.json", R"({"name": "EndScreen",
        "canvas": {}, "children": [{"name": "Bonus", "size": [400, 200], "image": {}, "button": {},
                                    "control": "bonus"}]})"));
    offer = screen.Find("Bonus")->AddComponent<RewardedVideoOffer>();
    offer->onReward = [this](int reward) {
      if (reward == kBonus) paid += kCoins;
      offer->indexads = 0;
    };
    offer->onClosedEarly = [this] { ++closedEarly; };
    screen.Get<eng::Button>("Bonus")->onClick.Subscribe([this] { offer->Request(kBonus, true); });
    provider = dynamic_cast<LocalAdProvider*>(&ADManager::GetOrCreate()->provider());
    ASSERT_NE(provider, nullptr);
    Frames(1);
  }
  void TearDown() override {
    engine.reset();
    eng::PlayerPrefs::Close();
    eng::Time::SetTimeScale(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Tick(kDt);
  }
  void Tap(const char* control) {
    eng::Input::SetControl(control, true);
    Frames(1);
    eng::Input::SetControl(control, false);
    Frames(1);
  }
  static bool AdShowing() { return LocalAdScreen::Instance() && LocalAdScreen::Instance()->IsShowing(); }

  static inline const GameDictionary dictionary = GameDictionary::Load(SF_CONTENT_DIR);
  std::optional<eng::Engine> engine;
  RewardedVideoOffer* offer = nullptr;
  LocalAdProvider* provider = nullptr;
  int paid = 0;
  int closedEarly = 0;
};

TEST_F(Advertising, ARewardedVideoPaysOnlyWhenWatchedToTheEnd) {
  struct Case {
    const char* name;
    bool videoReady;
    bool noAdsBought;
    int closeAfterFrames;  // -1: watch to the end
    bool adShown;
    int paid;
  };
  const Case cases[] = {
      {"watched to the end", true, false, -1, true, kCoins},
      {"closed early", true, false, 120, true, 0},
      {"no video ready", false, false, -1, false, 0},
      {"ad removal bought", false, true, -1, false, kCoins},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();  // a fresh engine and screen for each case
    SetUp();
    paid = closedEarly = 0;
    provider->videoReady = c.videoReady;
    PlayerInfo::GetOrCreate()->myData.isRemoveADS = c.noAdsBought;
    eng::Time::SetTimeScale(0);  // as in the continue offer: play is frozen under the ad

    Tap("bonus");
    EXPECT_EQ(AdShowing(), c.adShown);
    EXPECT_EQ(eng::Input::HasControl("adClose"), c.adShown);
    if (c.closeAfterFrames >= 0) {
      Frames(c.closeAfterFrames);
      EXPECT_EQ(paid, 0);
      Tap("adClose");
      EXPECT_FALSE(AdShowing());
      EXPECT_EQ(closedEarly, 1);
      EXPECT_EQ(offer->indexads, 0) << "the pending reward is dropped";
    }
    Frames(5 * 60 + 10);  // past the end of a five-second video
    EXPECT_FALSE(AdShowing());
    EXPECT_EQ(paid, c.paid);
  }
}

TEST_F(Advertising, TheCountdownShowsWholeSecondsLeftAndTheVideoEndsOnTime) {
  Tap("bonus");
  ASSERT_TRUE(AdShowing());
  const eng::Text* countdown = LocalAdScreen::Instance()->countdownText.get();
  EXPECT_EQ(countdown->text(), "Reward in 5 s");
  Frames(4 * 60);
  EXPECT_EQ(countdown->text(), "Reward in 1 s");
  EXPECT_EQ(paid, 0);
  Frames(58);  // 299 frames of the five seconds have passed since the video began
  EXPECT_TRUE(AdShowing());
  EXPECT_EQ(paid, 0);
  Frames(2);
  EXPECT_FALSE(AdShowing());
  EXPECT_EQ(paid, kCoins);
  Tap("bonus");  // ready again for the next video
  EXPECT_TRUE(AdShowing());
}

TEST_F(Advertising, AnInterstitialPaysNothingAndIsGoneWithAdRemoval) {
  AdProvider& ads = ADManager::GetOrCreate()->provider();
  ASSERT_TRUE(ads.IsInterstitialReady());
  ads.ShowInterstitial();
  Frames(1);
  EXPECT_TRUE(AdShowing());
  EXPECT_EQ(LocalAdScreen::Instance()->countdownText->text(), "Closes in 3 s");
  EXPECT_FALSE(ads.IsRewardedVideoReady()) << "one ad at a time";
  Frames(3 * 60);
  EXPECT_FALSE(AdShowing());
  EXPECT_EQ(paid, 0);

  ads.RemoveAds();
  EXPECT_FALSE(ads.IsInterstitialReady());
  EXPECT_TRUE(ads.IsRewardedVideoReady()) << "rewarded videos stay after ad removal";
}

}  // namespace
