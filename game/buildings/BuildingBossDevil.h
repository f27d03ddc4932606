#pragma once
// Hell's boss (stage 5): a devil that stops in the air (its lowest floor at y 2.6), reached only by
// jumping. At each threshold (80 %, then 0.25 steps below the ratio at once) it picks one of two
// patterns at random: the teleport dive (it vanishes in smoke and drops on the hero from 9 above
// him; a bounce sends it back up through smoke from y 16) or the fireball rain (a magic circle at
// its back, sparks at its hands and ten fireballs down the lanes, 0.4 s apart). Its lowest floor
// ignores hits while it teleports and while the rain lasts. A bounce outside a dive leaves it
// hovering. Beaten, it pays 75–84 diamonds; its floors burst with DevilDestroyEffect.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/buildings/BossBuilding.h"

namespace eng {
class Animator;
struct Sprite;
}  // namespace eng
class Floor;

class BuildingBossDevil : public BossBuilding {
 public:
  static constexpr float kTeleportWait = 0.4f;    // seconds before it vanishes
  static constexpr float kOutOfSightY = 2222;     // where it waits unseen
  static constexpr float kTeleportAway = 0.8f;    // seconds unseen
  static constexpr float kDropAbove = 9;          // it reappears this far above the hero …
  static constexpr float kDropSpeed = 40;         // … falling at this speed
  static constexpr float kReturnY = 16;           // after a bounced dive it comes back from here …
  static constexpr float kReturnTime = 1.1f;      // … down to targetY over this long
  static constexpr float kFadeTime = 0.3f;        // cross-fades to "Magic" and back to "Idle"
  static constexpr float kRainRiseTime = 1;       // seconds to targetY before the rain
  static constexpr float kCircleY = 6.3f;         // the magic circle's height
  static constexpr float kCircleFadeTime = 0.6f;  // the circle fades in and out over this long
  static constexpr float kRainWait = 1.2f;        // seconds between the circle and the first fireball
  static constexpr int kFireballCount = 10;
  static constexpr float kFireballEvery = 0.4f;
  static constexpr float kFireballY = 14;
  static constexpr float kFireballSpeed = 20;
  static constexpr float kSparkUp = 2.2f;  // the sparks at its hands: (±kSparkSide, kSparkUp) from it
  static constexpr float kSparkSide = 0.8f;
  static constexpr float kSparkMinWait = 0.3f, kSparkMaxWait = 0.6f;
  static constexpr int kRewardMin = 75, kRewardMax = 84;

  // --- fields (declaration order of the class) ---
  bool isStop = false;
  float prevGravityScale = 1;
  float targetY = 2.6f;
  eng::Ref<eng::Animator> anim;                        // "Idle", "Attack", "Magic"
  eng::Template fireballSrc;                           // the fireball (FloorFireBall)
  eng::Template magicCirlceSrc;                        // the magic circle of the rain
  eng::Template teleportSmokeSrc;                      // the smoke puff of the teleport
  const eng::Sprite* myGhostSprite = nullptr;          // declared; no pattern uses it
  const eng::Sprite* attackSprite = nullptr;           // declared; no pattern uses it
  std::vector<eng::Template> sparkParticles;           // the sparks of MagicSpark, one drawn at random
  std::vector<eng::Ref<eng::GameObject>> spawnStones;  // the fireballs it created
  bool isSkilling = false;
  bool isDropDown = false;
  bool isDownSkill = false;
  float targetRatio = 0.8f;
  float decreaseTargetRatio = 0.25f;
  eng::Ref<eng::GameObject> magicObj;  // the live magic circle

  std::string_view ClassName() const override { return "BuildingBossDevil"; }
  // One of the two patterns, uniformly at random: 1 the teleport dive, 0 the fireball rain.
  void PartternStart() override;

  void Fixed_Update() override;
  void BeforeDestroy() override;
  // The threshold test, and the threshold lowering right after a pattern starts.
  void AfterHit() override;
  void AfterBounce() override;

 protected:
  void Start() override;
  // Destroys the magic circle and every fireball still alive, then what the base owns.
  void OnDisable() override;

 private:
  eng::Sequence PartternCoroutine();
  eng::Sequence FireBallCoroutine();
  eng::Sequence MagicSpark();
  void Play(const char* state);
  void CrossFade(const char* state);
  void Smoke();
  void SetInvincible(Floor* floor, bool on);
  eng::Ref<Floor> shieldedFloor_;  // the floor a pattern made invincible
};
