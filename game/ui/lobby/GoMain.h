#pragma once
// The opening's end: when it starts it loads the lobby "MainUI" in the background with its
// activation held back, and lets the lobby in once the opening animation (openingAnim, layer 0)
// has played through (normalised time 1).
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
struct AsyncOperation;
}  // namespace eng

class GoMain : public eng::Behaviour {
 public:
  static constexpr const char* kLobbyScene = "MainUI";

  eng::Ref<eng::Animator> openingAnim;

  void Start() override;
  void Update() override;

 private:
  std::shared_ptr<eng::AsyncOperation> load_;
};
