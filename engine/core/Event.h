#pragma once
// Multicast callback list. Subscribing returns a token for unsubscribing; raising while a handler
// subscribes or unsubscribes is safe (handlers added during a raise run from the next raise on).
#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = std::uint64_t;

  Token Subscribe(Handler h) {
    handlers_.push_back({++lastToken_, std::move(h)});
    return lastToken_;
  }
  void Unsubscribe(Token t) {
    for (auto& e : handlers_)
      if (e.token == t) e.handler = nullptr;
  }
  void Clear() {
    for (auto& e : handlers_) e.handler = nullptr;
  }
  void Raise(Args... args) {
    ++raising_;
    const std::size_t n = handlers_.size();
    for (std::size_t i = 0; i < n; ++i)
      if (handlers_[i].handler) {
        auto h = handlers_[i].handler;
        h(args...);
      }
    if (--raising_ == 0) std::erase_if(handlers_, [](const Entry& e) { return !e.handler; });
  }
  void operator()(Args... args) { Raise(args...); }
  bool Empty() const {
    for (auto& e : handlers_)
      if (e.handler) return false;
    return true;
  }

 private:
  struct Entry {
    Token token;
    Handler handler;
  };
  std::vector<Entry> handlers_;
  Token lastToken_ = 0;
  int raising_ = 0;
};

}  // namespace eng
