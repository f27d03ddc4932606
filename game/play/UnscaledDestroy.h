#pragma once
// Destroys its object after `life` seconds of real time. The skill effects that play while a skill
// has frozen time (time scale 0) remove themselves with it: a scaled Destroy delay would keep them
// on screen until time runs again.
#include "engine/core/Behaviour.h"

class UnscaledDestroy : public eng::Behaviour {
 public:
  float life = 1;  // real seconds from creation to destruction

  UnscaledDestroy() = default;
  explicit UnscaledDestroy(float seconds) : life(seconds) {}

 protected:
  void Update() override;

 private:
  double age_ = 0;
};
