#pragma once
// A component with life-cycle hooks, timed sequences and delayed calls.
//
// Hooks, in the engine's frame order (each is called only while the object is active in the
// hierarchy and the behaviour is enabled, except Awake and OnDestroy):
//   Awake        once, when the object first becomes active (after its template is fully built)
//   OnEnable     each time it becomes active and enabled
//   Start        once, before its first FixedUpdate/Update
//   FixedUpdate  every physics step (0.02 s of scaled time; none while the time scale is 0)
//   Update       every frame;  LateUpdate  every frame after Update
//   OnDisable    each time it stops being active and enabled (also before OnDestroy)
//   OnDestroy    once, at the end of the frame in which it or its object was destroyed
// Application hooks, on every awake behaviour, active or not, between frames:
//   OnApplicationPause(true / false)  the app went to the background / came back
//   OnApplicationQuit                 once, after the last frame (window closed, SIGTERM or SIGINT,
//                                     the end of --frames, a quit the game asked for)
// Hooks must not delete objects directly: use Destroy().
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/seq/Sequence.h"

namespace eng {

class Collider2D;
struct Collision2D;

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool e);
  bool isActiveAndEnabled() const { return enabledState_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  // Physics contacts, delivered after the step to the behaviours of both objects.
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}

  // Starts a sequence now (it runs to its first wait before this returns). Refused with a log line
  // while the object is inactive. A named start stops this behaviour's running sequence of that name.
  SequenceHandle StartSequence(Sequence seq);
  SequenceHandle StartSequence(std::string name, Sequence seq);
  void StopSequence(SequenceHandle h);
  void StopSequence(std::string_view name);
  void StopAllSequences();
  bool IsSequenceRunning(std::string_view name) const;
  bool IsSequenceRunning(SequenceHandle h) const;

  // Calls `fn` after `seconds` of scaled time, unless cancelled or this behaviour is destroyed.
  void Invoke(std::string name, std::function<void()> fn, float seconds);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;

 private:
  friend class GameObject;
  friend class Engine;
  bool enabled_ = true;  // the configured flag
  bool awoken_ = false;
  bool started_ = false;
  bool enabledState_ = false;  // OnEnable called and OnDisable not yet
  bool destroyNotified_ = false;
};

}  // namespace eng
