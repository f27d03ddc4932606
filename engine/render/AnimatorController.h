#pragma once
// The state machine an Animator runs: parameters, states (a clip each) and transitions. Shared by
// every animator that uses it; the per-object state lives in the Animator.
//
// Built in code:
//   auto c = std::make_shared<AnimatorController>();
//   c->AddParameter("Attack", EParamType::Trigger);
//   c->AddState("Idle", idleClip);            // the first state added is the default
//   c->AddState("Attack", attackClip);
//   c->AddTransition("Idle", "Attack").If("Attack").duration = 0.05f;
//   c->AddTransition("Attack", "Idle").ExitTime(0.9f).duration = 0.1f;
//   c->AddAnyStateTransition("Jump").If("Jump");
// or from JSON (content):
//   {"parameters":{"Attack":"trigger", "isJump":"bool", "Speed":{"type":"float","default":1}},
//    "clips":[ <AnimationClip JSON>, ... ],
//    "states":[{"name":"Idle","clip":"Idle"}, {"name":"Attack","clip":"Attack","speed":1.5}],
//    "default":"Idle",
//    "transitions":[{"from":"Idle","to":"Attack","conditions":[["Attack","if"]],"duration":0.05},
//                   {"from":"Attack","to":"Idle","exitTime":0.9,"duration":0.1},
//                   {"from":"*","to":"Jump","conditions":[["Jump","if"]]},
//                   {"from":"Run","to":"Idle","conditions":[["Speed","less",0.1]]}]}
// Condition modes: if, ifNot (bools and triggers), greater, less, equals, notEqual (floats, ints).
//
// Transition rules: each frame (outside a cross-fade) the any-state transitions are checked first,
// then those of the current state, in the order added; the first whose conditions all hold — and,
// with an exit time, whose state has reached that normalised time (within the current loop for a
// looping state whose exit time is below 1) — fires and consumes the triggers it tested. A
// transition with neither conditions nor exit time gets exit time 1. `duration` is the cross-fade
// in seconds.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class AnimationClip;

enum class EParamType { Float, Int, Bool, Trigger };
enum class EConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
  std::string name;
  EParamType type = EParamType::Bool;
  float defaultValue = 0;  // floats, ints (truncated), bools (non-zero is true)
};

struct AnimatorCondition {
  std::string parameter;
  EConditionMode mode = EConditionMode::If;
  float threshold = 0;
};

struct AnimatorTransition {
  std::string from;  // empty: any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;                // normalised time of the source state
  float duration = 0;                // cross-fade seconds
  float offset = 0;                  // normalised start time in the destination
  bool canTransitionToSelf = false;  // any-state transitions only

  AnimatorTransition& If(std::string p) { return Add(std::move(p), EConditionMode::If, 0); }
  AnimatorTransition& IfNot(std::string p) { return Add(std::move(p), EConditionMode::IfNot, 0); }
  AnimatorTransition& Greater(std::string p, float v) { return Add(std::move(p), EConditionMode::Greater, v); }
  AnimatorTransition& Less(std::string p, float v) { return Add(std::move(p), EConditionMode::Less, v); }
  AnimatorTransition& Equals(std::string p, float v) { return Add(std::move(p), EConditionMode::Equals, v); }
  AnimatorTransition& NotEqual(std::string p, float v) { return Add(std::move(p), EConditionMode::NotEqual, v); }
  AnimatorTransition& ExitTime(float t) {
    hasExitTime = true;
    exitTime = t;
    return *this;
  }
  AnimatorTransition& Duration(float s) {
    duration = s;
    return *this;
  }

 private:
  AnimatorTransition& Add(std::string p, EConditionMode m, float v) {
    conditions.push_back({std::move(p), m, v});
    return *this;
  }
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<AnimationClip> clip;  // may be null: the state poses nothing and lasts 1 s
  float speed = 1;
};

class AnimatorController {
 public:
  AnimatorController() = default;

  // The first state added becomes the default. Adding a name twice replaces that state's clip.
  AnimatorState& AddState(std::string name, std::shared_ptr<AnimationClip> clip, float speed = 1);
  void SetDefaultState(std::string name) { defaultState_ = std::move(name); }
  const std::string& defaultState() const { return defaultState_; }
  AnimatorTransition& AddTransition(std::string from, std::string to);
  AnimatorTransition& AddAnyStateTransition(std::string to);
  void AddParameter(std::string name, EParamType type, float defaultValue = 0);

  const AnimatorState* FindState(std::string_view name) const;
  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const AnimatorParameter* FindParameter(std::string_view name) const;

  // Throws std::runtime_error naming the broken entry (unknown state, clip, parameter or mode).
  static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& j);

 private:
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  std::vector<AnimatorParameter> parameters_;
  std::string defaultState_;
};

}  // namespace eng
