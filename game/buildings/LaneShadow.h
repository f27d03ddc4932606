#pragma once
// Marks on the ground the lane a lane-aimed building decides on: the shadow where it lands hard or,
// for an inverse building, the marker of the one lane where its landing is harmless. It sits on the
// ground line under the falling building, grows and darkens as the building comes down, and hides
// once the building has landed. A child of the building (the template adds it).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class SpriteRenderer;
}
class Building;

class LaneShadow : public eng::Behaviour {
 public:
  float groundOffset = 0.05f;  // above the ground line (units), so the mark sits on the grass
  float fadeHeight = 14;       // lowest floor this far above the ground: the mark is faint and small
  float minScale = 0.55f;      // scale of the mark while the building is high
  float minAlpha = 0.25f;      // alpha of the mark while the building is high
  float maxAlpha = 0.8f;       // alpha just before landing

  // Lane x of an anchor (ALL: the middle).
  static float LaneX(int anchor);

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  eng::Ref<Building> building_;
  eng::Ref<eng::SpriteRenderer> renderer_;
};
