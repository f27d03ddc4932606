// Hook order, activation, deferred destruction and references.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/seq/Wait.h"
#include "tests/engine/core/EngineFixture.h"

namespace eng::test {
namespace {

// Shared by the recorders and sequences in this file; tests clear it midway so that a comparison
// covers just the calls since then.
std::vector<std::string> journal;

struct Recorder : Behaviour {
  std::string tag;
  explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
  void Awake() override { journal.push_back(tag + ".Awake"); }
  void OnEnable() override { journal.push_back(tag + ".OnEnable"); }
  void Start() override { journal.push_back(tag + ".Start"); }
  void FixedUpdate() override { journal.push_back(tag + ".FixedUpdate"); }
  void Update() override { journal.push_back(tag + ".Update"); }
  void LateUpdate() override { journal.push_back(tag + ".LateUpdate"); }
  void OnDisable() override { journal.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { journal.push_back(tag + ".OnDestroy"); }
};

// Waits before it writes, so its first entry falls on the first wait that ends after the start,
// not on the start itself.
Sequence MarkFrames() {
  for (;;) {
    co_await wait::Frame();
    journal.push_back("seq.Frame");
  }
}
Sequence MarkFixed() {
  for (;;) {
    co_await wait::FixedStep();
    journal.push_back("seq.Fixed");
  }
}
Sequence MarkEnds() {
  for (;;) {
    co_await wait::EndOfFrame();
    journal.push_back("seq.End");
  }
}
// Writes through n, a local of the test, so no frame may run once that local is gone.
Sequence CountFrames(int* n) {
  for (;;) {
    co_await wait::Frame();
    ++*n;
  }
}

// Starts its sequences from Start, inside the first Tick, so the test can tell which waits still
// end in that same frame.
struct SequenceMarks : Behaviour {
  void Start() override {
    StartSequence("frame", MarkFrames());
    StartSequence("fixed", MarkFixed());
    StartSequence("end", MarkEnds());
  }
};

class Lifecycle : public EngineTest {
 protected:
  void SetUp() override { journal.clear(); }
};

TEST_F(Lifecycle, FrameOrderFollowsTheContract) {
  auto* g = GameObject::Create("hero");
  g->AddComponent<Recorder>("a");
  g->AddComponent<SequenceMarks>();
  // Awake and OnEnable run inside AddComponent, before any Tick.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  journal.clear();
  engine.Tick(0.02);  // exactly one fixed step
  // Sequences started in Start already wait for this frame's fixed step and end; the frame wait is next frame's.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"a.Start", "a.FixedUpdate", "seq.Fixed", "a.Update", "a.LateUpdate", "seq.End"}));
  journal.clear();
  engine.Tick(0.02);
  // In the second frame the frame wait ends between Update and LateUpdate.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.FixedUpdate", "seq.Fixed", "a.Update", "seq.Frame", "a.LateUpdate",
                                               "seq.End"}));
}

TEST_F(Lifecycle, FixedStepsFollowScaledTime) {
  auto* g = GameObject::Create("g");
  g->AddComponent<Recorder>("a");
  // 1/60 s is less than a 0.02 s step, so this frame just carries its time over; with the next 60
  // it makes 1.0167 s, which is 50 steps and 1/60 s left.
  Frames(1);
  journal.clear();
  Frames(60);  // one second: 50 steps of 0.02
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.FixedUpdate"), 50);
  journal.clear();
  Time::SetTimeScale(0);
  Frames(30);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.FixedUpdate"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.Update"), 30);
  Time::SetTimeScale(1);
  journal.clear();
  // 1/3 + 1/60 = 0.35 s holds 17 whole steps, with half a step left; the 30 frames at scale 0
  // added nothing.
  engine.Tick(2.0);  // a long hitch is clipped to 1/3 s; 1/60 s was left over from the first 61 frames
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.FixedUpdate"), 17);
  EXPECT_NEAR(Time::DeltaTime(), 1.0 / 3.0, 1e-6);
  EXPECT_NEAR(Time::UnscaledDeltaTime(), 2.0, 1e-6);
}

TEST_F(Lifecycle, AwakeWaitsUntilTheTemplateIsBuiltAndActive) {
  // Counts its siblings in Awake: 1 means the Recorder added after it was already there.
  struct ReadsSibling : Behaviour {
    int seen = -1;
    void Awake() override { seen = static_cast<int>(gameObject()->GetComponents<Recorder>().size()); }
  };
  ReadsSibling* reader = nullptr;
  Template tpl = [&] {
    auto* root = GameObject::Create("root");
    reader = root->AddComponent<ReadsSibling>();
    root->AddComponent<Recorder>("late");
    auto* child = GameObject::Create("child", root->transform());
    child->AddComponent<Recorder>("child");
    child->SetActive(false);
    return root;
  };
  GameObject* made = Instantiate(tpl, Vec3{1, 2, 0});
  EXPECT_EQ(reader->seen, 1) << "Awake ran before the template finished adding components";
  EXPECT_EQ(made->transform()->position(), (Vec3{1, 2, 0}));
  EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
  journal.clear();
  // The child was built inactive, so its Awake waits for its first activation, long after the root
  // has woken.
  made->transform()->Find("child")->gameObject()->SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
}

TEST_F(Lifecycle, DeactivatingAParentDisablesChildrenAndStopsTheirSequences) {
  auto* parent = GameObject::Create("p");
  auto* child = GameObject::Create("c", parent->transform());
  auto* rec = child->AddComponent<Recorder>("c");
  int ticks = 0;
  rec->StartSequence("count", CountFrames(&ticks));
  Frames(3);
  EXPECT_EQ(ticks, 3);
  journal.clear();
  // The child is not touched itself; its hooks and its sequence follow the parent.
  parent->SetActive(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"}));
  EXPECT_FALSE(rec->IsSequenceRunning("count"));
  Frames(3);
  EXPECT_EQ(ticks, 3);
  parent->SetActive(true);
  EXPECT_EQ(journal.back(), "c.OnEnable");
  Frames(2);
  EXPECT_EQ(ticks, 3) << "a stopped sequence must not come back on re-activation";
}

TEST_F(Lifecycle, DestroyIsDeferredButReadsAsGoneAtOnce) {
  auto* g = GameObject::Create("doomed");
  auto* child = GameObject::Create("kid", g->transform());
  Ref<Recorder> rec = g->AddComponent<Recorder>("d");
  Ref<GameObject> kidRef = child;
  Frames(1);
  journal.clear();

  // Destroys from inside an Update, because what is checked here holds between Destroy and the end
  // of that frame: references read as null while the memory is still valid.
  struct Killer : Behaviour {
    GameObject* victim = nullptr;
    bool sawGone = false;
    bool memoryStillThere = false;
    void Update() override {
      if (!victim) return;
      Ref<GameObject> r = victim;
      Destroy(victim);
      Destroy(victim);  // a second hit in the same frame is harmless
      sawGone = !r;
      // Reads through the raw pointer, which works until the frame ends.
      memoryStillThere = victim->name() == "doomed";
      // Dropped now, as the pointer would dangle in the next frame.
      victim = nullptr;
    }
  };
  auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
  killer->victim = g;
  Frames(1);
  EXPECT_TRUE(killer->sawGone);
  EXPECT_TRUE(killer->memoryStillThere);
  EXPECT_FALSE(rec);
  EXPECT_FALSE(kidRef);
  EXPECT_EQ(GameObject::Find("doomed"), nullptr);
  // Update still ran this frame for the victim (it was destroyed after), then OnDisable/OnDestroy at the end.
  EXPECT_EQ(std::vector<std::string>(journal.end() - 2, journal.end()),
            (std::vector<std::string>{"d.OnDisable", "d.OnDestroy"}));
  journal.clear();
  // Further frames add nothing: the double Destroy does not run OnDestroy a second time.
  Frames(2);
  EXPECT_TRUE(journal.empty());
}

TEST_F(Lifecycle, DelayedDestroyUsesScaledTime) {
  Ref<GameObject> g = GameObject::Create("timed");
  Destroy(g.get(), 0.5f);
  Time::SetTimeScale(0);
  Frames(60);
  EXPECT_TRUE(g);
  Time::SetTimeScale(1);
  // 29 frames are 0.483 s and 31 are 0.517 s; the test steps over 30, where rounding could decide
  // either way.
  Frames(29);
  EXPECT_TRUE(g);
  Frames(2);
  EXPECT_FALSE(g);
}

TEST_F(Lifecycle, ComponentDestroyLeavesTheObject) {
  auto* g = GameObject::Create("g");
  auto* r = g->AddComponent<Recorder>("x");
  Destroy(r);
  // Gone from lookups before a frame has passed; the component list is checked after the deferred
  // removal.
  EXPECT_EQ(g->GetComponent<Recorder>(), nullptr);
  Frames(1);
  EXPECT_TRUE(g->IsAlive());
  EXPECT_EQ(g->components().size(), 1u);  // only the transform
}

TEST_F(Lifecycle, DisabledBehaviourGetsNoUpdateButKeepsItsSequences) {
  auto* r = GameObject::Create("g")->AddComponent<Recorder>("r");
  int ticks = 0;
  r->StartSequence(CountFrames(&ticks));
  Frames(1);
  journal.clear();
  // Disabling the component, unlike deactivating its object, leaves sequences running: 1 frame
  // before and 2 after give 3 ticks.
  r->SetEnabled(false);
  Frames(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"r.OnDisable"}));
  EXPECT_EQ(ticks, 3);
}

TEST_F(Lifecycle, AThrowingHookIsLoggedAndTheFrameGoesOn) {
  struct Bad : Behaviour {
    void Update() override { throw std::runtime_error("boom"); }
  };
  std::vector<std::string> errors;
  auto tok = Log::OnLine().Subscribe([&](ELogLevel l, const std::string& t) {
    if (l == ELogLevel::Error) errors.push_back(t);
  });
  // The throwing object is created first, so good.Update in the journal shows that the exception
  // did not end the frame.
  GameObject::Create("bad")->AddComponent<Bad>();
  GameObject::Create("good")->AddComponent<Recorder>("good");
  Frames(1);
  Log::OnLine().Unsubscribe(tok);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "good.Update"), journal.end());
}

}  // namespace
}  // namespace eng::test
