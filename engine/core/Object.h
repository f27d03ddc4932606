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

  // Counts changes of the object structure, process-wide: a parent, a sibling order, an active flag,
  // an enabled flag, a component added or an object destroyed. Systems that cache what they found
  // by walking the tree (the UI layout) compare it to know whether to walk again.
  static std::uint64_t StructureVersion() { return structureVersion_; }
  static void NoteStructureChange() { ++structureVersion_; }

 protected:
  friend void Destroy(Object*, float);
  void MarkDead() { life_->alive = false; }
  std::string name_;

 private:
  std::shared_ptr<ObjectLife> life_;
  std::uint64_t id_;
  static inline std::uint64_t structureVersion_ = 0;
};

}  // namespace eng
