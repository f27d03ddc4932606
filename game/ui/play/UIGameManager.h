#pragma once
// The play screen's controller, in two halves. The run flow (UIGameManager.cpp): the start sequence
// that drops the hero in, the stage and boss banners, the hearts and the hit lock, pause, the
// one-time continue offer paid by a rewarded video, game over with the end screen and its coin
// bonus, game clear with fireworks and the rolling credits, restart and return to the lobby, the
// sound and music switches, the game service's screens and the outside links, the keys (Escape and
// P pause; Escape is the back key). The heads-up feedback (UIGameManagerHud.cpp): score, wave and
// wave bar, the floor's hit-point bar, floating numbers and amounts, combo, flashes, gauges and the
// side-move buttons.
//
// Play never calls the screen: when it wakes, the screen connects its operations to the scene's
// PlayEvents, one per signal, and is disconnected when it is destroyed. The run state it keeps
// (hearts, the hit lock, the touch block) lives in the scene's RunState, where play reads it.
// Every scene reference may be empty (a bare screen beside a test of the play parts); the operation
// that needs it then skips that part.
//
// Scene-bound singleton: Instance() is set when the object wakes and reads null once it is gone.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "engine/render/Curve.h"
#include "engine/seq/Sequence.h"
#include "game/content/BigInteger.h"
#include "game/play/RunState.h"

namespace eng {
class Canvas;
class CanvasGroup;
class EventSystem;
class Image;
class RectTransform;
class Text;
struct Sprite;
}  // namespace eng
class CustomButton;
class GetItemDirection;
class ParticleCollisionTest;
class RewardedVideoOffer;

class UIGameManager : public eng::Behaviour, public eng::SceneSingleton<UIGameManager> {
 public:
  static constexpr std::string_view kHighScoreKey = "HighScore";
  static constexpr float kHitLockTime = 0.15f;     // game seconds the hero's controls stay locked after a hit
  static constexpr float kOfferOpenDelay = 0.7f;   // real seconds from the last heart to the continue offer
  static constexpr float kOfferFadeTime = 0.4f;    // the offer fades in over this
  static constexpr float kOfferTime = 4;           // the countdown after it has faded in
  static constexpr float kNoThanksAfter = 1.5f;    // the decline button shows this far into the countdown
  static constexpr float kOfferCloseDelay = 0.1f;  // from the end of the countdown to the end screen
  static constexpr float kContinueHoldTime = 1;    // real seconds the run stays frozen after a continue
  static constexpr float kClearShowTime = 23;      // game seconds of the clear show before the end screen
  static constexpr float kCreditsTime = 20;        // the credits roll over this
  enum EReward { kNoReward = 0, kCoinBonus = 1, kContinue = 2 };  // what a running video pays (indexads)

  // --- run flow (hearts, the hit lock and the touch block: RunState) ---
  bool isWatchedOnemore = false;  // the continue offer has been made in this run
  int indexads = kNoReward;       // which reward a running rewarded video pays
  int getCoinTotal = 0;           // coins collected in this run
  int getCoinRatio = 1;           // the coin bonus multiplier drawn at game over: 2, 3 or 4
  int getCoinAdsValue = 0;        // extra coins the bonus pays
  bool soundFirst = true;         // the first SoundOn() since creation plays no click
  bool invincible = false;        // whole-run tests: hits cost no heart
  // The play scene's screen runs the flow (music and sound at creation, the start sequence that
  // drops the hero in and starts the run). Off, the screen only keeps hearts and forwards: the bare
  // screen that tests of the play parts stand beside.
  bool runFlow = false;
  // The built-in outside links of the build (empty: the buttons do nothing).
  std::string builtInPageURL, builtInVideoURL;
  // What restart and return do once the loading cover is up (the scene loads by default; tests
  // and a build without the lobby may set them).
  std::function<void()> loadPlayScene, loadMainUI;

  static RunState& Run() { return RunState::Current(); }
  bool isTouchBlock() const { return Run().isTouchBlock; }
  bool IsOfferRunning() const;
  bool IsPausePopupShown() const;

  void TouchBlockOn();
  void TouchBlockOff();
  void HitCharacter();
  bool ShowOneMore();
  void SetHpFour();
  void SetHeart();
  void StageMessage();
  void BossMessage();
  void Jump();
  void JumpReady();
  void GameClear();
  void GameOverUI();

  // --- controls (bound to the on-screen buttons) ---
  void Attack();
  void ShieldOn();
  void ShieldOff();
  void SkillOn();
  void SlideJumpSkill();
  void MoveLeft();
  void MoveRight();
  void GamePause();
  void GameRestart();
  void GoMainUI();
  void ShowADSGetCoin();
  void OneMoreYes();
  void OneMoreNoThanks();
  void GameClearSkip();
  void SoundOn();
  void SoundOff();
  void MusicOn();
  void MusicOff();
  void SocialLeaderBoard();
  void SocialAchievement();
  void Credit();
  void CreditOff();
  void OpenURLFacebook();
  void OpenURLYouTube();
  // The device's back key (Escape): closes the top popup, else pauses a run in play.
  void BackKey();

  // --- heads-up display (UIGameManagerHud.cpp) ---
  void SetScore(int score);
  void SetWaveNum(int num);
  void SetGameProgress(float ratio);
  void KillIconRefresh();
  void FloorSetActive(bool active);
  void FloorHp(const BigInteger& hp, const BigInteger& maxHp);
  void DamageUI(eng::Vec3 worldPos, const BigInteger& damage);
  void BonusDamageUI(eng::Vec3 worldPos, const BigInteger& damage);
  void CriticalDamageUI(eng::Vec3 worldPos, const BigInteger& damage);
  void SetCombo(int combo);
  void HitBloodScreen();
  void FlashScreen(float duration, float delay);
  void BlackScreenOn();
  void BlackScreenOff();
  void GetCoin(int coin);
  void GetDiamond(int coin);
  void HeartGenerate(eng::Vec3 worldPos);
  void SetSkillFillAmount(float ratio);
  void ShieldCoolTimeOn();
  void SideMoveOn();
  void SideMoveOff();

  // --- flow scene references ---
  eng::Ref<eng::GameObject> touchblockObj, mainObj, scoreObj, pausePopupObj;
  std::vector<eng::Ref<eng::Image>> hearts, blanks;  // slot order
  eng::Ref<eng::RectTransform> stageNameTrans, gameStartTextTrans;
  eng::Ref<eng::CanvasGroup> stageNameCanvasGroup;
  eng::Ref<eng::Text> waveTextText, stageNameText;
  eng::Ref<eng::RectTransform> bossMessageTrans, bossMessageShadowTrans;
  eng::Ref<eng::Image> blackScreenImage;
  eng::Ref<eng::Text> endScoreText, getCoinTotalText, getCoinADSRatioText, getCoinADSRatioText2, getCoinADSValueText;
  eng::Ref<eng::Text> highScoreText;  // the best score on the end screen
  eng::Ref<eng::GameObject> getAdsCoinBtnObj, getAdsCoinBtnObjNoAds, gotAdsCoinBtnObj;
  eng::Ref<eng::GameObject> getCoinDouble, getCoinNotDouble;
  eng::Ref<eng::Text> gameoverText;
  eng::Ref<eng::Image> otlImage;
  const eng::Sprite* clearCharSprite = nullptr;
  eng::Ref<eng::CanvasGroup> mainCanvasGroup, gameclearCanvasGroup;
  eng::Ref<ParticleCollisionTest> fireworksParticleObj;
  eng::Ref<eng::RectTransform> creditTrans;
  eng::Ref<eng::GameObject> CreditObj, skipBtn;
  eng::Ref<eng::GameObject> onemorePopup;
  eng::Ref<eng::CanvasGroup> onemorePopupCanvasGroup, noThanksGroup;
  eng::Ref<eng::Image> onemoreTimeLimitImage;
  eng::Ref<eng::GameObject> soundOn, soundOff, musicOn, musicOff;
  eng::Ref<CustomButton> attackSlideCustomButton, jumpCustomButton, shieldCustomButton;
  const eng::Sprite *criticalSkillSliderSprite = nullptr, *criticalSkillSprite = nullptr;
  const eng::Sprite *giganTicSkillSliderSprite = nullptr, *giganTicSkillSprite = nullptr;
  const eng::Sprite *onePunchSkillSliderSprite = nullptr, *onePunchSkillSprite = nullptr;
  const eng::Sprite *magicSpellSkillSliderSprite = nullptr, *magicSpellSkillSprite = nullptr;
  eng::Ref<GetItemDirection> getItemDirectionManager;
  eng::Ref<eng::Canvas> myCanvas;
  eng::Ref<RewardedVideoOffer> videoOffer;  // this screen's rewarded-video call site

  // --- heads-up scene references ---
  eng::Ref<eng::Text> scoreText, waveNumText;
  eng::Ref<eng::Image> gameProgressTopImage;
  eng::Ref<eng::RectTransform> waveArrowRectTransform;
  eng::Curve myCurve{{0, 0, eng::EInterp::Smooth}, {1, 1}};  // the wave bar's motion; must end at 1
  eng::Ref<eng::GameObject> floorHpObj;
  eng::Ref<eng::Text> floorHpText;
  eng::Ref<eng::Image> floorHpTopImage;
  eng::Ref<eng::RectTransform> floorHpBarTrans;
  eng::Template damageTextSrc, damageBonusTextSrc, damageCriticalTextSrc;
  eng::Ref<eng::RectTransform> damagePosTrans;
  eng::Ref<eng::CanvasGroup> comboCanvas;
  eng::Ref<eng::RectTransform> comboTrans;
  eng::Ref<eng::Text> comboTextPro;
  eng::Ref<eng::Image> bloodScreenImage, whiteScreenImage;
  eng::Template getCoinMsgObjSrc;
  eng::Ref<eng::RectTransform> coinUITrans, diamondUITrans;
  eng::Template heartSrc;
  eng::Ref<eng::RectTransform> heartPivotTrans, heartTargetTrans;
  eng::Ref<eng::Image> shieldCooltimeImage;
  eng::Ref<eng::RectTransform> leftMoveBtnTrans, rightMoveBtnTrans;
  eng::Ref<eng::Text> coinCountText, diamondCountText;  // the balances as they count (PlayerInfo's shown ones)

  // --- heads-up state ---
  BigInteger prevHp{-1};  // the floor hit points last drawn; −1 forces the next draw
  int prevCombo = 0;
  bool isSideOn = false;
  eng::SequenceHandle progress{};  // the running wave-bar animation

  // What the screen shows now (read by tests and the bot; also where it has no label).
  int shownScore = 0;
  int shownCombo = 0;  // the last combo the screen was told (0 after a reset)
  int shownWave = 0;
  float shownProgress = 0;  // the wave ratio last told (the bar animates towards it)
  bool floorBarActive = false;
  BigInteger floorBarHp, floorBarMaxHp;  // the floor bar's last values
  int comboPops = 0;                     // how many times the combo banner has popped
  int floorBarPops = 0;                  // how many times the floor bar has been redrawn

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ConnectPlayEvents();
  eng::Sequence GameStartCoroutine();
  eng::Sequence ShowOnemorePopup();
  eng::Sequence OneMoreYesCoroutine();
  eng::Sequence GameOverUICoroutine();
  eng::Sequence GameClearCoroutine();
  eng::Sequence ProgressSequence(float ratio);
  eng::Sequence ShieldCoolTimeDisplay();
  void GenerateDamageUI(const eng::Template& src, eng::Vec3 worldPos, const BigInteger& damage);
  void ShowADSuccess();
  void OnVideoReward(int reward);
  void OnVideoClosedEarly();
  void DressAttackButton();
  void FollowJumpButton();
  void StartStageTrack();
  void LoadWithCover(const std::function<void()>& load);
  eng::Vec2 CanvasSize() const;
  static void SpasticRemove() { Run().hitSpastic = false; }
  std::string hitSource_;                   // what the coming heart loss is by (heroHitBy), for the dump
  bool jumpSlideShown_ = false;             // the jump button's slide mode as last shown
  int coinShown_ = -1, diamondShown_ = -1;  // the balances last drawn
};
