#pragma once
// The play screen's controller. This is its run-flow core: the start sequence that drops the hero in,
// hearts, the hit lock, the touch block, game over and game clear, and the controls. The display
// shows score, wave, combo, hearts, the floor bar and the banners as plain labels; the full heads-up
// feedback and the end screens grow on top of it.
//
// Play never calls the screen: when it wakes, the screen connects its display and flow operations
// (DamageUI, GetCoin, FloorHp, SetCombo, HitCharacter, GameClear...) to the scene's PlayEvents, one
// operation per signal, and is disconnected when it is destroyed. The run state it keeps (hearts,
// the hit lock, the touch block) lives in the scene's RunState, where play reads it.
//
// Scene-bound singleton: Instance() is set when the object wakes and reads null once it is gone.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "engine/seq/Sequence.h"
#include "game/content/BigInteger.h"
#include "game/play/RunState.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class UIGameManager : public eng::Behaviour, public eng::SceneSingleton<UIGameManager> {
 public:
  // --- run flow (hearts, the hit lock and the touch block: RunState) ---
  bool isWatchedOnemore = false;
  int getCoinTotal = 0;     // coins collected in this run
  bool invincible = false;  // whole-run tests: hits cost no heart
  // The play scene's screen runs the flow (music and sound at creation, the start sequence that drops
  // the hero in and starts the run). Off, the screen only keeps hearts and forwards: the
  // bare screen that tests of the play parts stand beside.
  bool runFlow = false;
  // The run state the screen presents: the scene's RunState.
  static RunState& Run() { return RunState::Current(); }
  bool isTouchBlock() const { return Run().isTouchBlock; }
  void TouchBlockOn();
  void TouchBlockOff();
  void HitCharacter();
  void SetHpFour();
  void SetHeart();
  void StageMessage();
  void BossMessage();
  void Jump();
  void JumpReady();
  void GameClear();
  void GameOverUI();
  // Set by the scene: what game over and game clear do beyond the flags (the end screens).
  std::function<void()> onGameOver;
  std::function<void()> onGameClear;

  // --- controls (bound to the on-screen buttons) ---
  void Attack();
  void ShieldOn();
  void ShieldOff();
  void SkillOn();
  void MoveLeft();
  void MoveRight();
  void GamePause();

  // --- heads-up display ---
  void SetScore(int score);
  void SetCombo(int combo);
  void SetWaveNum(int wave);
  void SetGameProgress(float ratio);
  void KillIconRefresh();
  void FloorSetActive(bool active);
  void FloorHp(const BigInteger& nowHp, const BigInteger& maxHp);
  void DamageUI(const BigInteger& damage, eng::Vec3 pos);
  void CriticalDamageUI(const BigInteger& damage, eng::Vec3 pos);
  void BonusDamageUI(const BigInteger& damage, eng::Vec3 pos);
  void GetCoin(int coins);
  void GetDiamond(int diamonds);
  void HitBloodScreen();
  void FlashScreen(float duration, float delay);
  void ShieldCoolTimeOn();
  void SetSkillFillAmount(float amount);

  // --- display (scene references; each may be empty) ---
  eng::Ref<eng::Text> scoreText, waveText, comboText, stageNameText, waveBannerText, bossText, endText;
  std::vector<eng::Ref<eng::Image>> hearts;  // slot order
  eng::Ref<eng::GameObject> floorBarObj;
  eng::Ref<eng::Image> floorBarFill;
  eng::Ref<eng::Text> floorBarText;

  // What the screen shows now (also where it has no label to show it on).
  int shownScore = 0;
  int shownCombo = 0;
  int shownWave = 0;
  float shownProgress = 0;
  bool floorBarActive = false;
  BigInteger floorBarHp, floorBarMaxHp;

  void Awake() override;
  void Start() override;

 private:
  // Connects one operation of the screen to each signal of the scene's PlayEvents.
  void ConnectPlayEvents();
  eng::Sequence GameStartCoroutine();
  eng::Sequence HideLater(eng::Ref<eng::Text> text, float seconds);
  static void SpasticRemove() { Run().hitSpastic = false; }
};
