#pragma once
// Systems a render module registers once per Engine. The registration is forgotten when the Engine
// holding it is destroyed (its system functions own a token whose destruction resets the flag), so
// a module used by one test after another re-registers with each new Engine even when the new
// Engine lives at the old one's address.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

class EngineSystems {
 public:
  struct Entry {
    EPhase phase;
    int order;
    std::function<void()> fn;
  };

  // Registers the entries with the current Engine unless already registered there. No-op when no
  // Engine exists.
  void Ensure(const std::vector<Entry>& entries) {
    if (*registered_ || !Engine::Exists()) return;
    auto token = std::make_shared<Token>(registered_);
    for (const Entry& e : entries)
      Engine::Get().AddSystem(
          e.phase, [token, fn = e.fn] { fn(); }, e.order);
    *registered_ = true;
  }
  bool registered() const { return *registered_; }

 private:
  struct Token {
    explicit Token(std::shared_ptr<bool> f) : flag(std::move(f)) {}
    ~Token() { *flag = false; }
    std::shared_ptr<bool> flag;
  };
  std::shared_ptr<bool> registered_ = std::make_shared<bool>(false);
};

}  // namespace eng
