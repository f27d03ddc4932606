#pragma once
// Runs every live sequence. The engine calls the Resume* methods at their points of the frame;
// owners are tracked through their life tokens, so a destroyed owner's sequences never resume.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/seq/Sequence.h"

namespace eng {

class SequenceScheduler {
 public:
  SequenceScheduler() = default;
  ~SequenceScheduler();
  SequenceScheduler(const SequenceScheduler&) = delete;
  SequenceScheduler& operator=(const SequenceScheduler&) = delete;

  // Starts `seq` for `owner` and runs it at once up to its first wait. A non-empty `name` first stops
  // the owner's running sequence of that name. `isInvoke` marks delayed calls, which survive the
  // owner's deactivation (only its destruction cancels them).
  SequenceHandle Start(const Object* owner, std::string name, Sequence seq, bool isInvoke = false);
  void Stop(SequenceHandle h);
  void Stop(const Object* owner, std::string_view name, bool isInvoke = false);
  // Stops the owner's sequences (and its delayed calls too when `includeInvokes`).
  void StopAllOf(const Object* owner, bool includeInvokes);
  void StopInvokesOf(const Object* owner);
  bool IsRunning(SequenceHandle h) const;
  bool IsRunning(const Object* owner, std::string_view name, bool isInvoke = false) const;
  std::size_t LiveCount() const;

  // Frame points, called by the engine.
  void BeginFrame() { ++frameSerial_; }
  void ResumeFixedStep();
  void ResumeAfterUpdate();  // frame, scaled and real-time waits, predicates
  void ResumeEndOfFrame();
  void StopAll();

  // Used by the wait awaiters.
  void RegisterWait(SequenceEntry* entry, EWaitKind kind, double amount, std::function<bool()> pred);

 private:
  struct Slot {
    SequenceEntry entry;
    const Object* owner = nullptr;
    std::shared_ptr<ObjectLife> ownerLife;
    std::string name;
    bool isInvoke = false;
  };
  void Resume(Slot& s);
  bool Ready(const Slot& s, EWaitKind phase) const;
  void ResumePhase(EWaitKind phase);
  void Sweep();
  bool Dead(const Slot& s) const { return s.entry.stopped || (s.ownerLife && !s.ownerLife->alive); }

  std::vector<std::unique_ptr<Slot>> slots_;
  std::unordered_map<std::uint64_t, Slot*> byId_;
  std::uint64_t nextId_ = 1;
  std::uint64_t frameSerial_ = 1;
  std::uint64_t fixedSerial_ = 1;
  std::uint64_t endSerial_ = 1;
  int depth_ = 0;  // > 0 while resuming: sweeping waits until the outermost resume returns
};

}  // namespace eng
