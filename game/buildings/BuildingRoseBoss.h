#pragma once
// The forest's boss (stage 0): a giant rose. At each threshold (85 %, 60 %, 35 %, 10 % of its lowest
// floor's hit points) it shoots up out of reach, warns over the three lanes, and three vines burst
// from the ground there while it hovers; then it falls again. A hit that skips thresholds skips
// those attacks. Beaten, it pays 25–34 diamonds.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/buildings/BossBuilding.h"

class BuildingRoseBoss : public BossBuilding {
 public:
  static constexpr float kVineY = -3;           // the vines' roots, just under the ground line
  static constexpr float kWarningUp = 0.7f;     // the warning marker above each root
  static constexpr float kVineWarnTime = 1.5f;  // seconds between the warnings and the vines
  static constexpr float kRiseOnTime = 0.2f;    // seconds it keeps rising once the vines are under way
  static constexpr float kHoverTime = 1.5f;     // seconds it hovers before the lowering
  static constexpr int kRewardMin = 25, kRewardMax = 34;

  // --- fields (declaration order of the class) ---
  bool isStop = false;
  float prevGravityScale = 1;
  bool isSkilling = false;
  float targetRatio = 0.85f;          // the pattern starts at or below this ratio
  float decreaseTargetRatio = 0.25f;  // each lowering step
  eng::Template vineSrc;              // the vine (Vine)

  std::string_view ClassName() const override { return "BuildingRoseBoss"; }
  void PartternStart() override;
  // Creates a vine at `pos`, turned by `rot` (degrees) and scaled; nothing when the template builds
  // nothing.
  void VineGenerate(eng::Vec3 pos, float rot, float scaleX, float scaleY, float scaleZ);

  void BeforeDestroy() override;
  void AfterHit() override;

 private:
  eng::Sequence PartternCoroutine();
  eng::Sequence SpawnFloorVineCoroutine();
};
