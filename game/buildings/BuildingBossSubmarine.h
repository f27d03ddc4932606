#pragma once
// The deep sea's boss (stage 1): a submarine. At each threshold (85 %, 60 %, 35 %, 10 %) it rises out
// of reach and drops three poison bombs from its hatch, one every two seconds: each grows, hangs a
// moment and falls. The shield's ray knocks a bomb aside. Beaten, it pays 35–44 diamonds.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/buildings/BossBuilding.h"

namespace eng {
class Transform;
}  // namespace eng

class BuildingBossSubmarine : public BossBuilding {
 public:
  static constexpr float kSettleTime = 0.2f;  // seconds still after the rise, before the first bomb
  static constexpr int kBombCount = 3;
  static constexpr float kGrowTime = 0.4f;      // a bomb grows from scale 0 to 1
  static constexpr float kHangTime = 1.2f;      // ... and hangs until it is released
  static constexpr float kNextBombTime = 0.8f;  // then the next one
  static constexpr float kBombGravity = 1.5f;   // gravity scale of a released bomb
  static constexpr float kHatchDrop = 0.9f;     // the bombs appear this far under its lowest floor
  static constexpr int kRewardMin = 35, kRewardMax = 44;

  // --- fields (declaration order of the class) ---
  bool isStop = false;
  float prevGravityScale = 1;
  eng::Template poisonBuildSrc;            // the poison bomb (FloorPoison)
  eng::Ref<eng::Transform> spawnPosTrans;  // where bombs appear: kept under its lowest floor
  bool isSkilling = false;
  float targetRatio = 0.85f;
  float decreaseTargetRatio = 0.25f;

  std::string_view ClassName() const override { return "BuildingBossSubmarine"; }
  void PartternStart() override;
  // Creates a bomb at spawnPosTrans, unrotated, at scale 0, kinematic with gravity scale 1.5 and
  // still; it grows to scale 1 over kGrowTime. `bombTrans` receives it (null when nothing was made).
  void PatternBomb(eng::Transform*& bombTrans);

  void BeforeDestroy() override;
  void AfterHit() override;

 private:
  eng::Sequence PartternCoroutine();
  void PlaceHatch();
};
