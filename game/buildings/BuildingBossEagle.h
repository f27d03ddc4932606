#pragma once
// The sky's boss (stage 2): an eagle that stops in the air (its lowest floor at y 4) and is only
// reached by jumping. Hits count only once it has stopped. At each threshold (90 %, then 0.2 steps
// below the ratio of the last dive's end) it folds its wings, hangs a moment and dives at the hero;
// a shield bounce (or a hit while it rests on him) sends it back up to y 4. A bounce outside a dive
// leaves it hovering. Beaten, it pays 45–54 diamonds.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/buildings/BossBuilding.h"

namespace eng {
class Animator;
class Transform;
}  // namespace eng

class BuildingBossEagle : public BossBuilding {
 public:
  static constexpr float kHangTime = 1.2f;    // seconds it hangs, creeping down at kDiveCreep, before the dive
  static constexpr float kReturnTime = 0.6f;  // seconds back up to targetY after a dive
  static constexpr int kRewardMin = 45, kRewardMax = 54;

  // --- fields (declaration order of the class) ---
  bool isStop = false;
  float prevGravityScale = 1;
  float targetY = 4;                       // the hover height of its lowest floor's root
  eng::Ref<eng::Animator> eagleAnim;       // "Skill" (the dive) and "SkillOver" (back to flapping)
  eng::Template eggSrc;                    // declared; no pattern uses it
  eng::Ref<eng::Transform> spawnPosTrans;  // declared; no pattern uses it
  bool isSkilling = false;
  bool isDropDown = false;
  float targetRatio = 0.9f;
  float decreaseTargetRatio = 0.2f;

  std::string_view ClassName() const override { return "BuildingBossEagle"; }
  void PartternStart() override;

  void Fixed_Update() override;
  void BeforeDestroy() override;
  void AfterHit() override;
  void AfterBounce() override;

 protected:
  void Start() override;

 private:
  eng::Sequence PartternCoroutine();
  void Play(const char* state);
};
