#pragma once
// The play screen's controller. This is its run-flow core: the start sequence that drops the hero in,
// hearts, the hit lock, the touch block, game over and game clear, the controls, and the calls the
// play code makes into the screen. The display shows score, wave, combo, hearts, the floor bar and
// the banners as plain labels; the full heads-up feedback and the end screens grow on top of it.
// Every display call is also recorded (for tests and the state dump).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/seq/Sequence.h"
#include "game/content/BigInteger.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class UIGameManager : public eng::Behaviour {
 public:
  static UIGameManager* Instance() { return instance_.get(); }

  // --- run flow ---
  int characterHp = 3;      // hearts left
  bool hitSpastic = false;  // true for 0.15 s after each hit: the hero ignores attack, jump, shield, skill
  bool isWatchedOnemore = false;
  int getCoinTotal = 0;     // coins collected in this run
  bool invincible = false;  // whole-run tests: hits cost no heart
  // The play scene's screen runs the flow (music and sound at creation, the start sequence that drops
  // the hero in and starts the run). Off, the screen only keeps hearts, forwards and records: the
  // bare screen that tests of the play parts stand beside.
  bool runFlow = false;
  bool isTouchBlock() const { return isTouchBlock_; }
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

  // What the screen was asked to show, for tests and the state dump.
  int shownScore = 0;
  int shownCombo = 0;
  int shownWave = 0;
  float shownProgress = 0;
  bool floorBarActive = false;
  BigInteger floorBarHp, floorBarMaxHp;
  std::map<std::string, int> callCounts;  // by operation name
  BigInteger lastDamageShown;             // the number of the last damage display
  std::string lastDamageStyle;            // "DamageUI", "CriticalDamageUI" or "BonusDamageUI"
  int CallCount(const std::string& name) const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  eng::Sequence GameStartCoroutine();
  eng::Sequence HideLater(eng::Ref<eng::Text> text, float seconds);
  void Count(const char* name);
  void ShowDamage(const char* style, const BigInteger& damage);
  void SpasticRemove() { hitSpastic = false; }
  static inline eng::Ref<UIGameManager> instance_;
  bool isTouchBlock_ = false;
};
