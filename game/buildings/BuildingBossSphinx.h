#pragma once
// The desert's boss (stage 3): a sphinx of three look layers per floor (stone, ghost, white glow).
// Its first threshold (90 %) starts the ghost phase: it floats up to y 7, turns to a half-seen ghost
// and hangs there for 2 s, then falls again for 7 s while every further threshold starts a dive:
// it floats up to y 7, glows white, hangs and dives at the hero; a bounce during the dive's fall
// sends it back to y 7 (the glow fades, the threshold drops 0.2 steps below the ratio) and it falls
// again. After the 7 s and once no dive is falling, the ghost phase ends (stone again). The ghost
// phase changes only its look and movement: its floors still take hits. Beaten: 55–64 diamonds.
#include "engine/core/Math.h"
#include "game/buildings/BossBuilding.h"

namespace eng {
struct Sprite;
}  // namespace eng

class BuildingBossSphinx : public BossBuilding {
 public:
  static constexpr float kLookDelay = 0.7f;   // the ghost look tweens after this delay …
  static constexpr float kLookTime = 0.8f;    // … over this long
  static constexpr float kGhostHoldTime = 2;  // seconds it hangs as a ghost (and at the phase's end)
  static constexpr float kGhostFallTime = 7;  // seconds of falling in the ghost phase
  static constexpr float kGhostAlpha = 0.5f;  // the ghost layer's alpha in the ghost phase
  static constexpr float kGlowDelay = 0.8f;   // the dive's white glow tweens after this delay …
  static constexpr float kGlowTime = 0.3f;    // … over this long (and out again after the dive)
  static constexpr int kRewardMin = 55, kRewardMax = 64;

  // --- fields (declaration order of the class) ---
  bool isStop = false;
  float prevGravityScale = 1;
  float targetY = 7;
  const eng::Sprite* originalSphinxSprite = nullptr;    // declared; no pattern uses it
  const eng::Sprite* goldSphinxSprite = nullptr;        // declared; no pattern uses it
  const eng::Sprite* invinsibleSphinxSprite = nullptr;  // declared; no pattern uses it
  bool isSkilling = false;
  bool isInvinsible = false;  // the ghost phase has begun: thresholds start dives from now on
  bool isDropDown = false;
  bool isDownSkill = false;
  float targetRatio = 0.9f;
  float decreaseTargetRatio = 0.2f;

  std::string_view ClassName() const override { return "BuildingBossSphinx"; }
  // The ghost phase while isInvinsible is false, a dive afterwards.
  void PartternStart() override;

  void Fixed_Update() override {}
  void BeforeDestroy() override;
  void AfterHit() override;
  void AfterBounce() override;

 private:
  eng::Sequence PatternInvinsibleCoroutine();
  eng::Sequence PartternCoroutine();
  // Tweens look layer `layer` (0 stone, 1 ghost, 2 glow) of the lowest floor to white at `alpha`.
  void TweenLayer(int layer, float alpha, float duration, float delay);
  void FloatUp();
};
