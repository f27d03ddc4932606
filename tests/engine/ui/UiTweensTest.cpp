/*
 * Runs several UI tweens side by side on one object and checks their values on the way and at the
 * end, then how they are killed and how one runs while game time stands still. Time passes only
 * through Frames(), at 1/60 s each.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng::test {
namespace {

using UiTweensTest = UiTest;

TEST_F(UiTweensTest, UiValuesReachTheirEnds) {
  RectTransform* rt = Box("panel", {0, 0, 100, 100});
  Image* img = rt->gameObject()->GetComponent<Image>();
  img->SetType(EImageType::Filled);
  auto* group = rt->gameObject()->AddComponent<CanvasGroup>();
  Text* label = RectTransform::Create("label", rt)->gameObject()->AddComponent<Text>();
  UiTweens::AnchorMoveY(rt, -750, 0.9f);
  UiTweens::SizeDelta(rt, {300, 50}, 0.5f).SetEase(EEase::Linear);
  UiTweens::FillAmount(img, 0.25f, 0.5f);
  UiTweens::Fade(group, 0, 0.7f).SetDelay(0.3f);
  UiTweens::ColorTo(label, {1, 0, 0, 1}, 0.3f);
  Frames(15);  // 0.25 s
  EXPECT_NEAR(rt->sizeDelta().x, 100 + 200 * 0.5f, 1.f) << "halfway, linear";
  EXPECT_EQ(group->alpha(), 1) << "still in its delay";
  // That makes 75 frames or 1.25 s, beyond the slowest tween, the fade with 0.3 s delay plus 0.7
  // s.
  Frames(60);
  EXPECT_NEAR(rt->anchoredPosition().y, -750, 1e-3f);
  EXPECT_NEAR(rt->anchoredPosition().x, 0, 1e-3f) << "the other axis is untouched";
  EXPECT_EQ(rt->sizeDelta(), (Vec2{300, 50}));
  EXPECT_NEAR(img->fillAmount(), 0.25f, 1e-4f);
  EXPECT_NEAR(group->alpha(), 0, 1e-4f);
  EXPECT_EQ(label->color(), (Color{1, 0, 0, 1}));
}

TEST_F(UiTweensTest, KillByTransformStopsAnchorTweensAndFadesRunOnRealTime) {
  RectTransform* rt = Box("panel", {0, 0, 100, 100});
  UiTweens::AnchorMoveX(rt, 500, 1);
  Frames(6);
  const float x = rt->anchoredPosition().x;
  EXPECT_GT(x, 0);
  // Kill finds tweens by their target and returns how many it stopped.
  EXPECT_EQ(UiTweens::Kill(rt), 1);
  Frames(10);
  EXPECT_EQ(rt->anchoredPosition().x, x);

  Time::SetTimeScale(0);
  Image* img = rt->gameObject()->GetComponent<Image>();
  // SetUpdate(true) puts the fade on unscaled time; 20 frames are 0.33 s, enough for its 0.2 s.
  UiTweens::Fade(img, 0, 0.2f).SetUpdate(true);
  Frames(20);
  EXPECT_NEAR(img->alpha(), 0, 1e-4f) << "paused game, UI still fades";
  // The time scale is global, so it must not stay at 0 after the test.
  Time::SetTimeScale(1);
}

}  // namespace
}  // namespace eng::test
