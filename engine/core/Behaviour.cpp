/*
 * Keeps the enabled flag in step with the OnEnable and OnDisable hooks, and passes sequences and
 * delayed calls to the engine's scheduler with this behaviour as their owner. A delayed call is
 * itself a small sequence that waits and then calls its function.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/seq/Wait.h"

namespace eng {

namespace {
// The function is taken by value so that it lives in the coroutine's frame across the wait; a
// reference could dangle by then.
Sequence CallLater(std::function<void()> fn, float seconds) {
  co_await wait::Seconds(seconds);
  fn();
}
}  // namespace

void Behaviour::SetEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  NoteStructureChange();
  GameObject* g = gameObject();
  if (!g || !IsAlive() || !awoken_) return;
  if (e && !enabledState_ && g->activeInHierarchy()) {
    // Set before the hook runs, so an OnEnable that disables the behaviour again still gets its
    // matching OnDisable.
    enabledState_ = true;
    OnEnable();
  } else if (!e && enabledState_) {
    enabledState_ = false;
    OnDisable();
  }
}

SequenceHandle Behaviour::StartSequence(Sequence seq) { return StartSequence(std::string(), std::move(seq)); }

SequenceHandle Behaviour::StartSequence(std::string name, Sequence seq) {
  if (!IsAlive() || !gameObject() || !gameObject()->activeInHierarchy()) {
    Log::Warn("sequence '{}' not started: '{}' is inactive", name, gameObject() ? gameObject()->name() : "?");
    return {};
  }
  return Engine::Get().Scheduler().Start(this, std::move(name), std::move(seq));
}

void Behaviour::StopSequence(SequenceHandle h) { Engine::Get().Scheduler().Stop(h); }
void Behaviour::StopSequence(std::string_view name) { Engine::Get().Scheduler().Stop(this, name); }
void Behaviour::StopAllSequences() { Engine::Get().Scheduler().StopAllOf(this, false); }
bool Behaviour::IsSequenceRunning(std::string_view name) const {
  return Engine::Get().Scheduler().IsRunning(this, name);
}
bool Behaviour::IsSequenceRunning(SequenceHandle h) const { return Engine::Get().Scheduler().IsRunning(h); }

void Behaviour::Invoke(std::string name, std::function<void()> fn, float seconds) {
  if (!IsAlive()) return;
  // The last argument marks a delayed call; CancelInvoke and IsInvoking pass the same mark. Unlike
  // StartSequence, this also works on an inactive object.
  Engine::Get().Scheduler().Start(this, std::move(name), CallLater(std::move(fn), seconds), true);
}
void Behaviour::CancelInvoke(std::string_view name) { Engine::Get().Scheduler().Stop(this, name, true); }
void Behaviour::CancelInvoke() { Engine::Get().Scheduler().StopInvokesOf(this); }
bool Behaviour::IsInvoking(std::string_view name) const {
  return Engine::Get().Scheduler().IsRunning(this, name, true);
}

}  // namespace eng
