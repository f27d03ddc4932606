// Sequences: placement of appended, joined and inserted tweens, callbacks, loops and kills.
#include <string>
#include <vector>

#include "engine/tween/TweenRef.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/core/EngineFixture.h"

namespace eng::test {
namespace {

// Builds tween timelines on one transform, steps them at 1/60 s per frame and compares positions,
// scales and callback logs with values worked out from the timeline. A tween is first created on
// its own and then handed to a sequence, which from then on drives it and counts as the single
// active tween. Most moves are linear, so an expected value is simply the fraction of the duration
// played.
class TweenSequences : public EngineTest {
 protected:
  Transform* t = GameObject::Create("t")->transform();
  std::vector<std::string> log;
  Tween& X(float to, float d) { return Tweens::LocalMoveX(t, to, d).SetEase(EEase::Linear); }
};

TEST_F(TweenSequences, AppendJoinIntervalAndCallbackPlayInTimelineOrder) {
  TweenSequence& s = Tweens::Sequence();
  // Timeline: move and scale from 0 to 0.5 s, a gap until 0.75 s, the callback there, then the
  // move back until 1 s.
  s.Append(X(1, 0.5f))
      .Join(Tweens::Scale(t, 2.f, 0.5f).SetEase(EEase::Linear))
      .AppendInterval(0.25f)
      .AppendCallback([&] { log.push_back("cb"); })
      .Append(X(0, 0.25f))
      .OnComplete([&] { log.push_back("done"); });
  EXPECT_FLOAT_EQ(s.Duration(), 1.f);
  EXPECT_EQ(Tweens::ActiveCount(), 1);  // the children belong to the sequence now
  Frames(15);
  EXPECT_NEAR(t->localPosition().x, 0.5f, 1e-4);
  EXPECT_NEAR(t->localScale().x, 1.5f, 1e-4);
  Frames(21);  // 0.6 s: in the interval
  EXPECT_EQ(t->localPosition().x, 1.f);
  EXPECT_TRUE(log.empty());
  Frames(9);  // 0.75 s
  EXPECT_EQ(log, std::vector<std::string>{"cb"});
  Frames(8);
  // 53 frames are 8 frames into the 15-frame move back. It starts from 1, the value at the time it
  // is reached, although x was 0 when the tween was created.
  EXPECT_NEAR(t->localPosition().x, 1 - 8 / 15.f, 1e-3);
  Frames(7);
  EXPECT_EQ(t->localPosition().x, 0.f);
  EXPECT_EQ(t->localScale().x, 2.f);
  EXPECT_EQ(log, (std::vector<std::string>{"cb", "done"}));
}

TEST_F(TweenSequences, InsertPlacesAtAnAbsoluteTimeAndRestartLoopsReplayTheSameValues) {
  int calls = 0;
  TweenSequence& s = Tweens::Sequence();
  s.Append(X(1, 0.5f)).Insert(0.25f, Tweens::LocalMoveY(t, 2, 0.5f).SetEase(EEase::Linear));
  s.InsertCallback(0.1f, [&] { ++calls; }).SetLoops(2);
  // The inserted move ends at 0.25 + 0.5 = 0.75 s, later than the appended one, and so sets the
  // length.
  EXPECT_FLOAT_EQ(s.Duration(), 0.75f);
  Frames(14);
  EXPECT_EQ(t->localPosition().y, 0.f);
  EXPECT_EQ(calls, 1);
  // Frame 54 is 0.9 s, or 0.15 s into loop two: x is 0.15 / 0.5 = 0.3, and the callback at 0.1 s
  // has fired again.
  Frames(40);  // 0.15 s into the second loop
  EXPECT_NEAR(t->localPosition().x, 0.3f, 1e-3);
  EXPECT_EQ(t->localPosition().y, 0.f);  // the inserted move is back at its start
  EXPECT_EQ(calls, 2);
  Frames(36);
  EXPECT_EQ(t->localPosition(), (Vec3{1, 2, 0}));
  EXPECT_FALSE(Tweens::ActiveCount());
}

TEST_F(TweenSequences, YoyoRunsTheTimelineBack) {
  Tweens::Sequence().Append(X(1, 0.25f)).Append(X(3, 0.25f)).SetLoops(2, ELoopType::Yoyo);
  Frames(30);
  EXPECT_EQ(t->localPosition().x, 3.f);
  // Halfway back the second move is undone, which leaves x at 1, where the first move ended.
  Frames(15);
  EXPECT_NEAR(t->localPosition().x, 1.f, 1e-3);
  Frames(15);
  EXPECT_EQ(t->localPosition().x, 0.f);
}

TEST_F(TweenSequences, KillingTheSequenceStopsItsChildrenAndADeadChildTargetDoesNotStopTheRest) {
  Transform* other = GameObject::Create("other")->transform();
  int done = 0;
  TweenSequence& s = Tweens::Sequence();
  s.Append(Tweens::LocalMoveX(other, 1, 0.5f)).Join(X(1, 0.5f)).OnComplete([&] { ++done; });
  TweenRef seq = s;
  Frames(5);
  Destroy(other->gameObject());
  Frames(30);
  EXPECT_EQ(t->localPosition().x, 1.f);
  EXPECT_EQ(done, 1);

  TweenSequence& s2 = Tweens::Sequence();
  s2.Append(X(5, 0.5f)).OnComplete([&] { ++done; });
  TweenRef second = s2;
  Frames(5);
  second.Kill();
  const float x = t->localPosition().x;
  Frames(30);
  EXPECT_EQ(t->localPosition().x, x);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenSequences, ATweenAlreadyInASequenceIsNotAddedTwice) {
  Tween& move = X(1, 0.5f);
  TweenSequence& s = Tweens::Sequence();
  // The second Append changes nothing; placed twice, the move would give a duration of 1 s.
  s.Append(move).Append(move);
  EXPECT_EQ(s.ChildCount(), 1u);
  EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
}

}  // namespace
}  // namespace eng::test
