#pragma once
// The end screen's entrance: each time the end screen is enabled, the character picture fades in
// over 0.4 s after 0.2 s, and block i of canvasGroups (the end screen's blocks in order, counting
// from 0) fades in over 0.4 s after 0.9 + 0.15 × i s. Inactive blocks are left alone. Game time.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class CanvasGroup;
}

class ScoreScene : public eng::Behaviour {
 public:
  static constexpr float kFadeTime = 0.4f;
  static constexpr float kCharacterDelay = 0.2f;
  static constexpr float kFirstBlockDelay = 0.9f, kBlockStep = 0.15f;

  eng::Ref<eng::CanvasGroup> characterTrans;
  std::vector<eng::Ref<eng::CanvasGroup>> canvasGroups;

  void OnEnable() override;
};
