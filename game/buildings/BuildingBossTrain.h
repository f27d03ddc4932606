#pragma once
// The factory's boss (stage 4): a steam train. At each threshold (90 %, then 0.15 steps below the
// ratio of the last dive's end) it floats up to y 7 with its wheels racing, hangs and dives at the
// hero; a bounce during the dive's fall sends it back to y 7 (wheels idle again) and it falls
// again. Beaten, it pays 65–74 diamonds.
#include "engine/core/Ref.h"
#include "game/buildings/BossBuilding.h"

namespace eng {
class Animator;
}  // namespace eng

class BuildingBossTrain : public BossBuilding {
 public:
  static constexpr float kFadeTime = 0.3f;  // cross-fades to "Attack" and back to "Idle"
  static constexpr int kRewardMin = 65, kRewardMax = 74;

  // --- fields (declaration order of the class) ---
  bool isStop = false;
  float prevGravityScale = 1;
  float targetY = 7;
  eng::Ref<eng::Animator> anim;  // "Attack" while it dives, "Idle" otherwise
  bool isSkilling = false;
  bool isDropDown = false;
  bool isDownSkill = false;
  float targetRatio = 0.9f;
  float decreaseTargetRatio = 0.15f;

  std::string_view ClassName() const override { return "BuildingBossTrain"; }
  void PartternStart() override;

  void Fixed_Update() override {}
  void BeforeDestroy() override;
  void AfterHit() override;
  void AfterBounce() override;

 protected:
  void Start() override;

 private:
  eng::Sequence PartternCoroutine();
  void CrossFade(const char* state);
};
