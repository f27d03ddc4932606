// Timed sequences against the clocks their waits name. Coroutines here are free functions taking
// their state by pointer: a capturing lambda coroutine would outlive its closure.
#include <gmock/gmock.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/seq/Wait.h"
#include "tests/engine/core/EngineFixture.h"

namespace eng::test {
namespace {

// Tests start coroutines on a Host component, advance the engine with Frames at 1/60 s per frame,
// and check the counters or Journal entries the coroutines wrote. StartSequence runs a body at
// once up to its first await; later frames resume it when its wait is due. The coroutines write
// through pointers to state held by the fixture or the test body, so that state has to live as
// long as they can still resume. Two tests work below this level: one resumes coroutine handles by
// hand, the other measures stack depth.
struct Host : Behaviour {};
using Journal = std::vector<std::string>;

class Sequences : public EngineTest {
 protected:
  Host* host = GameObject::Create("host")->AddComponent<Host>();
  Journal log;
};

Sequence AfterSeconds(double s, bool realtime, int* done) {
  if (realtime)
    co_await wait::Realtime(s);
  else
    co_await wait::Seconds(s);
  ++*done;
}
Sequence EveryFrame(int* n) {
  for (;;) {
    co_await wait::Frame();
    ++*n;
  }
}
Sequence EveryFixedStep(int* n) {
  for (;;) {
    co_await wait::FixedStep();
    ++*n;
  }
}
Sequence EveryEndOfFrame(int* n) {
  for (;;) {
    co_await wait::EndOfFrame();
    ++*n;
  }
}
// The first entry is logged inside StartSequence, before any frame: "a0" at the start, then "a1"
// and "a2" in the two frames that follow.
Sequence Tagged(Journal* log, std::string tag) {
  for (int i = 0;; ++i) {
    log->push_back(tag + std::to_string(i));
    co_await wait::Frame();
  }
}

TEST_F(Sequences, ScaledWaitsFreezeAtTimeScaleZeroRealtimeWaitsDoNot) {
  int scaled = 0, real = 0, invoked = 0;
  host->StartSequence(AfterSeconds(0.5, false, &scaled));
  host->StartSequence(AfterSeconds(0.5, true, &real));
  host->Invoke(
      "later", [&] { ++invoked; }, 0.5f);
  Time::SetTimeScale(0);
  Frames(60);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(invoked, 0);
  EXPECT_EQ(real, 1);
  Time::SetTimeScale(1);
  // One frame short of the 30 that make 0.5 s, so a wait that had counted any of the 60 frozen
  // frames would already have ended.
  Frames(29);
  EXPECT_EQ(scaled, 0);
  Frames(2);
  EXPECT_EQ(scaled, 1);
  EXPECT_EQ(invoked, 1);
}

Sequence RecordFrames(std::vector<long long>* frames) {
  co_await wait::Seconds(0.1);
  frames->push_back(Time::FrameCount());
  co_await wait::Seconds(0);
  frames->push_back(Time::FrameCount());
}

TEST_F(Sequences, SecondsWaitResumesOnTheFirstFrameAtOrPastItsTime) {
  std::vector<long long> frames;
  host->StartSequence(RecordFrames(&frames));
  Frames(10);
  // 0.1 s at 1/60 s per frame is reached on the 6th frame (index 5); Seconds(0) waits one frame.
  EXPECT_EQ(frames, (std::vector<long long>{5, 6}));
}

TEST_F(Sequences, RestartingANamedSequenceStopsTheRunningOne) {
  host->StartSequence("count", Tagged(&log, "a"));
  Frames(2);
  host->StartSequence("count", Tagged(&log, "b"));
  Frames(1);
  EXPECT_EQ(log, (Journal{"a0", "a1", "a2", "b0", "b1"}));
  host->StopSequence("count");
  Frames(3);
  EXPECT_EQ(log.size(), 5u);
}

Sequence Child(Journal* log, std::string tag) {
  log->push_back(tag + ".begin");
  co_await wait::Frame();
  log->push_back(tag + ".end");
}
Sequence Parent(Journal* log) {
  co_await Child(log, "one");
  co_await Child(log, "two");
  log->push_back("parent.done");
}

TEST_F(Sequences, ChildSequencesRunToCompletionInsideTheirParent) {
  host->StartSequence(Parent(&log));
  // Frame 1 ends the first child and begins the second in the same resume; frame 2 ends the second
  // child and the parent. The third frame is spare.
  Frames(3);
  EXPECT_EQ(log, (Journal{"one.begin", "one.end", "two.begin", "two.end", "parent.done"}));
}

// Counts the destruction of a coroutine's locals, which shows that its frame was destroyed even
// though the body never resumed.
struct Guard {
  int* count;
  ~Guard() { ++*count; }
};
Sequence GuardedChild(int* destroyed, int* resumed) {
  Guard g{destroyed};
  co_await wait::Seconds(10);
  ++*resumed;
}
Sequence GuardedParent(int* destroyed, int* resumed) {
  Guard g{destroyed};
  co_await GuardedChild(destroyed, resumed);
  ++*resumed;
}

TEST_F(Sequences, StoppingTheParentDestroysTheChildToo) {
  int destroyed = 0, resumed = 0;
  auto h = host->StartSequence(GuardedParent(&destroyed, &resumed));
  Frames(1);
  host->StopSequence(h);
  // Checked before another frame runs: StopSequence itself has to destroy both coroutine frames,
  // each holding one Guard.
  EXPECT_EQ(destroyed, 2);
  Frames(5);
  EXPECT_EQ(resumed, 0);
}

Sequence Once(Journal* log, std::string text) {
  log->push_back(std::move(text));
  co_return;
}
Sequence StopsItself(Host* host, Journal* log) {
  co_await wait::Frame();
  // Stopping the running sequence does not cut it off at this line. The body carries on to its
  // next await and is not resumed from there, so "after stop" is logged and "never" is not.
  host->StopSequence("self");
  // Once runs to its end within this call, which puts "next" ahead of "after stop" in the journal.
  host->StartSequence("next", Once(log, "next"));
  log->push_back("after stop");
  co_await wait::Frame();
  log->push_back("never");
}

TEST_F(Sequences, ASequenceMayStopItselfAndStartAnother) {
  host->StartSequence("self", StopsItself(host, &log));
  Frames(3);
  EXPECT_EQ(log, (Journal{"next", "after stop"}));
}

Sequence UntilFlag(const int* flag, int* done) {
  co_await wait::Until([flag] { return *flag == 2; });
  ++*done;
}

TEST_F(Sequences, UntilChecksAfterUpdateFromTheNextFrame) {
  int flag = 0, done = 0;
  host->StartSequence(UntilFlag(&flag, &done));
  Frames(3);
  EXPECT_EQ(done, 0);
  // Changing the flag resumes nothing by itself; the predicate is looked at again when the next
  // frame runs.
  flag = 2;
  EXPECT_EQ(done, 0);
  Frames(1);
  EXPECT_EQ(done, 1);
}

TEST_F(Sequences, FixedStepWaitsStopWithTimeButEndOfFrameDoesNot) {
  int fixed = 0, end = 0;
  host->StartSequence(EveryFixedStep(&fixed));
  host->StartSequence(EveryEndOfFrame(&end));
  Time::SetTimeScale(0);
  Frames(10);
  EXPECT_EQ(fixed, 0);
  EXPECT_EQ(end, 10);
}

Sequence Throws() {
  co_await wait::Frame();
  throw std::runtime_error("sequence fault");
}

TEST_F(Sequences, ExceptionsEndTheSequenceWithAnErrorLine) {
  Journal errors;
  auto tok = Log::OnLine().Subscribe([&](ELogLevel l, const std::string& t) {
    if (l == ELogLevel::Error) errors.push_back(t);
  });
  auto h = host->StartSequence("bad", Throws());
  Frames(2);
  // The handler captures errors by reference, so it has to go before the ASSERT below can return
  // early and end that vector's life.
  Log::OnLine().Unsubscribe(tok);
  EXPECT_FALSE(host->IsSequenceRunning(h));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("sequence fault"), std::string::npos);
}

TEST_F(Sequences, InactiveOwnersCannotStartAndDestroyedOwnersCancelInvokes) {
  int n = 0;
  host->gameObject()->SetActive(false);
  // The refused start gives a false handle and never runs the body; otherwise its zero wait would
  // add a second count to n during the ten frames.
  EXPECT_FALSE(host->StartSequence(AfterSeconds(0, false, &n)));
  host->Invoke(
      "x", [&] { ++n; }, 0.1f);  // delayed calls survive deactivation...
  Frames(10);
  EXPECT_EQ(n, 1);
  host->Invoke(
      "x", [&] { ++n; }, 0.1f);
  host->Invoke(
      "x", [&] { ++n; }, 0.1f);
  EXPECT_TRUE(host->IsInvoking("x"));
  Destroy(host->gameObject());  // ...but not destruction
  Frames(10);
  EXPECT_EQ(n, 1);
}

TEST_F(Sequences, CancelInvokeLeavesOtherSequencesRunning) {
  int ticks = 0, calls = 0;
  host->StartSequence("loop", EveryFrame(&ticks));
  host->Invoke(
      "a", [&] { ++calls; }, 0.05f);
  host->Invoke(
      "b", [&] { ++calls; }, 0.05f);
  // Both calls are due after 3 frames (0.05 s), so calls reaches 1 only if cancelling "a" left "b"
  // alone.
  host->CancelInvoke("a");
  Frames(5);
  EXPECT_EQ(calls, 1);
  host->Invoke(
      "c", [&] { ++calls; }, 0.05f);
  // Without a name this cancels pending delayed calls but no sequences: "c" never fires, while
  // ticks still reaches 10, one per frame.
  host->CancelInvoke();
  Frames(5);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ticks, 10);
}

// A frame resumed by hand, outside the scheduler: awaiting a wait, or a child, must not hang quietly.
TEST_F(Sequences, AwaitingOutsideTheSchedulerThrows) {
  int done = 0;
  struct Case {
    const char* what;
    Sequence seq;
  };
  Case cases[] = {{"a wait", AfterSeconds(0.1, false, &done)}, {"a child", Parent(&log)}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Release hands the coroutine frame to the test, which is why it is destroyed by hand below.
    Sequence::Handle h = c.seq.Release();
    try {
      h.resume();
      ADD_FAILURE() << "the await returned quietly";
    } catch (const std::logic_error& e) {
      EXPECT_THAT(e.what(), ::testing::HasSubstr("outside the sequence scheduler"));
    }
    h.destroy();
  }
  EXPECT_EQ(done, 0);
  // Parent's first act is to await Child, so an empty log shows that the throw came before the
  // child's body ran.
  EXPECT_TRUE(log.empty());
}

// The stack depth of the innermost frame of the running code (not of a coroutine's frame).
[[gnu::noinline]] std::uintptr_t StackDepthMark() {
  return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
}

// A mark stays 0 until its point in the chain is reached, so the test can tell a missing mark from
// an address.
struct StackMarks {
  std::uintptr_t outerDown = 0, innerDown = 0, innerUp = 0, outerUp = 0;
};

// Each level awaits the next; the innermost waits a frame, then the whole chain returns.
Sequence Nest(int level, int depth, StackMarks* m) {
  if (level == 0) m->outerDown = StackDepthMark();
  if (level < depth) {
    co_await Nest(level + 1, depth, m);
  } else {
    m->innerDown = StackDepthMark();
    co_await wait::Frame();
    m->innerUp = StackDepthMark();
  }
  if (level == 0) m->outerUp = StackDepthMark();
}

TEST_F(Sequences, DeepChainsOfNestedSequencesRunAtOneStackDepth) {
  constexpr int kDepth = 20000;  // nested resumes would take at least 20000 × 16 bytes of stack
  constexpr std::uintptr_t kSlack = 1024;
  StackMarks m;
  auto h = host->StartSequence(Nest(0, kDepth, &m));
  // The whole descent happens inside StartSequence, so the innermost mark is set before any frame
  // has run.
  ASSERT_NE(m.innerDown, 0u);
  Frames(1);
  EXPECT_FALSE(host->IsSequenceRunning(h));
  ASSERT_NE(m.outerUp, 0u);
  // The larger value comes first because an unsigned difference would wrap.
  const auto apart = [](std::uintptr_t a, std::uintptr_t b) { return a > b ? a - b : b - a; };
  // Marks are compared in pairs because the descent runs under StartSequence and the return under
  // a frame tick, which may begin at different depths. Nested resumes would put at least 320000
  // bytes between the marks of a pair, far beyond the slack of 1024.
  EXPECT_LT(apart(m.outerDown, m.innerDown), kSlack);  // going down: every start in one resume
  EXPECT_LT(apart(m.innerUp, m.outerUp), kSlack);      // coming back up: every end in one resume
}

}  // namespace
}  // namespace eng::test
