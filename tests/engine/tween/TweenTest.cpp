// Tweens against the clock: durations, delays, loops, time scale, kill by target, destroyed targets.
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/SpriteTweens.h"
#include "engine/tween/TweenRef.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/core/EngineFixture.h"

namespace eng::test {
namespace {

// Runs tweens on two transforms, a and b, and reads them back after a counted number of frames at
// 1/60 s each, so 30 frames make the common 0.5 s duration. Mid-flight values are compared with a
// tolerance, but end values exactly, because a finished tween has to land on the asked value and
// not near it. Callback counters show that completion fires once, or not at all after a kill. The
// last test builds its own engines, since it is about what survives from one to the next.
class Tweening : public EngineTest {
 protected:
  Transform* Make(const char* name, Vec3 at = {}) {
    Transform* t = GameObject::Create(name)->transform();
    t->SetLocalPosition(at);
    return t;
  }
  Transform* a = Make("a");
  Transform* b = Make("b");
};

TEST_F(Tweening, MoveLandsExactlyOnItsEndInTheFrameItsDurationIsReached) {
  int linearDone = 0, easedDone = 0;
  Tweens::Move(a, {3, -2, 0}, 0.5f).SetEase(EEase::Linear).OnComplete([&] { ++linearDone; });
  Tweens::MoveX(b, 4, 0.5f).OnComplete([&] { ++easedDone; });  // default easing
  Frames(15);
  EXPECT_NEAR(a->position().x, 1.5f, 1e-4);
  EXPECT_NEAR(a->position().y, -1.f, 1e-4);
  // With OutQuad half the time covers 1 - 0.5² = 0.75 of the way, so b is at 3.
  EXPECT_NEAR(b->position().x, 4 * 0.75f, 1e-4);  // OutQuad at half time
  Frames(14);
  EXPECT_LT(a->position().x, 3.f);
  EXPECT_EQ(linearDone, 0);
  Frames(1);
  EXPECT_EQ(a->position(), (Vec3{3, -2, 0}));
  EXPECT_EQ(b->position(), (Vec3{4, 0, 0}));
  EXPECT_EQ(linearDone, 1);
  EXPECT_EQ(easedDone, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  // Further frames show that a finished tween does not complete a second time.
  Frames(10);
  EXPECT_EQ(linearDone, 1);
}

TEST_F(Tweening, DelayHoldsTheStartAndTheStartValueIsReadWhenTheDelayEnds) {
  Tweens::LocalMoveX(a, 3, 0.25f).SetDelay(0.25f).SetEase(EEase::Linear);
  Frames(10);
  EXPECT_EQ(a->localPosition().x, 0.f);
  a->SetLocalPosition({1, 0, 0});  // moved by someone else during the delay
  // Five frames use up the 15-frame delay and eight play the move. From the new start of 1 that
  // gives 1 + 2 × 8/15, about 2.07; a start read at creation would give 3 × 8/15 = 1.6.
  Frames(5 + 8);
  EXPECT_NEAR(a->localPosition().x, 1 + 2 * (8 / 15.f), 1e-3);
  Frames(7);
  EXPECT_EQ(a->localPosition().x, 3.f);
}

TEST_F(Tweening, LoopTypes) {
  struct Case {
    ELoopType type;
    int loops;
    float at36Frames;
    float final;
  };
  // At 0.1 s into loop two the linear fraction is 0.2. Restart gives 0.2, Yoyo runs back to 1 -
  // 0.2 = 0.8, and Incremental builds on the first loop to 1.2. A Yoyo of two loops ends where it
  // began; three Incremental loops end at 3.
  const Case cases[] = {
      {ELoopType::Restart, 3, 0.2f, 1.f},
      {ELoopType::Yoyo, 2, 0.8f, 0.f},
      {ELoopType::Incremental, 3, 1.2f, 3.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    a->SetLocalPosition({});
    int done = 0;
    Tweens::LocalMoveX(a, 1, 0.5f).SetEase(EEase::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++done; });
    Frames(36);  // 0.1 s into the second loop
    EXPECT_NEAR(a->localPosition().x, c.at36Frames, 1e-3);
    // Runs the remaining frames of all loops: 54 for three loops, 24 for two. OnComplete fires
    // once for the whole tween, not once per loop.
    Frames(30 * c.loops - 36);
    EXPECT_EQ(a->localPosition().x, c.final);
    EXPECT_EQ(done, 1);
    Frames(5);
    EXPECT_EQ(done, 1);
  }
}

TEST_F(Tweening, EndlessLoopsRunUntilKilled) {
  int done = 0;
  TweenRef spin = Tweens::LocalMoveX(a, 1, 0.1f).SetLoops(-1, ELoopType::Yoyo).OnComplete([&] { ++done; });
  Frames(600);
  EXPECT_TRUE(spin.IsActive());
  // Kill leaves the value where it stands and skips OnComplete, so an endless tween never reports
  // completion.
  spin.Kill();
  EXPECT_FALSE(spin.IsActive());
  const float x = a->localPosition().x;
  Frames(5);
  EXPECT_EQ(a->localPosition().x, x);
  EXPECT_EQ(done, 0);
}

TEST_F(Tweening, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
  int unscaledDone = 0;
  Tweens::LocalMoveX(a, 1, 0.5f).SetEase(EEase::Linear);
  Tweens::LocalMoveX(b, 1, 0.5f).SetEase(EEase::Linear).SetUpdate(true).OnComplete([&] { ++unscaledDone; });
  Time::SetTimeScale(0);
  Frames(30);
  EXPECT_EQ(a->localPosition().x, 0.f);
  EXPECT_EQ(b->localPosition().x, 1.f);
  EXPECT_EQ(unscaledDone, 1);
  // At half speed 30 frames are 0.25 s of scaled time, half the duration; the frozen frames before
  // added nothing.
  Time::SetTimeScale(0.5f);
  Frames(30);
  EXPECT_NEAR(a->localPosition().x, 0.5f, 1e-4);
}

TEST_F(Tweening, KillByTargetStopsOnlyThatTargetsTweensAndSkipsOnCompleteUnlessAskedToComplete) {
  std::vector<std::string> done;
  Tweens::LocalMoveX(a, 1, 0.5f).OnComplete([&] { done.push_back("a move"); });
  Tweens::Scale(a, 2.f, 0.5f).OnComplete([&] { done.push_back("a scale"); });
  Tweens::LocalMoveX(b, 1, 0.5f).OnComplete([&] { done.push_back("b move"); });
  Frames(10);
  const Vec3 aAt = a->localPosition();
  EXPECT_TRUE(Tweens::IsTweening(a));
  // The result counts the tweens stopped, here the move and the scale of a.
  EXPECT_EQ(Tweens::Kill(a), 2);
  EXPECT_FALSE(Tweens::IsTweening(a));
  Frames(30);
  EXPECT_EQ(a->localPosition(), aAt);
  EXPECT_EQ(done, std::vector<std::string>{"b move"});

  done.clear();
  Tweens::LocalMoveY(a, 5, 1.f).OnComplete([&] { done.push_back("a up"); });
  Frames(3);
  // Passing true first jumps to the end value and runs OnComplete within this call, before any
  // further frame.
  EXPECT_EQ(Tweens::Kill(a, true), 1);
  EXPECT_EQ(a->localPosition().y, 5.f);
  EXPECT_EQ(done, std::vector<std::string>{"a up"});
  Frames(3);
  EXPECT_EQ(done.size(), 1u);
}

TEST_F(Tweening, KillAllFromInsideACallbackIsSafe) {
  int later = 0;
  // This callback runs while tweens are being updated, so KillAll has to cope with being called
  // mid-update. The move and the later call were due at 0.5 s, and the 40 frames go past that.
  Tweens::DelayedCall(0.1f, [] { Tweens::KillAll(); });
  Tweens::DelayedCall(0.5f, [&] { ++later; });
  Tweens::LocalMoveX(a, 1, 0.5f);
  Frames(40);
  EXPECT_EQ(later, 0);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  EXPECT_LT(a->localPosition().x, 1.f);
}

TEST_F(Tweening, ADestroyedTargetStopsItsTweenSilently) {
  int updates = 0, done = 0;
  // Fetched while b is alive, because b itself must not be used once its object is destroyed.
  GameObject* go = b->gameObject();
  TweenRef move = Tweens::LocalMoveX(b, 1, 0.5f).OnUpdate([&] { ++updates; }).OnComplete([&] { ++done; });
  Frames(5);
  EXPECT_EQ(updates, 5);
  Destroy(go);
  Frames(40);  // the transform's memory is gone after the first of these frames
  EXPECT_EQ(updates, 5);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(Tweening, RelativeAndFrom) {
  a->SetLocalPosition({1, 0, 0});
  // A relative end adds to the start: 1 + 2 = 3.
  Tweens::LocalMoveX(a, 2, 0.5f).SetRelative();
  b->SetLocalPosition({5, 0, 0});
  // From swaps the ends: b goes from the given 0 to the 5 it held at this call, so the position
  // has to be set first.
  Tweens::LocalMoveX(b, 0, 0.5f).From();
  EXPECT_EQ(b->localPosition().x, 0.f);  // jumps to the "from" value at once
  Frames(30);
  EXPECT_EQ(a->localPosition().x, 3.f);
  EXPECT_EQ(b->localPosition().x, 5.f);
}

TEST_F(Tweening, RotationsTakeTheShortWayUnlessToldOtherwiseAndEndOnTheAskedAngle) {
  a->SetLocalRotation(350);
  b->SetLocalRotation(350);
  // The short way from 350 to 10 is +20 degrees and passes 0 at half time. FastBeyond360 takes the
  // numbers as they are, -340 degrees, and so passes 180.
  Tweens::LocalRotate(a, 10, 0.5f).SetEase(EEase::Linear);
  Tweens::LocalRotate(b, 10, 0.5f, ERotateMode::FastBeyond360).SetEase(EEase::Linear);
  Frames(15);
  EXPECT_NEAR(a->localRotation(), 0, 1e-3);
  EXPECT_NEAR(b->localRotation(), 180, 1e-3);
  Frames(15);
  EXPECT_EQ(a->localRotation(), 10.f);
  EXPECT_EQ(b->localRotation(), 10.f);
}

TEST_F(Tweening, PausedTweensHoldAndElapsedCountsOnlyPlayedTime) {
  TweenRef move = Tweens::LocalMoveX(a, 1, 0.5f).SetEase(EEase::Linear).SetDelay(0.1f);
  Frames(6 + 10);
  move.Pause();
  const float x = a->localPosition().x;
  Frames(20);
  EXPECT_EQ(a->localPosition().x, x);
  EXPECT_FALSE(move.IsPlaying());
  // Neither the 6 frames of delay nor the 20 paused frames count, which leaves the 10 that played.
  // 19 more make 29 of 30, so the tween is still active until the next frame.
  EXPECT_NEAR(move.Elapsed(), 10 / 60.0, 1e-4);
  move.Play();
  Frames(19);
  EXPECT_TRUE(move.IsActive());
  Frames(1);
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(a->localPosition().x, 1.f);
}

TEST_F(Tweening, DelayedCallsRunOnTheirClockAndCanBeCancelled) {
  int scaled = 0, real = 0, cancelled = 0;
  Tweens::DelayedCall(0.5f, [&] { ++scaled; });
  // The last argument puts this call on unscaled time, so it fires while the time scale is zero.
  Tweens::DelayedCall(
      0.5f, [&] { ++real; }, true);
  TweenRef c = Tweens::DelayedCall(0.2f, [&] { ++cancelled; });
  c.Kill();
  Time::SetTimeScale(0);
  Frames(30);
  EXPECT_EQ(real, 1);
  EXPECT_EQ(scaled, 0);
  Time::SetTimeScale(1);
  // Frame 30 is the one that reaches 0.5 s, so after 29 the scaled call is still pending.
  Frames(29);
  EXPECT_EQ(scaled, 0);
  Frames(1);
  EXPECT_EQ(scaled, 1);
  EXPECT_EQ(cancelled, 0);
}

TEST_F(Tweening, GenericToAnimatesAnyValueAndItsTargetBoundsItsLife) {
  struct Panel : Behaviour {
    Color tint{1, 1, 1, 1};
    float fill = 0;
  };
  Panel* p = a->gameObject()->AddComponent<Panel>();
  Tweens::To([p] { return p->tint; }, [p](Color c) { p->tint = c; }, Color{1, 0, 0, 0}, 0.5f)
      .SetEase(EEase::Linear)
      .SetTarget(p);
  // The getter and setter hide which object they touch, so SetTarget is what ties the tween's life
  // to the panel. With the default easing, fill is 0.75 at half time.
  Tweens::To([p] { return p->fill; }, [p](float f) { p->fill = f; }, 1, 0.5f).SetTarget(p);
  Frames(15);
  EXPECT_NEAR(p->tint.g, 0.5f, 1e-4);
  EXPECT_NEAR(p->tint.a, 0.5f, 1e-4);
  EXPECT_NEAR(p->fill, 0.75f, 1e-4);
  Destroy(p);
  Frames(30);  // the setters would write into freed memory if the tweens ran on
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(Tweening, SpriteColourAndFadeKeepTheChannelsTheyDoNotAnimate) {
  auto* tint = a->gameObject()->AddComponent<SpriteRenderer>();
  auto* fade = b->gameObject()->AddComponent<SpriteRenderer>();
  tint->SetColor({1, 1, 1, 0.5f});
  fade->SetColor({0.2f, 0.4f, 0.6f, 1});
  SpriteTweens::ColorTo(tint, Color{0, 0, 0, 0.5f}, 0.5f).SetEase(EEase::Linear);
  SpriteTweens::Fade(fade, 0, 0.5f).SetEase(EEase::Linear);
  Frames(15);
  // Fade has to write alpha alone: the red set here survives to the end, while alpha goes on from
  // its current value to 0.
  fade->SetColor({1, 0, 0, fade->color().a});  // someone recolours it mid-fade
  EXPECT_NEAR(tint->color().r, 0.5f, 1e-4);
  Frames(15);
  EXPECT_EQ(tint->color(), (Color{0, 0, 0, 0.5f}));
  EXPECT_EQ(fade->color(), (Color{1, 0, 0, 0}));
  // Nothing is left to kill, as the finished tween no longer counts for its target.
  EXPECT_EQ(Tweens::Kill(tint), 0);
}

TEST(TweenManager, ANewEngineStartsWithNoTweensEvenAtTheOldOnesAddress) {
  int stale = 0;
  {
    Engine first;
    Tweens::DelayedCall(0.1f, [&] { ++stale; });
    EXPECT_EQ(Tweens::ActiveCount(), 1);
  }
  // May take the same stack address as the first engine, so an address alone cannot tell the two
  // apart. The 20 ticks pass the 0.1 s at which a leftover call would fire.
  Engine second;
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  for (int i = 0; i < 20; ++i) second.Tick(1.0 / 60);
  EXPECT_EQ(stale, 0);
}

}  // namespace
}  // namespace eng::test
