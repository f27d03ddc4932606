// The animator: normalised time, poses, transitions on parameters and exit times, cross-fades,
// events at their times, JSON content and the clocks it runs on.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/IAnimationEventReceiver.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::test {
namespace {

// Filled by both the event handler and Receiver, and cleared in SetUp because it outlives a single
// test.
std::vector<std::string> heard;

struct Receiver : Behaviour, IAnimationEventReceiver {
  // The prefix tells this route apart from the handler, which records the bare name.
  void OnAnimationEvent(std::string_view f) override { heard.push_back("receiver:" + std::string(f)); }
};

// Clips over the child "Arm": "Idle" (looping, 1 s, arm x 0 → 1), "Attack" (0.5 s, rotation 0 → 90,
// events "Hit" at 0.25 and "End" at 0.5), "Jump" (looping 0.4 s, arm y 2).
std::shared_ptr<AnimatorController> HeroController() {
  // The last key, at 1 s, sets the clip's length.
  auto idle = std::make_shared<AnimationClip>("Idle", true);
  idle->Key("Arm", EAnimProperty::PositionX, 0, 0).Key("Arm", EAnimProperty::PositionX, 1, 1);
  auto attack = std::make_shared<AnimationClip>("Attack");
  attack->Key("Arm", EAnimProperty::Rotation, 0, 0).Key("Arm", EAnimProperty::Rotation, 0.5f, 90);
  attack->Event(0.25f, "Hit").Event(0.5f, "End");
  auto jump = std::make_shared<AnimationClip>("Jump", true);
  jump->Key("Arm", EAnimProperty::PositionY, 0, 2);
  // A single key at time 0 gives no useful length, so it is set by hand.
  jump->SetLength(0.4f);
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("Attack", EParamType::Trigger);
  c->AddParameter("isJump", EParamType::Bool);
  c->AddState("Idle", idle);
  c->AddState("Attack", attack);
  c->AddState("Jump", jump);
  c->AddTransition("Idle", "Attack").If("Attack");
  // Exit time is in normalised units: 1 is the end of the clip, here 0.5 s.
  c->AddTransition("Attack", "Idle").ExitTime(1);
  c->AddAnyStateTransition("Jump").If("isJump");
  c->AddTransition("Jump", "Idle").IfNot("isJump");
  return c;
}

// Builds Hero with a child Arm and an Animator on Hero. Clip tracks address the child by its name
// relative to Hero, so the tests read poses from arm and states from anim.
class Animation : public EngineTest {
 protected:
  void SetUp() override {
    heard.clear();
    hero = GameObject::Create("Hero");
    arm = GameObject::Create("Arm", hero->transform())->transform();
    anim = hero->AddComponent<Animator>(HeroController());
    anim->eventHandler = [](std::string_view f) { heard.push_back(std::string(f)); };
  }
  // Frames of exactly 0.05 s (a fixed dt that adds up without drift in the checks below).
  void Step(int n) { Frames(n, 0.05); }
  GameObject* hero = nullptr;
  Transform* arm = nullptr;
  Animator* anim = nullptr;
};

TEST_F(Animation, NormalisedTimeKeepsGrowingOnALoopingClipWhileThePoseRepeats) {
  EXPECT_TRUE(anim->GetCurrentStateInfo(0).IsName("Idle"));
  Step(6);  // 0.3 s
  EXPECT_NEAR(anim->GetCurrentStateInfo(0).normalizedTime, 0.3f, 1e-4f);
  EXPECT_NEAR(arm->localPosition().x, 0.3f, 1e-4f);
  // 26 frames make 1.3 s; the pose uses the fraction 0.3 while the reported time keeps the whole
  // loops.
  Step(20);  // 1.3 s
  EXPECT_NEAR(anim->GetCurrentStateInfo(0).normalizedTime, 1.3f, 1e-4f);
  EXPECT_NEAR(arm->localPosition().x, 0.3f, 1e-3f) << "the loop repeats";
  EXPECT_FLOAT_EQ(anim->GetCurrentStateInfo(0).length, 1);
  anim->speed = 2;
  // Two frames at double speed add 0.2, from 1.3 to 1.5.
  Step(2);
  EXPECT_NEAR(anim->GetCurrentStateInfo(0).normalizedTime, 1.5f, 1e-3f);
}

TEST_F(Animation, ATriggerFiresOneTransitionAndIsConsumed) {
  Step(2);
  anim->SetTrigger("Attack");
  // The frame that takes the transition leaves Attack at time 0, so the nine frames below make
  // 0.45 s and 0.45 / 0.5 * 90 = 81 degrees.
  Step(1);
  EXPECT_TRUE(anim->GetCurrentStateInfo(0).IsName("Attack"));
  EXPECT_FALSE(anim->GetBool("Attack")) << "consumed";
  // A non-looping clip holds its last pose and hands over at exit time 1.
  Step(9);  // 0.45 s into Attack
  EXPECT_NEAR(arm->localRotation(), 81, 1e-2f);
  // The tenth frame reaches 0.5 s, the exit time, and Idle takes over in that same frame.
  Step(1);
  EXPECT_TRUE(anim->GetCurrentStateInfo(0).IsName("Idle"));
  EXPECT_FLOAT_EQ(arm->localRotation(), 0) << "Idle does not animate rotation: back to its value before";
  // A trigger set with no transition waiting stays set until a state can use it.
  anim->SetTrigger("Attack");
  // The trigger is withdrawn before a frame runs, so Idle never gets to use it.
  anim->ResetTrigger("Attack");
  Step(1);
  EXPECT_TRUE(anim->GetCurrentStateInfo(0).IsName("Idle"));
}

TEST_F(Animation, AnyStateTransitionsAndBools) {
  anim->SetTrigger("Attack");
  Step(1);
  anim->SetBool("isJump", true);
  // The any-state transition has no exit time and cuts Attack short.
  Step(1);
  EXPECT_TRUE(anim->GetCurrentStateInfo(0).IsName("Jump"));
  EXPECT_FLOAT_EQ(arm->localPosition().y, 2);
  Step(10);
  EXPECT_TRUE(anim->GetCurrentStateInfo(0).IsName("Jump")) << "no self-transition while the bool holds";
  // 0.5 s over a length of 0.4 s gives 1.25. A restart by self-transition would have left a
  // smaller number.
  EXPECT_NEAR(anim->GetCurrentStateInfo(0).normalizedTime, 10 * 0.05f / 0.4f, 1e-3f);
  anim->SetBool("isJump", false);
  Step(1);
  EXPECT_TRUE(anim->GetCurrentStateInfo(0).IsName("Idle"));
  EXPECT_FLOAT_EQ(arm->localPosition().y, 0);
}

TEST_F(Animation, EventsFireInTheFrameTheirTimeIsReached) {
  anim->Play("Attack");
  std::vector<std::pair<int, std::string>> log;
  // Replaces the fixture's handler to note the frame number beside each event.
  anim->eventHandler = [&](std::string_view f) {
    log.push_back({static_cast<int>(Time::FrameCount()), std::string(f)});
  };
  const long long start = Time::FrameCount();
  // The first of these frames still carries the number in start, so the fifth shows a difference
  // of 4 and the tenth 9. After "End" the animator returns to Idle, which has no events, so the
  // last two frames add nothing.
  Step(12);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].second, "Hit");
  EXPECT_EQ(log[0].first - start, 4) << "0.25 s is reached by the 5th frame of 0.05 s";
  EXPECT_EQ(log[1].second, "End");
  EXPECT_EQ(log[1].first - start, 9);
}

TEST_F(Animation, EventsReachReceiversOnTheObjectAndRepeatOnLoops) {
  auto loop = std::make_shared<AnimationClip>("Loop", true);
  loop->Event(0, "Start").Event(0.1f, "Tick");
  loop->SetLength(0.2f);
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Loop", loop);
  hero->AddComponent<Receiver>();
  anim->SetController(c);
  Step(8);  // 0.4 s: two loops
  // "Start" falls at 0, 0.2 and 0.4 s and "Tick" at 0.1 and 0.3 s. That makes five events, each
  // heard by the handler first and then by the receiver.
  EXPECT_EQ(heard, (std::vector<std::string>{"Start", "receiver:Start", "Tick", "receiver:Tick", "Start",
                                             "receiver:Start", "Tick", "receiver:Tick", "Start", "receiver:Start"}));
  // One long step still delivers every repetition, in order.
  heard.clear();
  // The step covers 0.4 to 0.8 s without repeating the "Start" at 0.4: "Tick" at 0.5 and 0.7,
  // "Start" at 0.6 and 0.8. The counts look for bare names, so the receiver's entries are left
  // out.
  anim->Advance(0.4f);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "Tick"), 2);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "Start"), 2);
}

TEST_F(Animation, PlayLeavesARunningStateAloneUnlessGivenATime) {
  Step(4);
  anim->Play("Idle");  // every frame, as some behaviours do
  Step(1);
  anim->Play("Idle");
  // Five frames give 0.25, so neither call to Play restarted the clip.
  EXPECT_NEAR(anim->GetCurrentStateInfo(0).normalizedTime, 0.25f, 1e-4f);
  // An explicit time applies even to the state already running.
  anim->Play("Idle", 0, 0);
  EXPECT_FLOAT_EQ(anim->GetCurrentStateInfo(0).normalizedTime, 0);
  anim->Play("Attack", -1, 0.5f);
  EXPECT_TRUE(anim->GetCurrentStateInfo(0).IsName("Attack"));
  EXPECT_FLOAT_EQ(anim->GetCurrentStateInfo(0).normalizedTime, 0.5f);
  // An unknown name leaves the current state in place.
  anim->Play("NoSuchState");
  EXPECT_TRUE(anim->GetCurrentStateInfo(0).IsName("Attack"));
}

TEST_F(Animation, CrossFadeBlendsThePoseAndReportsBothStates) {
  Step(10);                       // Idle at 0.5: arm x 0.5
  anim->SetBool("isJump", true);  // keeps Jump once entered (no transitions run during the fade)
  anim->CrossFade("Jump", 0.2f);
  // 0.1 s of a 0.2 s fade.
  Step(2);  // half way through the fade
  EXPECT_TRUE(anim->IsInTransition(0));
  EXPECT_TRUE(anim->GetCurrentStateInfo(0).IsName("Idle")) << "the state being left";
  EXPECT_TRUE(anim->GetNextStateInfo(0).IsName("Jump"));
  // Idle's x (0.6 now) blends half way to Jump's rest; Jump's y blends half way from the rest (0) to 2.
  EXPECT_NEAR(arm->localPosition().x, 0.3f, 1e-3f);
  EXPECT_NEAR(arm->localPosition().y, 1.0f, 1e-3f);
  Step(2);
  EXPECT_FALSE(anim->IsInTransition(0));
  EXPECT_TRUE(anim->GetCurrentStateInfo(0).IsName("Jump"));
  EXPECT_NEAR(arm->localPosition().x, 0, 1e-4f);
  EXPECT_FLOAT_EQ(arm->localPosition().y, 2);
}

TEST_F(Animation, TransitionDurationsCrossFadeToo) {
  auto c = HeroController();
  // Idle to Attack was added first, so it is entry 0. The accessor gives const access, hence the
  // cast, and the change is made before the controller is handed over.
  auto& t = const_cast<AnimatorTransition&>(c->transitions()[0]);
  t.duration = 0.1f;
  anim->SetController(c);
  anim->SetTrigger("Attack");
  Step(1);
  EXPECT_TRUE(anim->IsInTransition(0));
  EXPECT_TRUE(anim->GetNextStateInfo(0).IsName("Attack"));
  // The frame before began the fade; these two supply its 0.1 s.
  Step(2);
  EXPECT_FALSE(anim->IsInTransition(0));
  EXPECT_TRUE(anim->GetCurrentStateInfo(0).IsName("Attack"));
}

TEST_F(Animation, SpriteSwapsAndColourTracksDriveTheSpriteRenderer) {
  const Sprite* a = SpriteAtlas::Main().CreateSolidSprite("anim_a", 4, 4, Color::White());
  // Creating the sprite under this name is what lets the clip's "anim_b" key find it in the atlas.
  const Sprite* b = SpriteAtlas::Main().CreateSolidSprite("anim_b", 4, 4, Color::Black());
  auto* sr = arm->gameObject()->AddComponent<SpriteRenderer>(a);
  auto blink = std::make_shared<AnimationClip>("Blink");
  blink->SpriteKey("Arm", 0, a).SpriteKey("Arm", 0.2f, "anim_b");
  blink->Key("Arm", EAnimProperty::ColorA, 0, 1).Key("Arm", EAnimProperty::ColorA, 0.4f, 0);
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Blink", blink);
  anim->SetController(c);
  // 0.1 s of a 0.4 s fade from 1 to 0 leaves an alpha of 0.75, and the sprite key at 0.2 s is
  // still ahead.
  Step(2);
  EXPECT_EQ(sr->sprite(), a);
  EXPECT_NEAR(sr->color().a, 0.75f, 1e-4f);
  Step(2);
  EXPECT_EQ(sr->sprite(), b) << "named keys resolve through the atlas";
  EXPECT_NEAR(sr->color().a, 0.5f, 1e-4f);
}

TEST_F(Animation, ScaledAnimatorsHoldWhileTimeIsFrozenAndUnscaledOnesDoNot) {
  auto* other = GameObject::Create("Other");
  // Track paths start at the animator's own object, so this one needs an "Arm" of its own.
  GameObject::Create("Arm", other->transform());
  auto* realtime = other->AddComponent<Animator>(HeroController());
  realtime->updateUnscaled = true;
  Time::SetTimeScale(0);
  Step(4);
  // The scale is global, so it goes back to 1 once the frozen frames are done.
  Time::SetTimeScale(1);
  EXPECT_FLOAT_EQ(anim->GetCurrentStateInfo(0).normalizedTime, 0);
  EXPECT_NEAR(realtime->GetCurrentStateInfo(0).normalizedTime, 0.2f, 1e-4f);
}

TEST_F(Animation, ReenablingStartsOverWithDefaultParameters) {
  anim->SetBool("isJump", true);
  Step(3);
  EXPECT_TRUE(anim->GetCurrentStateInfo(0).IsName("Jump"));
  hero->SetActive(false);
  hero->SetActive(true);
  // No frame runs in between: enabling alone brings back the default state and parameter values.
  EXPECT_TRUE(anim->GetCurrentStateInfo(0).IsName("Idle"));
  EXPECT_FALSE(anim->GetBool("isJump"));
}

TEST_F(Animation, BuildsFromJson) {
  const auto j = nlohmann::json::parse(R"({
    "parameters":{"Attack":"trigger","Speed":{"type":"float","default":1}},
    "clips":[
      {"name":"Idle","loop":true,"tracks":[{"path":"Arm","property":"localScale.x","keys":[[0,1],[1,2]]}]},
      {"name":"Attack","length":0.5,"events":[{"time":0.1,"name":"Hit"}],
       "tracks":[{"path":"Arm","property":"localPosition.y","interp":"step","keys":[[0,0],[0.2,3]]}]},
      {"name":"Rest","tracks":[{"path":"","property":"active","keys":[[0,1],[0.1,false]]}]}],
    "states":[{"name":"Idle","clip":"Idle"},{"name":"Attack","clip":"Attack","speed":2},{"name":"Rest","clip":"Rest"}],
    "default":"Idle",
    "transitions":[
      {"from":"Idle","to":"Attack","conditions":[["Attack","if"]]},
      {"from":"Attack","to":"Idle","exitTime":1},
      {"from":"*","to":"Rest","conditions":[["Speed","less",0.5]]}]})");
  auto c = AnimatorController::FromJson(j);
  anim->SetController(c);
  EXPECT_FLOAT_EQ(anim->GetFloat("Speed"), 1);
  // 0.25 s into a scale track from 1 to 2 over 1 s gives 1.25.
  Step(5);
  EXPECT_NEAR(arm->localScale().x, 1.25f, 1e-4f);
  anim->SetTrigger("Attack");
  Step(1);
  ASSERT_TRUE(anim->GetCurrentStateInfo(0).IsName("Attack"));
  EXPECT_FLOAT_EQ(anim->GetCurrentStateInfo(0).speed, 2);
  Step(1);  // 0.05 s at speed 2: 0.1 into the clip, before the step key at 0.2
  EXPECT_FLOAT_EQ(arm->localPosition().y, 0);
  Step(2);  // 0.3 into the clip
  // The step track holds 0 up to its key at 0.2 and then jumps to 3 without values in between.
  EXPECT_FLOAT_EQ(arm->localPosition().y, 3);
  EXPECT_EQ(heard, (std::vector<std::string>{"Hit"}));
  // 0.2 is below the 0.5 in the "*" transition, which may leave from whichever state is current.
  anim->SetFloat("Speed", 0.2f);
  // One frame enters Rest and two more reach 0.1 s, where the key switches off. The empty path
  // addresses the animator's own object.
  Step(3);
  EXPECT_TRUE(anim->GetCurrentStateInfo(0).IsName("Rest"));
  EXPECT_FALSE(hero->activeSelf()) << "the active track switched the object off";
}

// Each document has one mistake, and the error text must contain the offending name so that
// content authors can find it.
TEST_F(Animation, BrokenJsonNamesTheProblem) {
  struct Case {
    const char* json;
    const char* mentions;
  };
  const Case cases[] = {
      {R"({"states":[{"name":"A","clip":"Missing"}]})", "Missing"},
      {R"({"clips":[{"name":"C","tracks":[{"property":"size","keys":[[0,1]]}]}],"states":[{"name":"A","clip":"C"}]})",
       "size"},
      {R"({"states":[{"name":"A"}],"transitions":[{"from":"A","to":"B"}]})", "'B'"},
      {R"({"states":[{"name":"A"}],"transitions":[{"from":"A","to":"A","conditions":[["Nope","if"]]}]})", "Nope"},
      {R"({"parameters":{"P":"bool"},"states":[{"name":"A"}],"transitions":[{"to":"A","conditions":[["P","sometimes"]]}]})",
       "sometimes"},
      {R"({"states":[]})", "states"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      AnimatorController::FromJson(nlohmann::json::parse(c.json));
      // Reached when nothing was thrown, which would otherwise pass unnoticed.
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      // The handler takes std::runtime_error, which the JSON library's own exceptions do not
      // derive from, so an error from the library itself would not count as a proper message.
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace eng::test
