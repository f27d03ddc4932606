#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"

using eng::Input;
using eng::Screen;

// SDL's dummy video driver gives a real window and renderer without a display.
TEST(Window, OpensWithoutADisplayFeedsInputAndReportsClosing) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  eng::Engine engine;
  eng::Window window;
  eng::WindowDef def;
  def.width = 600;
  def.height = 800;
  std::string error;
  ASSERT_TRUE(window.Open(def, error)) << error;
  EXPECT_NE(window.renderer(), nullptr);
  // 600x800 is wider than 9:16: a 450x800 view with bars left and right.
  EXPECT_EQ(Screen::viewport(), (eng::PixelRect{75, 0, 450, 800}));

  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.x = 300;  // the view's centre
  press.button.y = 400;
  SDL_PushEvent(&press);
  EXPECT_TRUE(window.PumpEvents());
  engine.Tick(1.0 / 60.0);
  ASSERT_EQ(Input::PointerEvents().size(), 1u);
  EXPECT_NEAR(Input::PointerEvents()[0].position.x, 621.f, 0.01f);
  EXPECT_NEAR(Input::PointerEvents()[0].position.y, 1104.f, 0.01f);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(window.PumpEvents());
  window.Close();
  EXPECT_FALSE(window.IsOpen());
  Screen::SetSizes(540, 960, 540, 960);
}
