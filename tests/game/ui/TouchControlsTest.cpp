// The play screen's touch controls on a small canvas, pressed by pointers through the event system:
// CustomButton's press, release and slide, one finger at a time, the blocked shield; Swipe's
// direction thresholds.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ScreenBuilder.h"
#include "game/ui/ScreenLayout.h"
#include "game/ui/play/CustomButton.h"
#include "game/ui/play/Swipe.h"

namespace {

// A canvas with one button at (600, 400) of 200 × 200 whose handle slides up from its centre, and a
// swipe area over the top half.
constexpr const char* kLayout = R"({"name": "Canvas", "canvas": {}, "children": [
  {"name": "Button", "anchor": [0, 0], "pos": [600, 400], "size": [200, 200], "image": {"color": [1, 1, 1, 0.5], "raycast": true},
   "children": [{"name": "Handle", "size": [200, 200], "children": [{"name": "Gauge", "size": [200, 200], "image": {"type": "filled"}}]},
                {"name": "Face", "size": [200, 200], "image": {}}]},
  {"name": "SwipeArea", "anchor": [0.5, 1], "pivot": [0.5, 1], "size": [1242, 1000], "image": {"color": [1, 1, 1, 0], "raycast": true}}
]})";

// The fixture wires a button and a swipe area by hand and records every event they raise in one
// shared log, so a test can check which events came, in what order, and that no others did.
class TouchControls : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60.0;
  // This must match the button's position in the layout, since presses are aimed at it.
  static constexpr eng::Vec2 kCentre{600, 400};

  void SetUp() override {
    // The engine comes first, as everything below creates objects and components in it. The final
    // frame of the set-up lets them run once before a test touches them.
    engine.emplace();
    eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
    screen = ScreenBuilder::Build(ScreenLayout::Parse("test.json", kLayout));
    // The layout supplies only plain nodes. The button component and its handle, gauge and face
    // are attached here, before the first frame runs.
    button = screen.Find("Button")->AddComponent<CustomButton>();
    button->slideRectransform = screen.Rect("Handle");
    button->targetSlideImage = screen.Get<eng::Image>("Gauge");
    button->targetImage = screen.Get<eng::Image>("Face");
    button->onDownEvent.Subscribe([this] { log.push_back("down"); });
    button->onUpEvent.Subscribe([this] { log.push_back("up"); });
    button->onSlideEvent.Subscribe([this] { log.push_back("slide"); });
    swipe = screen.Find("SwipeArea")->AddComponent<Swipe>();
    // Each handler captures its event's address by value and compares it with the four members to
    // find its own name. The vertical swipes are logged as "swipeUp" and "swipeDown" so that they
    // cannot be mistaken for the button's "up" and "down".
    for (auto* e : {&swipe->swipeLeft, &swipe->swipeRight, &swipe->swipeUp, &swipe->swipeDown})
      e->Subscribe([this, e] {
        log.push_back(e == &swipe->swipeLeft    ? "left"
                      : e == &swipe->swipeRight ? "right"
                      : e == &swipe->swipeUp    ? "swipeUp"
                                                : "swipeDown");
      });
    Frames(1);
  }
  void TearDown() override {
    engine.reset();
    // The time scale is set through a static call and not on the engine object, so it is put back
    // to 1 here for the tests that follow one that froze time.
    eng::Time::SetTimeScale(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Tick(kDt);
  }
  // The injected event is handled by the ticks that follow it. With the default of one frame,
  // successive calls land in successive frames.
  void Pointer(int id, eng::EPointerPhase phase, eng::Vec2 at, int frames = 1) {
    eng::Input::InjectPointer(id, phase, at);
    Frames(frames);
  }
  // Presses at the centre, drags the finger `up` units above it, and lets go there.
  void Slide(float up, int id = 1) {
    Pointer(id, eng::EPointerPhase::Down, kCentre);
    // The drag goes through a halfway point, so a slide takes four frames: press, two moves and
    // release.
    Pointer(id, eng::EPointerPhase::Move, {kCentre.x, kCentre.y + up / 2});
    Pointer(id, eng::EPointerPhase::Move, {kCentre.x, kCentre.y + up});
    Pointer(id, eng::EPointerPhase::Up, {kCentre.x, kCentre.y + up});
  }

  std::optional<eng::Engine> engine;
  BuiltScreen screen;
  CustomButton* button = nullptr;
  Swipe* swipe = nullptr;
  std::vector<std::string> log;
};

TEST_F(TouchControls, TheDownEventComesAtTheEndOfThePressFrameAndTheUpAtTheRelease) {
  eng::Input::InjectPointer(1, eng::EPointerPhase::Down, kCentre);
  engine->Tick(kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"down"}));
  EXPECT_EQ(button->pointerId, 1);
  Pointer(1, eng::EPointerPhase::Up, kCentre);
  EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
  EXPECT_EQ(button->pointerId, CustomButton::kNoPointer);
}

TEST_F(TouchControls, ASlideFiresOnlyInSlideModeAndAboveItsMark) {
  struct Case {
    bool slideMode;
    float up;
    const char* expected;
  };
  // In slide mode 200 units count as a slide and 150 do not. With the mode off, even 300 units end
  // as an ordinary release.
  for (const Case c : {Case{true, 200, "slide"}, Case{true, 300, "slide"}, Case{true, 150, "up"}, Case{true, 0, "up"},
                       Case{false, 300, "up"}}) {
    SCOPED_TRACE(std::to_string(c.up) + (c.slideMode ? " in slide mode" : ""));
    log.clear();
    c.slideMode ? button->SlideOn() : button->SlideOff();
    Slide(c.up);
    // Exactly two entries: a slide takes the place of the "up" event and does not come in addition
    // to it.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], c.expected);
    Frames(60);  // the handle goes home
    EXPECT_NEAR(button->HandleY(), 0, 1e-3);
  }
}

TEST_F(TouchControls, AnUnfinishedSlideReturnsInAFifthOfASecondAFinishedOneGoesUpAndBack) {
  button->SlideOn();
  Pointer(1, eng::EPointerPhase::Down, kCentre);
  Pointer(1, eng::EPointerPhase::Move, {kCentre.x, kCentre.y + 200});
  EXPECT_NEAR(button->HandleY(), 200, 1e-3);
  // Eleven frames make 11 / 60 = 0.183 s, so the handle is still on its way. The one extra frame
  // below reaches 0.2 s, when it must be home.
  Pointer(1, eng::EPointerPhase::Up, {kCentre.x, kCentre.y + 200}, 11);  // just short of 0.2 s
  EXPECT_GT(button->HandleY(), 0);
  Frames(1);
  EXPECT_NEAR(button->HandleY(), 0, 1e-3);

  Slide(300);
  // Slide has already run one frame after the release, so these 8 make 9, or 0.15 s. The next 20
  // reach 0.48 s, inside the hold that lasts until 0.55 s, and the last 14 reach 0.72 s, just past
  // the 0.7 s at which the handle is back.
  Frames(8);  // 0.15 s after the release: up at the top
  EXPECT_NEAR(button->HandleY(), CustomButton::kSlideTop, 1);
  Frames(20);  // held there for 0.4 s
  EXPECT_NEAR(button->HandleY(), CustomButton::kSlideTop, 1);
  Frames(14);  // and back down in 0.15 s
  EXPECT_NEAR(button->HandleY(), 0, 1e-3);
}

TEST_F(TouchControls, TheHandleFollowsTheFingerWhileTimeIsFrozen) {
  // With the scale at 0 scaled time stands still, so the drag and the slide event must not depend
  // on it.
  eng::Time::SetTimeScale(0);
  button->SlideOn();
  Pointer(1, eng::EPointerPhase::Down, kCentre);
  Pointer(1, eng::EPointerPhase::Move, {kCentre.x, kCentre.y + 500});
  EXPECT_NEAR(button->HandleY(), CustomButton::kSlideTop, 1e-3) << "clamped to the top of the track";
  Pointer(1, eng::EPointerPhase::Up, {kCentre.x, kCentre.y + 500});
  EXPECT_EQ(log.back(), "slide");
}

TEST_F(TouchControls, ASecondFingerOnAHeldButtonDoesNothingNorDoesItsRelease) {
  Pointer(1, eng::EPointerPhase::Down, kCentre);
  // The second finger lands 20 units to the side, well inside the button's half width of 100, so
  // it is ignored because the button is already held and not because it missed.
  Pointer(2, eng::EPointerPhase::Down, {kCentre.x + 20, kCentre.y});
  Pointer(2, eng::EPointerPhase::Up, {kCentre.x + 20, kCentre.y});
  EXPECT_EQ(log, (std::vector<std::string>{"down"}));
  EXPECT_EQ(button->pointerId, 1);
  Pointer(1, eng::EPointerPhase::Up, kCentre);
  EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
}

TEST_F(TouchControls, ABlockedButtonIgnoresAPressButCompletesARelease) {
  Pointer(1, eng::EPointerPhase::Down, kCentre);
  // The block is set while the button is held. The release must still be reported, or whatever
  // began on "down" would never be told to end.
  button->isButtonBlock = true;
  Pointer(1, eng::EPointerPhase::Up, kCentre);
  EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
  // A press begun under the block leaves no trace, and neither does its release, so the log stays
  // as it was.
  Pointer(1, eng::EPointerPhase::Down, kCentre);
  Pointer(1, eng::EPointerPhase::Up, kCentre);
  EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
}

TEST_F(TouchControls, ASwipeIsJudgedByItsLongerAxisFromOneHundredAndTenUnits) {
  struct Case {
    eng::Vec2 move;
    int frames;  // from press to release
    const char* expected;
  };
  const eng::Vec2 from{600, 1800};
  // The longer axis decides: (-120, -100) goes left. (100, 100) falls short of 110 on both axes
  // and gives nothing, while (-110, -110) just reaches it, and the tie goes to the vertical axis,
  // so it counts as down.
  for (const Case c : {Case{{-120, -100}, 3, "left"}, Case{{100, 100}, 3, ""}, Case{{0, 0}, 30, ""},
                       Case{{130, 20}, 3, "right"}, Case{{0, 115}, 3, "swipeUp"}, Case{{-110, -110}, 3, "swipeDown"}}) {
    SCOPED_TRACE(std::to_string(c.move.x) + ", " + std::to_string(c.move.y));
    log.clear();
    Pointer(1, eng::EPointerPhase::Down, from);
    // The press has used one frame already, so the move gets `frames - 1` to make the release come
    // after the stated number.
    Pointer(1, eng::EPointerPhase::Move, from + c.move, c.frames - 1);
    // Ten frames after the release leave time for a late verdict, so that a second event or an
    // unexpected one would still land in the log.
    Pointer(1, eng::EPointerPhase::Up, from + c.move, 10);
    EXPECT_EQ(log.empty() ? "" : log.front(), std::string(c.expected));
    EXPECT_LE(log.size(), 1u);
  }
}

TEST_F(TouchControls, ASwipeHeldPastItsTimeIsJudgedFromWhereTheFingerWasThen) {
  const eng::Vec2 from{600, 1800};
  Pointer(1, eng::EPointerPhase::Down, from);
  // The swipe is decided while the finger is 200 units to the right. The later jump to the left
  // and the release must neither change that verdict nor add another, hence the single "right".
  Pointer(1, eng::EPointerPhase::Move, from + eng::Vec2{200, 0}, 10);  // judged after 0.1 s
  Pointer(1, eng::EPointerPhase::Move, from + eng::Vec2{-200, 0});
  Pointer(1, eng::EPointerPhase::Up, from + eng::Vec2{-200, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"right"}));
}

}  // namespace
