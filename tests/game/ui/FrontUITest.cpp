// The covers in front of every scene: one FrontUI for the whole run of the program, fades on real
// time (so they work while play is frozen), the loading cover runs its action once faded in and
// swallows every touch while it shows.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "game/ui/ScreenBuilder.h"
#include "game/ui/ScreenLayout.h"
#include "game/ui/lobby/FrontUI.h"

namespace {

class FrontUITest : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60.0;
  void SetUp() override {
    if (eng::SpriteAtlas::Main().assetDir() != SF_ASSET_DIR) eng::SpriteAtlas::Main().SetAssetDir(SF_ASSET_DIR);
  }
  void TearDown() override {
    eng::Time::SetTimeScale(1);
    eng::SceneManager::ClearScenes();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Tick(kDt);
  }
  // A scene's button under the covers, pressed as a script presses it.
  void BuildButtonBelow() {
    eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
    const BuiltScreen below = ScreenBuilder::Build(ScreenLayout::Parse("below.json", R"({"name": "Below",
        "canvas": {}, "children": [{"name": "Go", "size": [300, 300], "image": {}, "button": {}, "control": "go"}]})"));
    below.Get<eng::Button>("Go")->onClick.Subscribe([this] { ++clicks; });
  }
  void TapGo() {
    eng::Input::SetControl("go", true);
    Frames(1);
    eng::Input::SetControl("go", false);
    Frames(1);
  }
  float CoverAlpha() const { return FrontUI::Instance()->loadingGroup->alpha(); }

  eng::Engine engine;
  int clicks = 0;
};

TEST_F(FrontUITest, OneInstanceLivesAcrossSceneLoadsAndALaterCopyDestroysItself) {
  eng::SceneManager::AddScene(0, "First", [] { FrontUI::GetOrCreate(); });
  eng::SceneManager::AddScene(1, "Second", [] { eng::GameObject::Create("Copy")->AddComponent<FrontUI>(); });
  eng::SceneManager::LoadSceneImmediate(0);
  Frames(1);
  const eng::Ref<FrontUI> first = FrontUI::Instance();
  ASSERT_TRUE(first);
  eng::SceneManager::LoadScene(1);
  Frames(2);
  EXPECT_TRUE(first);
  EXPECT_EQ(FrontUI::Instance(), first.get());
  EXPECT_EQ(FrontUI::GetOrCreate(), first.get());
  EXPECT_EQ(eng::GameObject::Find("Copy"), nullptr);
}

TEST_F(FrontUITest, TheCoverFadesInOnRealTimeRunsItsActionOnceAndSwallowsTouches) {
  BuildButtonBelow();
  FrontUI* front = FrontUI::GetOrCreate();
  Frames(1);
  TapGo();
  ASSERT_EQ(clicks, 0) << "the start-up cover is up from the program's start";
  front->GameStartLoadingOff();
  Frames(35);  // its 0.5 s fade
  EXPECT_FALSE(front->gamestartLoadingGroup->gameObject()->activeSelf());
  TapGo();
  ASSERT_EQ(clicks, 1) << "no cover: the button takes the tap";

  eng::Time::SetTimeScale(0);  // play frozen: the cover still moves
  int runs = 0;
  front->LoadingOn([&] { ++runs; }, 0.5f);
  EXPECT_TRUE(front->IsLoadingShown());
  Frames(12);
  EXPECT_GT(CoverAlpha(), 0.f);
  EXPECT_LT(CoverAlpha(), 1.f);
  TapGo();  // frames 13, 14
  EXPECT_EQ(clicks, 1) << "the cover swallows the tap";
  Frames(10);  // 0.4 s in
  EXPECT_FLOAT_EQ(CoverAlpha(), 1.f);
  Frames(26);  // 0.83 s in
  EXPECT_EQ(runs, 0);
  Frames(6);  // 0.93 s in: the fade (0.4 s) and the delay (0.5 s) are over
  EXPECT_EQ(runs, 1);

  front->LoadingOff();
  Frames(20);
  EXPECT_TRUE(front->IsLoadingShown()) << "fading out over 0.4 s";
  Frames(6);
  EXPECT_FALSE(front->IsLoadingShown());
  TapGo();
  EXPECT_EQ(clicks, 2);
  Frames(60);
  EXPECT_EQ(runs, 1);
}

TEST_F(FrontUITest, LiftingTheCoverBeforeItIsUpCancelsItsAction) {
  FrontUI* front = FrontUI::GetOrCreate();
  int runs = 0;
  front->LoadingOn([&] { ++runs; }, 0.5f);
  Frames(10);
  front->LoadingOff();
  Frames(90);
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(front->IsLoadingShown());
  front->LoadingOff();  // already down: nothing to do
  EXPECT_FALSE(front->IsLoadingShown());
}

}  // namespace
