/*
 * Stores states, transitions and parameters in plain vectors searched by name, and fills them from
 * code or from JSON. FromJson reads parameters, clips and states before the default and the
 * transitions, because each later part is checked against the earlier ones. The methods that build
 * from code make no such checks.
 */
#include "engine/render/AnimatorController.h"

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/render/AnimationClip.h"

namespace eng {

namespace {
// Being noreturn, it lets the lookups below end without a return value. Its runtime_error is not a
// JSON exception, so it passes through the catch in FromJson unchanged.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error("animator controller: " + what); }

EParamType TypeFromName(const std::string& n) {
  if (n == "float") return EParamType::Float;
  if (n == "int") return EParamType::Int;
  if (n == "bool") return EParamType::Bool;
  if (n == "trigger") return EParamType::Trigger;
  Fail("unknown parameter type '" + n + "' (float, int, bool or trigger)");
}

EConditionMode ModeFromName(const std::string& n) {
  static const std::map<std::string, EConditionMode> modes{
      {"if", EConditionMode::If},     {"ifNot", EConditionMode::IfNot},   {"greater", EConditionMode::Greater},
      {"less", EConditionMode::Less}, {"equals", EConditionMode::Equals}, {"notEqual", EConditionMode::NotEqual}};
  auto it = modes.find(n);
  if (it == modes.end()) Fail("unknown condition mode '" + n + "'");
  return it->second;
}
}  // namespace

// Redefining a name updates the entry in place, speed included, so its position and pointers to it
// stay valid. A new entry may reallocate the vector, so use the returned reference before adding
// another state.
AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<AnimationClip> clip, float speed) {
  for (auto& s : states_)
    if (s.name == name) {
      s.clip = std::move(clip);
      s.speed = speed;
      return s;
    }
  // Has to precede the push_back, which moves name away.
  if (defaultState_.empty()) defaultState_ = name;
  states_.push_back({std::move(name), std::move(clip), speed});
  return states_.back();
}

// Both "*" and an empty from mean any state. The order of the calls is the order in which an
// Animator tests the transitions. The returned reference holds until the next one is added.
AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
  AnimatorTransition t;
  t.from = from == "*" ? std::string() : std::move(from);
  t.to = std::move(to);
  transitions_.push_back(std::move(t));
  return transitions_.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string to) {
  return AddTransition({}, std::move(to));
}

// The default is stored as given; Animator::ResetParameters fits it to the type.
void AnimatorController::AddParameter(std::string name, EParamType type, float defaultValue) {
  for (auto& p : parameters_)
    if (p.name == name) {
      p.type = type;
      p.defaultValue = defaultValue;
      return;
    }
  parameters_.push_back({std::move(name), type, defaultValue});
}

// The pointer leads into states_, and animators keep it while they play the state, so add all
// states before an animator uses the controller.
const AnimatorState* AnimatorController::FindState(std::string_view name) const {
  for (const auto& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
  for (const auto& p : parameters_)
    if (p.name == name) return &p;
  return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& j) {
  if (!j.is_object()) Fail("expected an object");
  auto c = std::make_shared<AnimatorController>();
  try {
    if (j.contains("parameters")) {
      for (const auto& [name, v] : j["parameters"].items()) {
        if (v.is_string())
          c->AddParameter(name, TypeFromName(v.get<std::string>()));
        else {
          // A missing default gives 0 and a JSON true gives 1, so flags and numbers share the
          // float field.
          const float def = !v.contains("default")      ? 0.f
                            : v["default"].is_boolean() ? (v["default"].get<bool>() ? 1.f : 0.f)
                                                        : v["default"].get<float>();
          c->AddParameter(name, TypeFromName(v.at("type").get<std::string>()), def);
        }
      }
    }
    // Clips are found by their own name, and a later one with the same name replaces the earlier.
    // After the return, the controller holds only those that a state took.
    std::map<std::string, std::shared_ptr<AnimationClip>> clips;
    if (j.contains("clips"))
      for (const auto& cj : j["clips"]) {
        auto clip = AnimationClip::FromJson(cj);
        clips[clip->name()] = clip;
      }
    // With at least one state required, AddState has always set a default by the end of the loop
    // below.
    if (!j.contains("states") || !j["states"].is_array() || j["states"].empty())
      Fail("\"states\" must be a non-empty array");
    for (const auto& s : j["states"]) {
      const std::string name = s.value("name", std::string());
      if (name.empty()) Fail("a state needs a \"name\"");
      std::shared_ptr<AnimationClip> clip;
      if (s.contains("clip")) {
        const std::string cn = s["clip"].get<std::string>();
        auto it = clips.find(cn);
        if (it == clips.end()) Fail("state '" + name + "': no clip named '" + cn + "'");
        clip = it->second;
      }
      c->AddState(name, clip, s.value("speed", 1.f));
    }
    // Read after the states so that it can be checked, and so that it overrides the first state as
    // default.
    if (j.contains("default")) {
      const std::string d = j["default"].get<std::string>();
      if (!c->FindState(d)) Fail("default state '" + d + "' does not exist");
      c->SetDefaultState(d);
    }
    if (j.contains("transitions")) {
      for (const auto& t : j["transitions"]) {
        // A missing "from" means any state. A missing "to" becomes an empty name, which the check
        // below rejects because states read here have non-empty names.
        const std::string from = t.value("from", std::string("*"));
        const std::string to = t.value("to", std::string());
        const std::string where = "transition " + from + " -> " + to;
        if (from != "*" && !c->FindState(from)) Fail(where + ": no state '" + from + "'");
        if (!c->FindState(to)) Fail(where + ": no state '" + to + "'");
        AnimatorTransition& tr = c->AddTransition(from, to);
        // Goes through the setter because hasExitTime must be set together with the value.
        if (t.contains("exitTime")) tr.ExitTime(t["exitTime"].get<float>());
        tr.duration = t.value("duration", 0.f);
        tr.offset = t.value("offset", 0.f);
        tr.canTransitionToSelf = t.value("canTransitionToSelf", false);
        if (t.contains("conditions"))
          for (const auto& cond : t["conditions"]) {
            // Checked before the elements are indexed. Without a third element the threshold is 0,
            // which the if and ifNot modes do not read.
            if (!cond.is_array() || cond.size() < 2)
              Fail(where + ": a condition is [parameter, mode] or [parameter, mode, value]");
            const std::string p = cond[0].get<std::string>();
            if (!c->FindParameter(p)) Fail(where + ": no parameter '" + p + "'");
            tr.conditions.push_back(
                {p, ModeFromName(cond[1].get<std::string>()), cond.size() > 2 ? cond[2].get<float>() : 0.f});
          }
      }
    }
  } catch (const nlohmann::json::exception& e) {
    // Turns the library's errors, such as a wrong value type or a missing "type" key, into the
    // same exception as the checks above.
    Fail(e.what());
  }
  return c;
}

}  // namespace eng
