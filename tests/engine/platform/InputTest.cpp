/*
 * Feeds the input layer with hand-made SDL events and injected keys and checks what a game would
 * read back. Input that is sent in waits for the engine's next Tick, which turns it into key
 * states, touches, pointer events and control states. The tests therefore send, run a frame, then
 * read; a further frame shows which results last and which are gone. Mouse, fingers and located
 * controls share one list of pointer events and are told apart by their ids.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

using eng::EPointerPhase;
using eng::ETouchPhase;
using eng::Input;
using eng::PointerEvent;
using eng::Vec2;

namespace {

// gtest builds a new fixture object for each test, and with it a new Engine, so held keys and
// touches do not carry over.
class InputTest : public ::testing::Test {
 protected:
  // The expected canvas positions follow from this window: 540 pixels map to 1242 units, a factor
  // of 2.3, so 960 pixels become 2208.
  void SetUp() override { eng::Screen::SetSizes(540, 960, 540, 960); }
  void Frame() { engine.Tick(1.0 / 60.0); }
  eng::Engine engine;
};

SDL_Event MouseButton(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = 0;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// Takes x and y as fractions of the window, with y pointing down, as SDL reports touches;
// MouseButton takes window pixels instead.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

}  // namespace

TEST_F(InputTest, KeysAreDownAndUpForExactlyOneFrame) {
  ASSERT_TRUE(Input::InjectKey("Left", true));
  EXPECT_FALSE(Input::GetKey("Left"));  // nothing before the frame's input phase
  Frame();
  EXPECT_TRUE(Input::GetKey(SDLK_LEFT));
  // Down marks the change itself, so it holds only in the frame that took in the press, while
  // GetKey stays true until the release.
  EXPECT_TRUE(Input::GetKeyDown("left"));
  Frame();
  EXPECT_TRUE(Input::GetKey("Left"));
  EXPECT_FALSE(Input::GetKeyDown("Left"));
  Input::InjectKey("Left", false);
  Frame();
  EXPECT_FALSE(Input::GetKey("Left"));
  EXPECT_TRUE(Input::GetKeyUp("Left"));
  Frame();
  EXPECT_FALSE(Input::GetKeyUp("Left"));
  EXPECT_FALSE(Input::InjectKey("NoSuchKey", true));

  // The device's back key is Escape.
  SDL_Event back{};
  back.type = SDL_KEYDOWN;
  back.key.keysym.sym = SDLK_AC_BACK;
  Input::HandleEvent(back);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown("Escape"));
}

// Runs without the fixture, so name lookup must work with no Engine alive.
TEST(InputKeys, NamesResolveOnceToSdlsKeycodesInAnyCase) {
  const struct {
    const char* name;
    SDL_Keycode key;
  } cases[] = {{"X", SDLK_x},           {"x", SDLK_x},         {"Left", SDLK_LEFT},         {"LEFT", SDLK_LEFT},
               {"Escape", SDLK_ESCAPE}, {"Space", SDLK_SPACE}, {"NoSuchKey", SDLK_UNKNOWN}, {"", SDLK_UNKNOWN}};
  for (int pass = 0; pass < 2; ++pass)  // the second pass reads what the first resolved
    for (const auto& c : cases) EXPECT_EQ(Input::KeyFromName(c.name), c.key) << c.name << ", pass " << pass;
}

TEST_F(InputTest, MouseIsPointerZeroInCanvasUnitsWithYUp) {
  Input::HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 270, 240));  // a quarter down the window
  Frame();
  ASSERT_EQ(Input::PointerEvents().size(), 1u);
  const PointerEvent& down = Input::PointerEvents()[0];
  EXPECT_EQ(down.id, 0);
  EXPECT_EQ(down.phase, EPointerPhase::Down);
  // 270 times 2.3 is 621. SDL counts y from the top, so 240 becomes 960 - 240 = 720 from the
  // bottom, and 720 times 2.3 is 1656.
  EXPECT_NEAR(down.position.x, 621.f, 0.01f);
  EXPECT_NEAR(down.position.y, 1656.f, 0.01f);
  EXPECT_NEAR(down.screenPosition.y, 720.f, 0.01f);
  EXPECT_EQ(down.frame, 0);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::touchCount(), 0);  // the mouse is not a touch

  // Two motions in one frame reach the UI as one move with the summed delta.
  SDL_Event m{};
  m.type = SDL_MOUSEMOTION;
  m.motion.x = 280;
  m.motion.y = 240;
  Input::HandleEvent(m);
  m.motion.x = 290;
  Input::HandleEvent(m);
  Input::HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 290, 240));
  Frame();
  ASSERT_EQ(Input::PointerEvents().size(), 2u);
  EXPECT_EQ(Input::PointerEvents()[0].phase, EPointerPhase::Move);
  // The mouse goes from 270 over 280 to 290, so the delta is 20 pixels, or 46 canvas units.
  EXPECT_NEAR(Input::PointerEvents()[0].delta.x, 20 * 1242.f / 540.f, 0.01f);
  EXPECT_EQ(Input::PointerEvents()[1].phase, EPointerPhase::Up);
  EXPECT_EQ(Input::PointerEvents()[1].frame, 1);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_NEAR(Input::mousePosition().x, 290.f, 0.01f);

  // Hovering moves the mouse but produces no pointer event.
  m.motion.x = 100;
  Input::HandleEvent(m);
  Frame();
  EXPECT_TRUE(Input::PointerEvents().empty());
  EXPECT_NEAR(Input::mousePosition().x, 100.f, 0.01f);
}

TEST_F(InputTest, FingersGetTheLowestFreeSmallIdAndTouchPhases) {
  Input::HandleEvent(Finger(SDL_FINGERDOWN, 7001, 0.25f, 0.5f));
  Input::HandleEvent(Finger(SDL_FINGERDOWN, 7002, 0.75f, 0.5f));
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  // Small ids for fingers start at 1 because 0 is the mouse.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
  EXPECT_EQ(Input::GetTouch(0).phase, ETouchPhase::Began);
  EXPECT_NEAR(Input::GetTouch(1).position.x, 931.5f, 0.01f);

  Input::HandleEvent(Finger(SDL_FINGERUP, 7001, 0.25f, 0.5f));
  Input::HandleEvent(Finger(SDL_FINGERMOTION, 7002, 0.75f, 0.25f));
  Frame();
  // A lifted finger stays in the list for the frame in which it ended, so the count is still 2.
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, ETouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).phase, ETouchPhase::Moved);
  // Going from 0.5 to 0.25 of the way down is a rise of 0.25 times 2208, or 552.
  EXPECT_NEAR(Input::GetTouch(1).deltaPosition.y, 552.f, 0.01f);

  // Id 1 is free again for the next finger; finger 2 is still down and stationary.
  Input::HandleEvent(Finger(SDL_FINGERDOWN, 7003, 0.5f, 0.5f));
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  // Touches are ordered by small id, not by arrival: the new finger 7003 takes id 1 and comes
  // before 7002.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(0).phase, ETouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(1).phase, ETouchPhase::Stationary);

  // Losing focus ends every held pointer as cancelled.
  Input::ReleaseAll();
  Frame();
  ASSERT_EQ(Input::PointerEvents().size(), 2u);
  for (const PointerEvent& e : Input::PointerEvents()) {
    EXPECT_EQ(e.phase, EPointerPhase::Up);
    EXPECT_TRUE(e.cancelled);
  }
  EXPECT_EQ(Input::GetTouch(0).phase, ETouchPhase::Canceled);
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, NamedControlsPressTheirLocatedPointOrTheirOwnState) {
  // The locator captures this variable by reference, so assigning to it later moves the button; it
  // must outlive the registration.
  Vec2 buttonAt{1000, 300};
  const int token = Input::RegisterControl("attack", {[&] { return std::optional<Vec2>(buttonAt); }});
  EXPECT_TRUE(Input::HasControl("attack"));

  Input::SetControl("attack", true);
  Frame();
  EXPECT_TRUE(Input::GetControlDown("attack"));
  EXPECT_TRUE(Input::GetControl("attack"));
  ASSERT_EQ(Input::PointerEvents().size(), 1u);
  EXPECT_EQ(Input::PointerEvents()[0].phase, EPointerPhase::Down);
  EXPECT_EQ(Input::PointerEvents()[0].position, buttonAt);
  const int pointer = Input::PointerEvents()[0].id;
  EXPECT_GE(pointer, Input::kFirstControlPointer);

  buttonAt = {10, 10};  // the button moved while held: the finger lifts where it pressed
  Frame();
  EXPECT_FALSE(Input::GetControlDown("attack"));
  EXPECT_TRUE(Input::GetControl("attack"));
  Input::SetControl("attack", false);
  Frame();
  EXPECT_TRUE(Input::GetControlUp("attack"));
  EXPECT_FALSE(Input::GetControl("attack"));
  ASSERT_EQ(Input::PointerEvents().size(), 1u);
  EXPECT_EQ(Input::PointerEvents()[0].id, pointer);
  EXPECT_EQ(Input::PointerEvents()[0].phase, EPointerPhase::Up);
  EXPECT_EQ(Input::PointerEvents()[0].position, (Vec2{1000, 300}));

  // A control that is not on screen (or not registered) only changes its own state.
  Input::UnregisterControl(token);
  EXPECT_FALSE(Input::HasControl("attack"));
  Input::SetControl("pause", true);
  Frame();
  EXPECT_TRUE(Input::GetControlDown("pause"));
  EXPECT_TRUE(Input::PointerEvents().empty());

  // A bound key holds its control.
  ASSERT_TRUE(Input::BindKey("X", "attack"));
  Input::InjectKey("x", true);
  Frame();
  EXPECT_TRUE(Input::GetControlDown("attack"));
  Frame();
  EXPECT_TRUE(Input::GetControl("attack"));
  EXPECT_FALSE(Input::GetControlDown("attack"));
}

TEST(InputEngine, ANewEngineStartsWithNoInput) {
  {
    eng::Engine first;
    Input::InjectKey("Escape", true);
    Input::RegisterControl("jump", {});
    first.Tick(1.0 / 60.0);
    ASSERT_TRUE(Input::GetKey("Escape"));
  }
  eng::Engine second;
  // Input shows only after a tick, so without this one the checks would pass even if a queued key
  // had survived.
  second.Tick(1.0 / 60.0);
  EXPECT_FALSE(Input::GetKey("Escape"));
  EXPECT_FALSE(Input::HasControl("jump"));
}
