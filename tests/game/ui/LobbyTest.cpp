// The lobby "MainUI" as a player meets it: the start-up chain that leads there, the page strip
// under flicks and drags, the popups that block it, the back key, the stage popup's locks and a
// run started from it.
#include <cmath>

#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/buildings/BuildingManager.h"
#include "game/content/GameMessages.h"
#include "game/ui/lobby/FrontUI.h"
#include "game/ui/lobby/Message.h"
#include "tests/game/ui/LobbyFixture.h"

namespace lobby_test {
namespace {

// Drives the lobby's page strip, popups and stage start with simulated pointers, named controls
// and keys, then checks both the UI's own state and what is shown. Each test boots through Lobby()
// or Launch() and steps the frames itself, because drags, snaps and scene changes need frames to
// play out and an expectation placed before its Frames call could see the old state. StripOffset()
// gives the offset of whichever page is selected, so 0 means that page is centred, and it is
// checked beside selectScrollNum. Title() is read apart from the page number since the two can
// differ after a snap.
float StripOffset() { return Ui().PageOffset(Ui().selectScrollNum); }
std::string Title() { return Ui().topSceneName->text(); }

TEST_F(LobbyTest, TheProgramStartsThroughTheOpeningIntoTheHomePage) {
  Launch("boot");
  // The wait is bounded and ends in the assertion below, so a start-up that never reaches the
  // opening fails instead of hanging.
  for (int i = 0; i < 10 && SceneName() != "Opening"; ++i) Frames(1);
  ASSERT_EQ(SceneName(), "Opening");
  // The opening shows the logo above the start-up cover while the lobby loads behind it.
  EXPECT_TRUE(Shown("OpeningLogo"));
  EXPECT_TRUE(FrontUI::Instance()->gamestartLoadingGroup->gameObject()->activeSelf());
  int openingFrames = 0;
  // Counts the frames spent in the opening. At 60 frames a second the accepted 2.3 to 3 s is about
  // 138 to 179 frames; the cap of 600 ends a stuck opening after 10 s, and the scene check then
  // fails.
  while (SceneName() == "Opening" && openingFrames < 600) {
    Frames(1);
    ++openingFrames;
  }
  ASSERT_EQ(SceneName(), "MainUI");
  EXPECT_GE(openingFrames * kDt, 2.3) << "the lobby came in before the opening played through";
  EXPECT_LT(openingFrames * kDt, 3.0);
  // The lobby lifts the start-up cover in its first second.
  Frames(kSettle);
  EXPECT_FALSE(FrontUI::Instance()->gamestartLoadingGroup->gameObject()->activeSelf());
  EXPECT_EQ(Ui().selectScrollNum, UIMainManager::kHomePage);
  EXPECT_EQ(Title(), "Home");
  EXPECT_NEAR(StripOffset(), 0, 0.5f);
}

TEST_F(LobbyTest, FlicksMoveOnePageAndSlowDragsSnapToTheNearestPage) {
  Lobby();
  struct Case {
    float dx;
    int frames;
    int page;
    const char* what;
  };
  // Negative dx drags left, towards higher page numbers, and home is page 2. The frame count sets
  // the speed: 200 units in 6 frames is about 33 a frame and a flick, while 300 in 60 is 5 a frame
  // and only snaps.
  const Case cases[] = {
      {-200, 6, 3, "a quick flick to the left moves to the next page"},
      {200, 6, 1, "a quick flick to the right moves to the page before"},
      {-1200, 8, 3, "a quick flick across the whole screen still moves exactly one page"},
      {-50, 3, 2, "a quick flick under 60 units is no flick"},
      {-300, 60, 2, "a slow short drag snaps back"},
      {-1000, 60, 3, "a slow drag past the favoured middle snaps to the next page"},
  };
  for (const Case& c : cases) {
    // The case before may have left page 1 or 3 selected, so each case goes back to the home page
    // and lets the strip settle first.
    Ui().ScrollMoveIndex(UIMainManager::kHomePage);
    Frames(40);
    ASSERT_NEAR(StripOffset(), 0, 0.5f);
    DragAcross(c.dx, c.frames);
    Frames(40);
    EXPECT_EQ(Ui().selectScrollNum, c.page) << c.what;
    EXPECT_NEAR(StripOffset(), 0, 0.5f) << c.what << ": the page comes to rest in the middle";
  }
  // The last case ends on page 3, so page and title disagree here. If a case that ends on page 2
  // were moved last, this check would prove nothing.
  EXPECT_EQ(Title(), "Home") << "a snap changes neither the title nor the music";
}

TEST_F(LobbyTest, TheStripCannotBeDraggedPastTheFirstPageAndAFlickThereKeepsIt) {
  Lobby();
  Ui().ScrollMoveIndex(0);
  Frames(40);
  ASSERT_EQ(Ui().selectScrollNum, 0);
  eng::Input::InjectPointer(0, eng::EPointerPhase::Down, {300, 1300});
  Frames(1);
  // The finger travels from x 300 to 900 in 30 steps of 20 units and is still down at the check
  // after the loop, so the strip is measured under the drag, before a snap back could hide a
  // movement.
  for (int k = 1; k <= 30; ++k) {
    eng::Input::InjectPointer(0, eng::EPointerPhase::Move, {300.f + 20.f * k, 1300});
    Frames(1);
  }
  EXPECT_NEAR(StripOffset(), 0, 0.5f) << "dragged rightwards past page 0";
  eng::Input::InjectPointer(0, eng::EPointerPhase::Up, {900, 1300});
  Frames(40);
  DragAcross(200, 6);  // a rightward flick on page 0
  Frames(40);
  EXPECT_EQ(Ui().selectScrollNum, 0);
  EXPECT_NEAR(StripOffset(), 0, 0.5f);
  EXPECT_EQ(Title(), "Weapons");
}

TEST_F(LobbyTest, ADragBelowThirtyUnitsLeavesTheStripStill) {
  Lobby();
  eng::Input::InjectPointer(0, eng::EPointerPhase::Down, {700, 1300});
  Frames(1);
  for (int k = 1; k <= 20; ++k) {  // 28 units over a third of a second
    // The last step reaches 1.4 × 20 = 28 units. The offset is checked on every step, and far more
    // tightly than the 0.5 used for a resting strip, because a slight shift would be gone once the
    // strip settles.
    eng::Input::InjectPointer(0, eng::EPointerPhase::Move, {700.f - 1.4f * k, 1300});
    Frames(1);
    EXPECT_NEAR(StripOffset(), 0, 1e-3f) << "step " << k;
  }
  EXPECT_TRUE(Ui().isAllDisable) << "the neighbouring pages came out for a drag under the threshold";
  eng::Input::InjectPointer(0, eng::EPointerPhase::Up, {672, 1300});
  Frames(40);
  EXPECT_EQ(Ui().selectScrollNum, UIMainManager::kHomePage);
}

TEST_F(LobbyTest, AnOpenPopupBlocksDraggingUntilItCloses) {
  Lobby();
  struct Case {
    const char* open;
    const char* close;
  };
  for (const Case c : {Case{"settings", "settingClose"}, Case{"start", "stageClose"}}) {
    Tap(c.open);
    Frames(30);
    // The same pull moves the strip to page 3 at the end of this test, when nothing is open, so
    // staying on the home page here is owed to the popup and not to a weak gesture.
    DragAcross(-400, 6);
    Frames(40);
    EXPECT_EQ(Ui().selectScrollNum, UIMainManager::kHomePage) << c.open;
    EXPECT_NEAR(StripOffset(), 0, 0.5f) << c.open;
    Tap(c.close);
    Frames(10);
    EXPECT_FALSE(Ui().touchBlockBool) << c.close;
  }
  Tap("settings");
  EXPECT_TRUE(Ui().touchBlockBool) << "the settings popup blocks the page scrolling itself";
  Tap("settingClose");
  DragAcross(-400, 6);
  Frames(40);
  EXPECT_EQ(Ui().selectScrollNum, 3) << "closed again, the strip follows";
}

TEST_F(LobbyTest, TheBackKeyClosesTheStagePopupAndDoesNothingOnTheHomePage) {
  Lobby();
  Key("Escape");
  Frames(10);
  EXPECT_EQ(SceneName(), "MainUI");
  EXPECT_EQ(Ui().selectScrollNum, UIMainManager::kHomePage);
  EXPECT_FALSE(Shown("StagePopup"));
  EXPECT_FALSE(Ui().backButtonAction);

  Tap("start");
  ASSERT_TRUE(Shown("StagePopup"));
  // The flag is set while the popup is open and cleared when Escape closes it, which is how the
  // test tells that the key had something to act on.
  EXPECT_TRUE(Ui().backButtonAction);
  Key("Escape");
  EXPECT_FALSE(Shown("StagePopup"));
  EXPECT_FALSE(Ui().backButtonAction);
  Frames(120);
  EXPECT_EQ(SceneName(), "MainUI") << "closing the popup starts no run";
}

TEST_F(LobbyTest, ALockedStageCannotBeStartedAndAnOpenOneStartsItsRun) {
  Lobby();
  Tap("start");
  ASSERT_TRUE(Shown("StagePopup"));
  for (int k = 1; k <= 5; ++k) {
    const std::string on = "Stage" + std::to_string(k) + "On", off = "Stage" + std::to_string(k) + "Off";
    EXPECT_FALSE(Shown(on.c_str())) << on;
    EXPECT_TRUE(Shown(off.c_str())) << off;
  }
  // A locked card offers no control that Tap could press, so the finger is injected at the card's
  // centre, and 200 frames give a start time to show.
  EXPECT_FALSE(HasControl("stage1"));
  // A finger on the locked card.
  const eng::Vec2 locked = CentreOf("Stage1Off");
  eng::Input::InjectPointer(0, eng::EPointerPhase::Down, locked);
  Frames(1);
  eng::Input::InjectPointer(0, eng::EPointerPhase::Up, locked);
  Frames(200);
  EXPECT_EQ(SceneName(), "MainUI");
  EXPECT_EQ(PlayerInfo::GetOrCreate()->selectStageNum, 0);

  // The boss ending stage 0 beaten: stage 1 opens.
  PlayerInfo::GetOrCreate()->ClearStage(1);
  // The popup is closed and opened again after the save changes, and the cards are read only then.
  Tap("stageClose");
  Tap("start");
  ASSERT_TRUE(Shown("Stage1On"));
  EXPECT_FALSE(Shown("Stage2On"));
  Tap("stage1");
  EXPECT_EQ(PlayerInfo::GetOrCreate()->selectStageNum, 1);
  EXPECT_FALSE(Shown("StagePopup"));
  // The block stays on although the popup has closed, so the strip is held while the hero takes
  // off. Right after the tap he is still Idle; the jump is looked for 40 frames later.
  EXPECT_TRUE(Ui().touchBlockBool);
  EXPECT_EQ(Ui().mainCharAnim->GetCurrentStateInfo().name, "Idle");
  Frames(40);
  EXPECT_EQ(Ui().mainCharAnim->GetCurrentStateInfo().name, "GameStart") << "the hero jumps off";
  Frames(10);
  EXPECT_TRUE(eng::GameObject::Find("JumpDust")) << "dust where he took off";
  for (int i = 0; i < 300 && SceneName() != "Play"; ++i) Frames(1);
  ASSERT_EQ(SceneName(), "Play");
  Frames(2);
  ASSERT_TRUE(BuildingManager::Instance());
  // Level 11 shows that the stage picked in the popup reached the run.
  EXPECT_EQ(BuildingManager::Instance()->BUILDINGLEVEL(), 11);
  Frames(60);
  EXPECT_FALSE(FrontUI::Instance()->IsLoadingShown()) << "the run lifts the cover the lobby raised";
}

TEST_F(LobbyTest, ToastsShowTheGameMessagesTranslatedAndGo) {
  // Forced before the lobby boots. The message goes in as a dictionary key and has to come out as
  // Korean text in a Korean font.
  LanguageManager::ForceLanguage("ko");
  Lobby();
  GameMessages::ShowCenterMessage("notEnoughMoney");
  Frames(1);
  eng::GameObject* toast = eng::GameObject::Find("Message");
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->GetComponent<Message>()->myText->text(), "코인이 부족해요!");
  EXPECT_EQ(toast->GetComponent<Message>()->myText->font(), "NanumGothicBold");
  Frames(150);
  EXPECT_FALSE(eng::GameObject::Find("Message")) << "the toast removes itself";
}

}  // namespace
}  // namespace lobby_test
