/*
 * Drives a button and a toggle with simulated pointer presses at canvas points, then checks click
 * counts, visual state and change events. The fixture places the button and counts its clicks.
 * Visual changes are checked after frames have run, since they follow the press over time.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng::test {
namespace {

class ButtonTest : public UiTest {
 protected:
  ButtonTest() {
    rt = Box("button", {100, 100, 300, 150});
    button = rt->gameObject()->AddComponent<Button>();
    // Subscribed before each test body, so clicks counts from the first tap.
    button->onClick.Subscribe([this] { ++clicks; });
  }
  RectTransform* rt = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(ButtonTest, ClicksOnlyWhileInteractable) {
  Tap(0, {200, 150});
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(false);
  Tap(0, {200, 150});
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(true);
  // The group sits on the button's own object and still blocks it: a click needs both the button
  // and the group to be interactable.
  auto* group = rt->gameObject()->AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  Tap(0, {200, 150});
  EXPECT_EQ(clicks, 1) << "a non-interactable group above";
  EXPECT_EQ(button->state(), Button::EState::Disabled);
  group->SetInteractable(true);
  Tap(0, {200, 150});
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, ColourTintFollowsThePressOverRealTime) {
  Image* img = rt->gameObject()->GetComponent<Image>();
  img->SetColor({1, 0.5f, 0, 1});
  Down(1, {200, 150});
  Frames(12);  // 0.2 s, past the 0.1 s fade
  EXPECT_EQ(button->state(), Button::EState::Pressed);
  // The tint is kept apart from the image's own colour, so the fade never overwrites what the game
  // set.
  EXPECT_EQ(img->tintColor(), button->colors.pressedColor);
  EXPECT_EQ(img->color(), (Color{1, 0.5f, 0, 1})) << "the game's colour is kept";
  Up(1, {200, 150});
  Frames(12);
  EXPECT_EQ(img->tintColor(), button->colors.normalColor);
}

TEST_F(ButtonTest, SpriteSwapShowsThePressedSpriteAndRestores) {
  Sprite normal, pressed;
  Image* img = rt->gameObject()->GetComponent<Image>();
  img->SetSprite(&normal);
  // Set before the press, so the swap replaces the colour tint for it. Releasing over the button
  // also counts as one click.
  button->transition = ETransition::SpriteSwap;
  button->spriteState.pressedSprite = &pressed;
  Down(0, {200, 150});
  Frames();
  EXPECT_EQ(img->sprite(), &pressed);
  Up(0, {200, 150});
  Frames();
  EXPECT_EQ(img->sprite(), &normal);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ToggleFlipsOnClickAndShowsItsMark) {
  RectTransform* box = Box("toggle", {600, 100, 100, 100});
  auto* toggle = box->gameObject()->AddComponent<Toggle>();
  Image* mark = Box("mark", {10, 10, 80, 80}, box)->gameObject()->GetComponent<Image>();
  toggle->SetGraphic(mark);
  std::vector<bool> seen;
  toggle->onValueChanged.Subscribe([&](bool on) { seen.push_back(on); });
  // The toggle starts off, and SetGraphic hides the mark at once to match.
  EXPECT_FALSE(mark->enabled());
  Tap(0, {650, 150});
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(mark->enabled());
  Tap(0, {650, 150});
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  // The second argument set to false changes the state without raising onValueChanged.
  toggle->SetIsOn(true, false);
  EXPECT_EQ(seen.size(), 2u) << "a silent set";
}

}  // namespace
}  // namespace eng::test
