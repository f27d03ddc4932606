// The small presentation behaviours: blinks on their clocks, self-removal, turning, drifting clouds,
// the out-of-view check, the wipe, the scroll reset, the pool registry and the shared curves.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/fx/AutoDestroy.h"
#include "engine/fx/AutoInActive.h"
#include "engine/fx/AutoSyncDestroy.h"
#include "engine/fx/BlackOut.h"
#include "engine/fx/Blink.h"
#include "engine/fx/CheckOutOfCamera.h"
#include "engine/fx/Cloud.h"
#include "engine/fx/MyAnimationCurve.h"
#include "engine/fx/ObjectPool.h"
#include "engine/fx/ObjectPoolManager.h"
#include "engine/fx/ParticleUnscaledTime.h"
#include "engine/fx/RotateZ.h"
#include "engine/fx/ScrollToTop.h"
#include "engine/fx/SelfDestruct.h"
#include "engine/platform/Screen.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "tests/engine/core/EngineFixture.h"

namespace eng::test {
namespace {

// Runs small effect behaviours for a counted number of frames and compares the alpha, position or
// active state they reach with the expected one. A fixture frame lasts 1/60 s, so frame counts
// stand for durations. Several tests set the time scale to 0 to tell behaviours on real time from
// those on game time. TearDown puts the scale back to 1, so a test that ends early while frozen
// does not slow the next one. Where settings must be in place before a component wakes, its object
// is built inactive and activated afterwards.
class FxHelpers : public EngineTest {
 protected:
  void TearDown() override {
    Time::SetTimeScale(1);
    EngineTest::TearDown();
  }
};

TEST_F(FxHelpers, BlinksRunOnTheirClocksFromTheTargetToTheRestingValue) {
  auto* g = GameObject::Create("Blinking");
  auto* group = g->AddComponent<CanvasGroup>();
  auto* canvasBlink = g->AddComponent<BlinkAlphaCanvas>();
  auto* image = RectTransform::Create("Image")->gameObject()->AddComponent<Image>();
  auto* imageBlink = image->gameObject()->AddComponent<BlinkColorImage>();
  imageBlink->targetColor = {1, 0, 0, 1};
  auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
  auto* spriteBlink = sprite->gameObject()->AddComponent<BlinkColorSprite>();
  auto* text = RectTransform::Create("Text")->gameObject()->AddComponent<Text>();
  text->SetOutline(true);
  auto* textBlink = text->gameObject()->AddComponent<BlinkColorText>();
  textBlink->targetColor = {1, 1, 1, 0};
  Frames(1);
  // The first half-cycle runs from the target (alpha 0) towards the resting value (1).
  EXPECT_LT(group->alpha(), 0.1f);
  // With the frame above this makes 21 frames, 0.35 s of a 0.7 s half-cycle.
  Frames(20);  // 0.35 s: half way
  EXPECT_NEAR(group->alpha(), 0.5f, 0.05f);
  // 42 frames in all, which is 0.7 s.
  Frames(21);  // past 0.7 s: it flipped and holds at the resting value
  EXPECT_TRUE(canvasBlink->visibleOn);
  const float held = group->alpha();
  Frames(8);
  EXPECT_FLOAT_EQ(group->alpha(), held) << "held for blinkStopTime";
  EXPECT_NEAR(held, 1, 1e-3f);
  // 80 frames in all, about 1.33 s: the hold has ended and the next half-cycle is well under way.
  Frames(30);
  EXPECT_LT(group->alpha(), 0.8f) << "then on towards the target again";

  // Frozen play: the sprite's blink stands still, the others keep going on real time.
  Time::SetTimeScale(0);
  // Taken after the freeze with no frame in between, so a difference below can only come from the
  // five frozen frames.
  const Color spriteBefore = sprite->color();
  const Color imageBefore = image->color();
  const float alphaBefore = group->alpha();
  const Color textBefore = text->color();
  Frames(5);
  EXPECT_EQ(sprite->color().g, spriteBefore.g) << "BlinkColorSprite runs on game time";
  // The image's target has full red and alpha but no green, so green is the channel that shows
  // movement.
  EXPECT_NE(image->color().g, imageBefore.g);
  EXPECT_NE(group->alpha(), alphaBefore);
  EXPECT_NE(text->color().a, textBefore.a);
  EXPECT_FLOAT_EQ(text->outlineColor().a, text->color().a) << "the outline fades with the text";
  (void)spriteBlink;

  textBlink->Stop();
  // A few frames pass so that a blink still writing colours after Stop would be noticed.
  Frames(3);
  EXPECT_EQ(text->color(), textBlink->originalColor);
  EXPECT_FLOAT_EQ(text->outlineColor().a, 1);
}

TEST_F(FxHelpers, SelfRemovalFollowsTheClockItNames) {
  auto* scaled = GameObject::Create("Scaled")->AddComponent<AutoDestroy>();
  auto* unscaled = GameObject::Create("Unscaled");
  // Inactive while it is set up, so that isUnscaleTime is already true when the component wakes.
  unscaled->SetActive(false);
  auto* real = unscaled->AddComponent<AutoDestroy>();
  real->isUnscaleTime = true;
  unscaled->SetActive(true);
  auto* hide = GameObject::Create("Hide")->AddComponent<AutoInActive>();
  // A Ref reads as false once its object is destroyed, whereas the raw pointers must not be
  // touched after that.
  const Ref<GameObject> a = scaled->gameObject(), b = unscaled, c = hide->gameObject();
  const Ref<GameObject> d = GameObject::Create("Self")->AddComponent<SelfDestruct>()->gameObject();
  Time::SetTimeScale(0);
  // One second of real time and none of game time, so only the unscaled object may go.
  Frames(60);
  EXPECT_TRUE(a) << "game time stands still";
  EXPECT_FALSE(b) << "real time goes on";
  EXPECT_TRUE(c && c->activeSelf());
  Time::SetTimeScale(1);
  // 40 frames of game time, about 0.67 s: enough for AutoDestroy and AutoInActive, far too short
  // for the 4 s of SelfDestruct.
  Frames(40);
  EXPECT_FALSE(a);
  ASSERT_TRUE(c);
  EXPECT_FALSE(c->activeSelf());
  EXPECT_TRUE(d);
  // Together with the 40 frames before, 280 frames or about 4.67 s of game time.
  Frames(4 * 60);
  EXPECT_FALSE(d) << "SelfDestruct goes after 4 s";
}

TEST_F(FxHelpers, AnEffectGoesWhenItsAnimationHasPlayedThrough) {
  auto clip = std::make_shared<AnimationClip>("Puff");
  // The last key at 0.5 s sets the length, 30 frames: the check after 20 frames falls inside the
  // clip, the one after 40 behind its end.
  clip->Key("", EAnimProperty::ScaleX, 0, 1).Key("", EAnimProperty::ScaleX, 0.5f, 2);
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Puff", clip);
  auto* destroyed = GameObject::Create("Destroyed");
  // The Animator sits on a child here and on the object itself in the hidden case; in both it is
  // the object with the AutoSync component that goes.
  GameObject::Create("Model", destroyed->transform())->AddComponent<Animator>(controller);
  destroyed->AddComponent<AutoSyncDestroy>();
  auto* hidden = GameObject::Create("Hidden");
  hidden->AddComponent<Animator>(controller);
  hidden->AddComponent<AutoSyncInActive>();
  const Ref<GameObject> a = destroyed, b = hidden;
  Frames(20);
  EXPECT_TRUE(a);
  EXPECT_TRUE(b->activeSelf());
  Frames(20);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b->activeSelf());
}

TEST_F(FxHelpers, RotateZTurnsOnRealTimeAndStopsBackToUpright) {
  auto* r = GameObject::Create("Rays")->AddComponent<RotateZ>();
  Time::SetTimeScale(0);
  Frames(15);
  // 15 frames are 0.25 s, so -90 degrees means one full clockwise turn a second.
  EXPECT_NEAR(r->transform()->localRotation(), -90, 0.5f);
  Time::SetTimeScale(1);
  r->Stop();
  Frames(40);
  EXPECT_NEAR(r->transform()->localRotation(), 0, 1e-3f);
}

TEST_F(FxHelpers, CloudsWrapFromTheLeftEdgeToTheRight) {
  auto* layer = GameObject::Create("Clouds");
  auto* cloud = layer->AddComponent<Cloud>();
  auto* a = GameObject::Create("A", layer->transform());
  a->transform()->SetLocalPosition({-7.95f, 1, 0});
  auto* b = GameObject::Create("B", layer->transform());
  b->transform()->SetLocalPosition({3, 2, 0});
  // A speed of 6 units a second over 60 frames gives the 0.1.
  cloud->clouds = {{6.f, a->transform()}, {6.f, b->transform()}};  // 0.1 units a frame
  Frames(1);
  // The overshoot past the edge at -8 is kept: -7.95 - 0.1 = -8.05, and 16 units further right
  // that is 7.95. A jump to exactly 8 would shift the clouds' spacing a little at each wrap.
  EXPECT_NEAR(a->transform()->localPosition().x, 7.95f, 1e-3f) << "-8.05 continues from 7.95";
  EXPECT_NEAR(b->transform()->localPosition().x, 2.9f, 1e-3f);
  EXPECT_FLOAT_EQ(a->transform()->localPosition().y, 1);
}

TEST_F(FxHelpers, AnObjectMoreThanTwoHundredPixelsOutOfViewIsHidden) {
  Screen::SetSizes(540, 960, 540, 960);
  auto* rig = GameObject::Create("Camera");
  rig->transform()->SetPosition({0, 0, -10});
  // 960 px over 16 units gives the 60, and with the camera at y 0 the bottom edge of the view lies
  // at y -8.
  rig->AddComponent<Camera>();  // 16 units tall: 60 px a unit
  struct Case {
    float pixelsBelow;
    bool hidden;
  };
  for (const Case c : {Case{201, true}, Case{199, false}}) {
    auto* g = GameObject::Create("Falling");
    // 201 px are 3.35 units, so that object sits at y -11.35; 199 px stays just inside the margin.
    g->transform()->SetPosition({0, -8 - c.pixelsBelow / 60.f, 0});
    g->AddComponent<CheckOutOfCamera>();
    Frames(61);
    EXPECT_EQ(!g->activeSelf(), c.hidden) << c.pixelsBelow << " px below the bottom";
    Destroy(g);
  }
  // Called directly with screen pixels to cover the left, top and right edges, as the loop above
  // only tries the bottom.
  EXPECT_TRUE(CheckOutOfCamera::IsOutside(-201, 480, 540, 960));
  EXPECT_TRUE(CheckOutOfCamera::IsOutside(270, 960 + 201, 540, 960));
  EXPECT_FALSE(CheckOutOfCamera::IsOutside(540 + 199, 480, 540, 960));
}

TEST_F(FxHelpers, ParticlesKeepMovingWhilePlayIsFrozen) {
  auto* g = GameObject::Create("Sparks");
  auto* p = g->AddComponent<ParticleSystem>();
  p->playOnAwake = false;
  g->AddComponent<ParticleUnscaledTime>();
  p->Play();
  Frames(2);
  Time::SetTimeScale(0);
  const float before = p->time();
  Frames(10);
  // Ten frozen frames are about 0.17 s of real time, so the particle clock must have gained more
  // than 0.1.
  EXPECT_GT(p->time(), before + 0.1f);
  Time::SetTimeScale(1);
  Frames(1);
  // The helper takes the flag back once game time runs again, so it is not a lasting setting.
  EXPECT_FALSE(p->useUnscaledTime);
}

TEST_F(FxHelpers, TheWipeCoversAndUncoversOnRealTime) {
  auto* canvas = RectTransform::Create("Canvas");
  canvas->gameObject()->AddComponent<Canvas>();
  RectTransform* black = RectTransform::Create("Black", canvas);
  black->SetSizeDelta({1242, 0});
  auto* wipe = canvas->gameObject()->AddComponent<BlackOut>();
  wipe->blackOut = black;
  EXPECT_EQ(BlackOut::Instance(), wipe);
  Time::SetTimeScale(0);
  wipe->BlackOutOn();
  // The flag goes up as soon as the wipe starts and comes down only when the uncovering has
  // finished, so it also covers both movements.
  EXPECT_TRUE(wipe->blackOutOver);
  Frames(50);
  // The full height is 1.2 times 2208, which is 2649.6.
  EXPECT_NEAR(black->sizeDelta().y, 1.2f * 2208, 0.5f);
  wipe->BlackOutOff();
  Frames(25);
  EXPECT_TRUE(wipe->blackOutOver) << "still shrinking";
  Frames(25);
  EXPECT_NEAR(black->sizeDelta().y, 0, 0.5f);
  EXPECT_FALSE(wipe->blackOutOver);
}

TEST_F(FxHelpers, ScrollToTopPutsTheScrollbarBackAtTheTop) {
  auto* g = RectTransform::Create("Bar")->gameObject();
  auto* bar = g->AddComponent<Scrollbar>();
  // Moved away from the top first, so that the 1 expected below must come from the reset.
  bar->SetValue(0.2f);
  g->AddComponent<ScrollToTop>()->repositionScrollbar();
  EXPECT_FLOAT_EQ(bar->value(), 1);
  EXPECT_FLOAT_EQ(bar->size(), ScrollToTop::kHandleSize);
}

TEST_F(FxHelpers, ThePoolRegistryHandsOutNamedPoolsOnly) {
  // A made-up address that is never followed: it shows that a failed call writes null to the
  // caller's pointer and does not leave the old value there.
  GameObject* obj = reinterpret_cast<GameObject*>(1);
  EXPECT_FALSE(ObjectPoolManager::TryGetNextObject("hit", {}, 0, obj)) << "no manager yet";
  EXPECT_EQ(obj, nullptr);

  auto* root = GameObject::Create("Pools");
  // Kept inactive until the name, size and source are set, since the pool and the manager would
  // otherwise wake before they have them.
  root->SetActive(false);
  auto* pool = GameObject::Create("HitPool", root->transform())->AddComponent<ObjectPool>();
  pool->poolName = "hit";
  pool->size = 2;
  pool->source = [] { return GameObject::Create("Hit"); };
  auto* manager = root->AddComponent<ObjectPoolManager>();
  root->SetActive(true);
  EXPECT_TRUE(manager->ContainsKeyTable("hit"));
  EXPECT_FALSE(manager->ContainsKeyTable("miss"));

  obj = reinterpret_cast<GameObject*>(1);
  EXPECT_FALSE(ObjectPoolManager::TryGetNextObject("miss", {}, 0, obj));
  EXPECT_EQ(obj, nullptr);
  GameObject* first = nullptr;
  GameObject* second = nullptr;
  GameObject* third = nullptr;
  ASSERT_TRUE(ObjectPoolManager::TryGetNextObject("hit", {1, 2, 0}, 30, first));
  ASSERT_TRUE(ObjectPoolManager::TryGetNextObject("hit", {3, 4, 0}, 0, second));
  // Both copies of the pool of 2 are still active, so this request makes a third one.
  ASSERT_TRUE(ObjectPoolManager::TryGetNextObject("hit", {5, 6, 0}, 0, third));
  EXPECT_NE(first, second);
  EXPECT_EQ(pool->count(), 3) << "a busy pool grows";
  EXPECT_EQ(first->transform()->position(), (Vec3{1, 2, 0}));
  EXPECT_NEAR(first->transform()->rotation(), 30, 1e-3f);
  // Hiding the copies is what returns them: the next request reuses the first and creates nothing.
  manager->AllDisable();
  EXPECT_FALSE(first->activeSelf());
  GameObject* again = nullptr;
  ASSERT_TRUE(ObjectPoolManager::TryGetNextObject("hit", {}, 0, again));
  EXPECT_EQ(again, first) << "a hidden copy is handed out again";

  // A second registry destroys itself; the first keeps serving.
  const Ref<GameObject> copy = GameObject::Create("Copy");
  copy->AddComponent<ObjectPoolManager>();
  // Lets the frame end, so that the second registry's object is really gone when the Ref is read.
  Frames(1);
  EXPECT_FALSE(copy);
  EXPECT_EQ(ObjectPoolManager::Instance(), manager);
}

TEST_F(FxHelpers, TheSharedCurvesFollowTheirEasings) {
  auto* curves = GameObject::Create("Curves")->AddComponent<MyAnimationCurve>();
  for (float t : {0.f, 0.3f, 0.5f, 0.8f, 1.f}) {
    EXPECT_NEAR(curves->outQuad.Evaluate(t), Ease::Evaluate(EEase::OutQuad, t), 0.01f) << t;
    // InBack dips below 0 early on, to about -0.08 at 0.3, so the curve must be able to return
    // negative values.
    EXPECT_NEAR(curves->inBack.Evaluate(t), Ease::Evaluate(EEase::InBack, t), 0.01f) << t;
  }
  EXPECT_FLOAT_EQ(curves->myCustomize.Evaluate(1), 1);
}

}  // namespace
}  // namespace eng::test
