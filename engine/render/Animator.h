#pragma once
// Runs an AnimatorController on the objects under its own: advances the current state's clip,
// follows transitions, cross-fades, applies the pose to the bound transforms and sprite renderers
// and dispatches animation events. Stepped in the AfterUpdate phase on scaled time × `speed`
// (real time with `updateUnscaled`); while the time scale is 0 a scaled animator holds its pose but
// still follows Play and transitions whose conditions hold.
//
// Normalised time of a state = seconds in the state × the state's speed ÷ the clip's length; it
// keeps growing past 1 (looping clips repeat, others hold their last pose).
// Play(state) without a time leaves an already playing state alone (so calling it every frame is
// harmless) and starts any other state from its beginning; with a time it jumps there.
// During a cross-fade GetCurrentStateInfo reads the state being left and GetNextStateInfo the state
// being entered; the pose blends from one to the other over the fade (discrete values — sprites,
// the active flag — switch half way). Events fire for the entered state only.
// Properties that a state stops animating go back, once, to their value from before the animator
// first touched them (`writeDefaults`; off: they keep their last value).
//
// Events go to `eventHandler` (if set) and to every behaviour of the object that implements
// IAnimationEventReceiver, after the pose of the frame is applied.
// Re-enabling the animator after a disable starts the default state again with default parameters.
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/AnimatorController.h"

namespace eng {

class Transform;
class SpriteRenderer;

struct AnimatorStateInfo {
  std::string name;  // empty when there is no such state (no controller, no transition)
  float normalizedTime = 0;
  float length = 0;  // seconds of the clip
  float speed = 1;   // the state's speed
  bool loop = false;
  bool IsName(std::string_view n) const { return !name.empty() && name == n; }
};

class Animator : public Behaviour {
 public:
  static constexpr float kNoTime = -std::numeric_limits<float>::infinity();

  float speed = 1;                                     // multiplies the time step
  bool updateUnscaled = false;                         // step on real time instead of scaled time
  bool writeDefaults = true;                           // reset properties a new state does not animate
  std::function<void(std::string_view)> eventHandler;  // receives every event (optional)

  Animator();
  explicit Animator(std::shared_ptr<const AnimatorController> controller);
  ~Animator() override;

  // Sets the controller and enters its default state (time 0, default parameters).
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

  // Only layer 0 exists; -1 means "any layer" (also 0).
  void Play(std::string_view state, int layer = -1, float normalizedTime = kNoTime);
  // Cross-fades into `state` over `duration` seconds.
  void CrossFade(std::string_view state, float duration, int layer = -1, float normalizedTime = kNoTime);
  bool HasState(int layer, std::string_view state) const;

  // Parameters. Setting an undeclared name declares it with the setter's type; reading one gives
  // 0 / false.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool v);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int v);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float v);
  float GetFloat(std::string_view name) const;

  AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
  AnimatorStateInfo GetNextStateInfo(int layer = 0) const;
  bool IsInTransition(int layer = 0) const { return layer == 0 && fade_.active; }

  // Steps the animator by `dt` seconds (the AfterUpdate system calls it; tests may too).
  void Advance(float dt);
  // Forgets the bound objects (after the tree under the animator changed); rebinds lazily.
  void Rebind();

  void OnEnable() override;
  void OnDisable() override;

  // Engine side: steps every live, active animator.
  static void StepAll();

 private:
  struct Playing {
    const AnimatorState* state = nullptr;
    float time = 0;     // seconds into the clip (state speed applied)
    bool fresh = true;  // just entered: events at time 0 are still due
  };
  struct Fade {
    bool active = false;
    Playing from;
    float duration = 0;
    float elapsed = 0;
  };
  struct Param {
    EParamType type = EParamType::Bool;
    float value = 0;
  };
  struct Binding {
    std::string path;
    EAnimProperty property = EAnimProperty::PositionX;
    bool sprite = false;  // a sprite track (property unused)
    Ref<Transform> transform;
    Ref<SpriteRenderer> renderer;
    float rest = 0;  // value before the animator touched it
    const Sprite* restSprite = nullptr;
    bool animated = false;  // written by the last pose
    bool resolved = false;
  };
  struct ClipBinding {
    std::vector<int> tracks;   // binding index per clip track
    std::vector<int> sprites;  // binding index per sprite track
  };

  void Enter(const AnimatorState* s, float normalizedTime);
  void ResetParameters();
  Param* FindParam(std::string_view name);
  const Param* FindParam(std::string_view name) const;
  Param& ParamFor(std::string_view name, EParamType type);
  float Length(const Playing& p) const;
  float Normalized(const Playing& p) const;
  void AdvanceState(Playing& p, float dt, bool collectEvents);
  bool TryTransitions(float prevNormalized);
  bool ConditionsHold(const AnimatorTransition& t) const;
  void ApplyPose();
  const ClipBinding& BindClip(const AnimationClip& clip);
  int BindingFor(const std::string& path, EAnimProperty p, bool sprite);
  bool Resolve(Binding& b);
  float ReadValue(const Binding& b) const;
  void WriteValue(Binding& b, float v);
  void DispatchEvents();
  AnimatorStateInfo Info(const Playing& p) const;
  const AnimatorState* FindStateLogged(std::string_view name);

  std::shared_ptr<const AnimatorController> controller_;
  Playing current_;
  Fade fade_;
  std::unordered_map<std::string, Param> params_;
  std::vector<Binding> bindings_;
  std::unordered_map<const AnimationClip*, ClipBinding> clipBindings_;
  std::vector<std::string> pendingEvents_;
  std::unordered_set<std::string> reported_;
  bool wasDisabled_ = false;
};

}  // namespace eng
