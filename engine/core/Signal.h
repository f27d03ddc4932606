#pragma once
// Typed signals in the manner of Godot's: a Signal<Args...> is emitted by the object that owns it
// and calls its connected handlers synchronously, in the order they were connected. A handler
// connected on behalf of a scene object (Connect(owner, handler)) is skipped from the moment its
// owner is destroyed and dropped at the next emit, so a subscriber never has to disconnect by hand
// and is never called after it is gone. A Connection handle disconnects one handler explicitly;
// ScopedConnection does it when it goes out of scope (subscribers that are not scene objects).
//
// Emitting while handlers connect or disconnect is safe: a handler connected during an emit runs
// from the next emit on; one disconnected during an emit is not called any more, even in the emit
// that is running. Handlers may emit again (nested emits run to completion first).
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

namespace detail {
// What a Connection sees of its signal: it may outlive it, so it holds this weakly.
class SignalSlots {
 public:
  virtual ~SignalSlots() = default;
  virtual void Drop(std::uint64_t id) = 0;
  virtual bool Has(std::uint64_t id) const = 0;
};
}  // namespace detail

// A handle on one connected handler. Copyable; a default one is connected to nothing. Dropping the
// handle leaves the handler connected (see ScopedConnection).
class Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<detail::SignalSlots> slots, std::uint64_t id) : slots_(std::move(slots)), id_(id) {}

  // Disconnects the handler; nothing happens when it is gone already or the signal no longer exists.
  void Disconnect() {
    if (auto s = slots_.lock()) s->Drop(id_);
    slots_.reset();
  }
  // True while the handler is connected (its signal exists, nobody disconnected it, its owner lives).
  bool Connected() const {
    auto s = slots_.lock();
    return s && s->Has(id_);
  }

 private:
  std::weak_ptr<detail::SignalSlots> slots_;
  std::uint64_t id_ = 0;
};

// A Connection that disconnects when it is destroyed or reassigned. Move-only.
class ScopedConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(Connection c) : connection_(std::move(c)) {}  // NOLINT: wraps what Connect returns
  ScopedConnection(ScopedConnection&& o) noexcept : connection_(std::exchange(o.connection_, {})) {}
  ScopedConnection& operator=(ScopedConnection&& o) noexcept {
    if (this != &o) {
      connection_.Disconnect();
      connection_ = std::exchange(o.connection_, {});
    }
    return *this;
  }
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;
  ~ScopedConnection() { connection_.Disconnect(); }

  void Disconnect() { connection_.Disconnect(); }
  bool Connected() const { return connection_.Connected(); }

 private:
  Connection connection_;
};

template <typename... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  // Connects `handler` until it is disconnected through the returned handle or the signal is gone.
  [[nodiscard]] Connection Connect(Handler handler) { return Add(nullptr, std::move(handler)); }
  // Connects `handler` for as long as `owner` lives (or until disconnected through the handle).
  // `owner` must not be null.
  Connection Connect(const Object* owner, Handler handler) { return Add(owner->Life(), std::move(handler)); }

  // Calls every connected handler whose owner (if any) is alive, in connection order.
  void Emit(Args... args) {
    Slots& s = *slots_;
    ++s.emitting;
    const std::size_t n = s.entries.size();  // handlers connected from here on wait for the next emit
    for (std::size_t i = 0; i < n; ++i) {
      const Entry& e = s.entries[i];
      if (!e.handler || (e.owner && !e.owner->alive)) continue;
      Handler h = e.handler;  // the entry may be cleared or the list grown while it runs
      h(args...);
    }
    if (--s.emitting == 0) s.Compact();
  }

  // Number of handlers that an emit would call now.
  std::size_t ConnectionCount() const {
    std::size_t n = 0;
    for (const Entry& e : slots_->entries)
      if (Live(e)) ++n;
    return n;
  }
  // Disconnects every handler.
  void DisconnectAll() {
    for (Entry& e : slots_->entries) e.handler = nullptr;
    if (slots_->emitting == 0) slots_->Compact();
  }

 private:
  struct Entry {
    std::uint64_t id;
    std::shared_ptr<ObjectLife> owner;  // null: not bound to an object
    Handler handler;                    // null once disconnected
  };
  static bool Live(const Entry& e) { return e.handler && (!e.owner || e.owner->alive); }

  struct Slots : detail::SignalSlots {
    std::vector<Entry> entries;
    std::uint64_t lastId = 0;
    int emitting = 0;

    void Drop(std::uint64_t id) override {
      for (Entry& e : entries)
        if (e.id == id) e.handler = nullptr;
      if (emitting == 0) Compact();
    }
    bool Has(std::uint64_t id) const override {
      for (const Entry& e : entries)
        if (e.id == id) return Live(e);
      return false;
    }
    void Compact() {
      std::erase_if(entries, [](const Entry& e) { return !Live(e); });
    }
  };

  Connection Add(std::shared_ptr<ObjectLife> owner, Handler handler) {
    Slots& s = *slots_;
    const std::uint64_t id = ++s.lastId;
    s.entries.push_back({id, std::move(owner), std::move(handler)});
    return Connection(slots_, id);
  }

  std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};

}  // namespace eng
