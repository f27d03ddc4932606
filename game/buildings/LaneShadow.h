#pragma once
// Marks on the ground a lane where a lane-aimed building lands hard: a shadow that grows and
// darkens as the building comes down, and a chevron above it. A plain lane-aimed building marks
// its own lane; an inverse one marks the two other lanes (its own is the safe one). The marks sit
// on the ground line under the falling building and hide once it has landed. Children of the
// building (the template adds them).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class SpriteRenderer;
}
class Building;

class LaneShadow : public eng::Behaviour {
 public:
  int lane = 1;                // 0, 1, 2 from the left
  float groundOffset = 0.05f;  // above the ground line (units)
  float fadeHeight = 14;       // lowest floor this far above the ground: the mark is faint and small
  float minScale = 0.7f;       // scale of the mark while the building is high
  float maxScale = 1.2f;       // scale just before landing
  float minAlpha = 0.5f;       // alpha of the mark while the building is high
  float maxAlpha = 1;          // alpha just before landing

  // Lane x of lane 0..2 (anything else: the middle).
  static float LaneX(int lane);

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  eng::Ref<Building> building_;
  eng::Ref<eng::SpriteRenderer> renderer_;
};
