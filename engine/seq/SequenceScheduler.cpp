/*
 * Runs coroutine chains, one slot each: Start takes over the root frame and runs it to its first
 * wait, RegisterWait records what the chain waits for, and the phase methods resume the chains
 * whose wait is over. Stopping only sets a flag; Sweep later destroys flagged chains and those
 * whose owner has died, and does nothing while depth_ shows that a resume is under way. Serial
 * counters keep a wait from ending in the same phase pass that registered it.
 */
#include "engine/seq/SequenceScheduler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/seq/Wait.h"

namespace eng {

namespace detail {
void RegisterWait(SequenceEntry* entry, EWaitKind kind, double amount, std::function<bool()> pred) {
  if (!entry || !entry->scheduler)
    throw std::logic_error("a wait was awaited outside the sequence scheduler (start the sequence with StartSequence)");
  entry->scheduler->RegisterWait(entry, kind, amount, std::move(pred));
}
}  // namespace detail

SequenceScheduler::~SequenceScheduler() { StopAll(); }

// Stamps the wait with the current serial of its phase; Ready asks for a higher one. An
// end-of-frame wait registered during Update with endSerial_ at 3 ends in that same frame, when
// ResumeEndOfFrame raises it to 4; one registered during that pass carries 4 and has to wait for
// 5.
void SequenceScheduler::RegisterWait(SequenceEntry* entry, EWaitKind kind, double amount, std::function<bool()> pred) {
  WaitState w;
  w.kind = kind;
  w.predicate = std::move(pred);
  switch (kind) {
    case EWaitKind::Seconds:
      w.target = Time::TimeSinceStart() + amount;
      w.serial = frameSerial_;
      break;
    case EWaitKind::Realtime:
      w.target = Time::UnscaledTime() + amount;
      w.serial = frameSerial_;
      break;
    case EWaitKind::FixedStep:
      w.serial = fixedSerial_;
      break;
    case EWaitKind::EndOfFrame:
      w.serial = endSerial_;
      break;
    default:
      w.serial = frameSerial_;
      break;
  }
  entry->SetWait(std::move(w));
}

SequenceHandle SequenceScheduler::Start(const Object* owner, std::string name, Sequence seq, bool isInvoke) {
  if (!seq.Valid()) return {};
  if (!name.empty() && !isInvoke) Stop(owner, name, isInvoke);  // delayed calls of one name may pile up
  auto slot = std::make_unique<Slot>();
  Slot& s = *slot;
  s.owner = owner;
  if (owner) s.ownerLife = owner->Life();
  s.name = std::move(name);
  s.isInvoke = isInvoke;
  s.entry.id = nextId_++;
  s.entry.scheduler = this;
  s.entry.root = seq.Release();
  s.entry.root.promise().entry = &s.entry;
  s.entry.leaf = s.entry.root;
  // The slot is listed before its first run, since the sequence may already register a wait or
  // stop itself by name there. Slots live on the heap, so `s` stays valid when nested starts make
  // slots_ grow.
  byId_[s.entry.id] = &s;
  slots_.push_back(std::move(slot));
  // Copied out before the run: a sequence that ends without waiting is swept below, and `s` goes
  // with it.
  const SequenceHandle handle{s.entry.id};
  Resume(s);
  if (depth_ == 0) Sweep();
  return handle;
}

// A stop requested while the chain runs does not break the loop: the chain goes on to its next
// wait and is swept afterwards.
void SequenceScheduler::Resume(Slot& s) {
  ++depth_;
  s.entry.running = true;
  s.entry.wait = {};
  // The trampoline: a frame that starts a child or finishes into its parent suspends and leaves the
  // frame to run next in `entry.next`; the chain runs on until a frame waits or the root ends.
  for (std::coroutine_handle<> h = s.entry.leaf; h; h = std::exchange(s.entry.next, {})) h.resume();
  s.entry.running = false;
  --depth_;
  if (s.entry.root.done()) {
    // A child's exception is rethrown in its parent by await_resume, so only one that escapes the
    // root arrives here.
    if (auto err = s.entry.root.promise().error) {
      try {
        std::rethrow_exception(err);
      } catch (const std::exception& e) {
        Log::Error("sequence '{}' stopped by an exception: {}", s.name, e.what());
      } catch (...) {
        Log::Error("sequence '{}' stopped by an unknown exception", s.name);
      }
    }
    s.entry.stopped = true;
  }
}

// Ids start at 1, so the empty handle (id 0) matches nothing.
void SequenceScheduler::Stop(SequenceHandle h) {
  auto it = byId_.find(h.id);
  if (it != byId_.end()) it->second->entry.stopped = true;
  if (depth_ == 0) Sweep();
}

void SequenceScheduler::Stop(const Object* owner, std::string_view name, bool isInvoke) {
  for (auto& s : slots_)
    if (s->owner == owner && s->isInvoke == isInvoke && s->name == name) s->entry.stopped = true;
  if (depth_ == 0) Sweep();
}

void SequenceScheduler::StopAllOf(const Object* owner, bool includeInvokes) {
  for (auto& s : slots_)
    if (s->owner == owner && (includeInvokes || !s->isInvoke)) s->entry.stopped = true;
  if (depth_ == 0) Sweep();
}

void SequenceScheduler::StopInvokesOf(const Object* owner) {
  for (auto& s : slots_)
    if (s->owner == owner && s->isInvoke) s->entry.stopped = true;
  if (depth_ == 0) Sweep();
}

bool SequenceScheduler::IsRunning(SequenceHandle h) const {
  auto it = byId_.find(h.id);
  return it != byId_.end() && !Dead(*it->second);
}

bool SequenceScheduler::IsRunning(const Object* owner, std::string_view name, bool isInvoke) const {
  return std::any_of(slots_.begin(), slots_.end(), [&](const auto& s) {
    return s->owner == owner && s->isInvoke == isInvoke && s->name == name && !Dead(*s);
  });
}

std::size_t SequenceScheduler::LiveCount() const {
  return static_cast<std::size_t>(
      std::count_if(slots_.begin(), slots_.end(), [&](const auto& s) { return !Dead(*s); }));
}

bool SequenceScheduler::Ready(const Slot& s, EWaitKind phase) const {
  const WaitState& w = s.entry.wait;
  switch (phase) {
    case EWaitKind::FixedStep:
      return w.kind == EWaitKind::FixedStep && w.serial < fixedSerial_;
    case EWaitKind::EndOfFrame:
      return w.kind == EWaitKind::EndOfFrame && w.serial < endSerial_;
    default:
      break;
  }
  // Tested before the kind, so even Seconds(0) resumes on the next frame at the earliest, and a
  // predicate is not called in the frame that registered it.
  if (w.serial >= frameSerial_) return false;
  switch (w.kind) {
    case EWaitKind::Frame:
      return true;
    case EWaitKind::Seconds:
      return Time::TimeSinceStart() >= w.target;
    case EWaitKind::Realtime:
      return Time::UnscaledTime() >= w.target;
    case EWaitKind::Until:
      return !w.predicate || w.predicate();
    default:
      return false;
  }
}

void SequenceScheduler::ResumePhase(EWaitKind phase) {
  const std::size_t n = slots_.size();  // sequences started during this pass wait for the next one
  for (std::size_t i = 0; i < n; ++i) {
    // Reached by index, because a resumed sequence may start another and make slots_ reallocate.
    Slot& s = *slots_[i];
    if (Dead(s) || s.entry.running) continue;
    if (Ready(s, phase)) Resume(s);
  }
  Sweep();
}

void SequenceScheduler::ResumeFixedStep() {
  ++fixedSerial_;
  ResumePhase(EWaitKind::FixedStep);
}
void SequenceScheduler::ResumeAfterUpdate() { ResumePhase(EWaitKind::Frame); }
void SequenceScheduler::ResumeEndOfFrame() {
  ++endSerial_;
  ResumePhase(EWaitKind::EndOfFrame);
}

void SequenceScheduler::Sweep() {
  if (depth_ > 0) return;
  // Destroying a frame runs its locals' destructors, which may stop or start sequences: collect first.
  std::vector<std::unique_ptr<Slot>> dead;
  for (auto& s : slots_)
    if (Dead(*s) && !s->entry.running) dead.push_back(std::move(s));
  if (dead.empty()) return;
  std::erase_if(slots_, [](const auto& s) { return !s; });
  // Forgotten by id before the frames die, so a destructor that stops or queries one of these
  // handles finds nothing.
  for (auto& s : dead) byId_.erase(s->entry.id);
  // Keeps sweeps triggered by those destructors from running inside this one; they only set flags.
  ++depth_;
  for (auto& s : dead) s->entry.root.destroy();
  --depth_;
  dead.clear();
  // Goes again for sequences the destructors have just stopped, until a pass finds none.
  Sweep();
}

void SequenceScheduler::StopAll() {
  for (auto& s : slots_) s->entry.stopped = true;
  Sweep();
}

}  // namespace eng
