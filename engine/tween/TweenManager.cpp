#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace eng {

TweenManager& TweenManager::Instance() {
  static std::unique_ptr<TweenManager> current;
  // The system below holds the token; when its Engine is destroyed the token goes with it, so a new
  // Engine (even one built at the same address) gets a fresh manager.
  if (!current || current->engineAlive_.expired()) {
    current.reset(new TweenManager());
    auto token = std::make_shared<char>(0);
    current->engineAlive_ = token;
    TweenManager* self = current.get();
    Engine::Get().AddSystem(
        EPhase::AfterUpdate, [self, token] { self->Update(); }, 0);
  }
  return *current;
}

void TweenManager::Update() {
  updating_ = true;
  const double scaled = Time::DeltaTime();
  const double real = Time::UnscaledDeltaTime();
  const std::size_t n = tweens_.size();  // tweens made by callbacks wait for the next frame
  for (std::size_t i = 0; i < n; ++i) {
    std::shared_ptr<Tween> t = tweens_[i];  // alive through its callbacks, whatever they kill
    if (t->IsNested() || !t->IsActive()) continue;
    t->Advance(t->IsUnscaled() ? real : scaled);
  }
  updating_ = false;
  Sweep();
}

void TweenManager::Sweep() {
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->IsNested() || !t->IsActive(); });
}

int TweenManager::Kill(const Object* target, bool complete) {
  if (!target) return 0;
  std::vector<std::shared_ptr<Tween>> hit;
  for (const auto& t : tweens_)
    if (!t->IsNested() && t->IsActive() && t->Target() == target) hit.push_back(t);
  for (const auto& t : hit) t->Kill(complete);
  if (!updating_) Sweep();
  return static_cast<int>(hit.size());
}

int TweenManager::KillAll(bool complete) {
  std::vector<std::shared_ptr<Tween>> hit;
  for (const auto& t : tweens_)
    if (!t->IsNested() && t->IsActive()) hit.push_back(t);
  for (const auto& t : hit) t->Kill(complete);
  if (!updating_) Sweep();
  return static_cast<int>(hit.size());
}

int TweenManager::CountOf(const Object* target) const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [&](const auto& t) {
    return !t->IsNested() && t->IsActive() && target && t->Target() == target;
  }));
}

int TweenManager::ActiveCount() const {
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->IsNested() && t->IsActive(); }));
}

}  // namespace eng
