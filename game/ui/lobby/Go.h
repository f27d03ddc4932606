#pragma once
// The first scene's start: one frame after its object starts (so the long-lived singletons of the
// boot scene are awake), it loads the opening (build index 1).
#include "engine/core/Behaviour.h"
#include "engine/seq/Sequence.h"

class Go : public eng::Behaviour {
 public:
  static constexpr int kOpeningScene = 1;

  void Start() override;

 private:
  eng::Sequence LoadNextFrame();
};
