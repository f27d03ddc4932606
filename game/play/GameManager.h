#pragma once
// The play scene's hub for one run: the score (a target and a displayed value that counts up to it
// over 0.25 s of game time), the combo counter, the pause and game-over flags, the full-screen
// backdrop that frames every weapon skill, the two camera shakes and the one-shot effects that the
// hero, the floors, the buildings and the bosses spawn through it. No per-frame logic of its own
// besides the running count-up.
//
// What the screen shows of it (the counted-up score, the combo, the touch block during a skill) is
// raised on the scene's PlayEvents.
//
// Scene-bound singleton: Instance() is set when the object wakes and reads null once it is gone. Every scene reference
// may be left empty; the operation that needs it then does nothing.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "engine/seq/Sequence.h"

namespace eng {
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace eng

class GameManager : public eng::Behaviour, public eng::SceneSingleton<GameManager> {
 public:
  static constexpr float kScoreCountTime = 0.25f;  // seconds of game time a new score takes to show
  static constexpr int kCoinEmit = 7;              // particles per coin burst
  static constexpr int kDiamondEmit = 14;          // particles per diamond burst
  static constexpr int kTempParticleEmit = 30;     // particles of the one-punch red glow
  static constexpr float kSkillFlashTime = 0.1f;   // backdrop: white flash (real seconds)
  static constexpr float kSkillDimTime = 0.5f;     // backdrop: dimmer before a buff skill's body
  static constexpr float kDimmerFadeTime = 0.2f;   // dimmer colour tweens
  static constexpr float kSkillEffectUp = 0.7f;    // activation effect height above the hero

  // --- scene references (configured; read only) ---
  eng::Ref<eng::Transform> cameraTrans;       // camera rig, rotated by ShakeRotateCamera
  eng::Ref<eng::Transform> cameraModelTrans;  // the rig's child carrying the view, moved by ShakePositionCamera
  eng::Ref<eng::ParticleSystem> coinEffect;
  eng::Ref<eng::ParticleSystem> diamondEffect;
  eng::Template floorDustLeftParticleObjSrc;
  eng::Template floorDustRightParticleObjSrc;
  eng::Template hitSrc;
  eng::Template fireHitSrc;  // used while the pet attack bonus is active
  eng::Template criticalHitSrc;
  eng::Template skillActiveSrc;
  eng::Template skillActiveDustSrc;
  eng::Template skillActiveRedSrc;
  eng::Template skillActiveRedDustSrc;
  eng::Template shieldBounceEffectSrc;
  eng::Template warningObj;
  eng::Ref<eng::GameObject> whiteBGObj;  // full-screen white flash of the skill backdrop
  eng::Ref<eng::GameObject> blackBGObj;  // full-screen dimmer; carries a sprite renderer whose colour is animated
  eng::Ref<eng::ParticleSystem> tempRedGlowParticle;

  // --- run state ---
  int score = 0;                           // target score; only grows
  bool isGameOver = false;                 // set once by the play screen; every hero action checks it
  float SkillOverWaitTime = 0;             // length of the backdrop's last step; each skill sets it first
  std::function<void()> skillBgOffAction;  // the skill body run from the backdrop
  eng::SequenceHandle skillCoroutine{};    // the running backdrop

  int SCORE() const { return displayScore_; }  // displayed score, reported at game over
  int combo() const { return combo_; }
  bool IsPaused() const { return isPaused_; }
  bool IsGameStart() const { return isGameStart_; }

  // Run control.
  void GameStart();  // IsGameStart, then BuildingManager::SpawnStart()
  bool GamePause();  // toggles the pause (time scale 0 / 1); the new IsPaused
  void AddScore(int addScore);
  void AddCombo();
  void ResetCombo();

  // Skill backdrop.
  void SkillAction(std::function<void()> skillOffAction, bool isSameTime);
  void SkillActionOver();
  void SkillCancel();  // stops the backdrop; its remaining steps do not run
  void BlackBGOff();
  void RedActiveEffect();
  void BlueActiveEffect();

  // Camera shakes, on unscaled time.
  void ShakeRotateCamera(float shakePower, float duration);
  void ShakePositionCamera(float shakePower, float duration);
  // The camera rig's position in the play plane (z 0); the origin without a rig.
  eng::Vec3 CameraXY() const;

  // One-shot effects at world positions; `rot` is degrees about z.
  void HitParticle(eng::Vec3 pos, float rot);
  void HitCriticalParticle(eng::Vec3 pos, float rot);
  void CoinEffect(eng::Vec3 pos);
  void DiamondEffect(eng::Vec3 pos);
  void BrokenEffect(eng::ParticleSystem* particle, eng::Vec3 pos, int emitCount);
  void DustGroundParticle(eng::Vec3 pos);
  void ShieldEffect(eng::Vec3 pos);
  void WarningGenerate(eng::Vec3 pos);
  void PlayTempParticle(eng::Vec3 pos);

  // Whether a score count-up is running.
  bool IsCountingScore() const;
  // Ends a running count-up at once: the displayed score becomes the target (and is shown). The end
  // of a run calls it first, so what is reported and saved is what the player earned.
  void FinishScoreCount();

 protected:
  void Awake() override;

 private:
  eng::Sequence ScoreCount(int from, int to);
  eng::Sequence SkillBackdrop(bool isSameTime);
  void SetDimmerColor(eng::Color c, float duration);
  eng::SpriteRenderer* Dimmer() const;

  int displayScore_ = 0;
  int combo_ = 0;
  bool isPaused_ = false;
  bool isGameStart_ = false;
  eng::SequenceHandle scoreCount_{};
};
