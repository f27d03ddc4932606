#pragma once
// Base of everything a scene owns (game objects and components). Each object carries a shared life
// token; Ref<T> reads the token, so a destroyed object reads as absent the moment Destroy is called,
// while its memory stays valid until the end of the frame.
#include <cstdint>
#include <memory>
#include <string>

namespace eng {

struct ObjectLife {
  bool alive = true;   // false once destroyed (or being destroyed)
  bool freed = false;  // true once the memory is gone
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  std::uint64_t InstanceId() const { return id_; }
  // False from the moment Destroy() was called on this object (or an owner of it).
  bool IsAlive() const { return life_->alive; }
  const std::shared_ptr<ObjectLife>& Life() const { return life_; }

 protected:
  friend void Destroy(Object*, float);
  void MarkDead() { life_->alive = false; }
  std::string name_;

 private:
  std::shared_ptr<ObjectLife> life_;
  std::uint64_t id_;
};

}  // namespace eng
