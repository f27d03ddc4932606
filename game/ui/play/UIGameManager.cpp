// The run-flow half of the play screen: creation, the start sequence, banners, hearts and hits, the
// continue offer, game over with the end screen, game clear, pause, scene changes, switches, links
// and keys. The heads-up half is UIGameManagerHud.cpp.
#include "game/ui/play/UIGameManager.h"

#include <algorithm>

#include "engine/app/StateDump.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/OS.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/seq/Wait.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/AudioManager.h"
#include "game/audio/BGMManager.h"
#include "game/audio/SoundOptions.h"
#include "game/buildings/Building.h"
#include "game/buildings/BuildingManager.h"
#include "game/buildings/Floor.h"
#include "game/buildings/StageInfo.h"
#include "game/fx/ParticleCollisionTest.h"
#include "game/i18n/Translate.h"
#include "game/play/CameraFollow.h"
#include "game/play/Character.h"
#include "game/play/GameManager.h"
#include "game/play/PlayEvents.h"
#include "game/play/PlayerController.h"
#include "game/play/WeaponBase.h"
#include "game/save/PlayerInfo.h"
#include "game/services/ADManager.h"
#include "game/services/GPGSDemoScript.h"
#include "game/services/RewardedVideoOffer.h"
#include "game/ui/lobby/FrontUI.h"
#include "game/ui/play/CustomButton.h"
#include "game/ui/play/GetItemDirection.h"
#include "game/ui/play/ShowPart.h"

namespace {
// Must match the build's scene order, as GameRestart() loads by this number.
constexpr int kPlaySceneIndex = 2;             // the play scene's build index
constexpr const char* kLobbyScene = "MainUI";  // the lobby, loaded by name
constexpr float kLoadDelay = 0.5f;             // real seconds between the cover being up and the load
constexpr float kBannerDropY = -750;           // the stage banner slides down to here ...
constexpr float kBannerStartY = 300;           // ... from here
// Used with both signs: the shadow starts at -1300 and the message at 1300, and each leaves on the
// side opposite its start.
constexpr float kBossSide = 1300;              // the boss banner comes in from this far to a side
constexpr float kBossBannerY = -550;
constexpr float kCreditsFrom = -1000, kCreditsTo = 1550;

// The stage banner's name of stage L / 10 ("GREEN FOREST" ... "HELL"), empty past the last stage.
std::string StageName(int stage) {
  // Six stages are named, 0 to 5. Level 23 gives 23 / 10 = 2, so "play_stage2"; level 60 gives 6
  // and an empty name.
  return stage >= 0 && stage < 6 ? Translate("play_stage" + std::to_string(stage)) : "";
}

using play_screen::SetActive;

// Falls back to level 1 when there is no building manager.
int BuildingLevel() { return BuildingManager::Instance() ? BuildingManager::Instance()->BUILDINGLEVEL() : 1; }

void Click() { AudioManager::PlayButtonClick(); }
}  // namespace

// --- creation ---

void UIGameManager::Awake() {
  // Prepares the screen in two parts. Everything down to the runFlow test is done for each
  // instance; the saved sound and music settings, the stage track and the tutorial's touch block
  // apply only to a screen that drives a run.
  RegisterInstance();
  ConnectPlayEvents();
  // A video offer that was already assigned is kept; its two callbacks are set either way.
  if (!videoOffer) videoOffer = gameObject()->AddComponent<RewardedVideoOffer>();
  videoOffer->onReward = [this](int reward) { OnVideoReward(reward); };
  videoOffer->onClosedEarly = [this] { OnVideoClosedEarly(); };
  SetActive(shieldCooltimeImage.get(), false);
  SetActive(whiteScreenImage.get(), false);
  SetActive(bloodScreenImage.get(), false);
  // The time scale is global, and a pause or the continue offer sets play to a stop, so a new
  // screen begins by setting it running.
  eng::Time::SetTimeScale(1);

  SetSkillFillAmount(0);
  for (auto& h : hearts) SetActive(h.get(), true);
  for (auto& b : blanks) SetActive(b.get(), false);
  SetActive(blackScreenImage.get(), false);
  SetActive(mainObj, true);
  SetActive(scoreObj, false);
  if (!runFlow) return;

  PlayerInfo* info = PlayerInfo::GetOrCreate();
  if (info->myData.isSoundOn)
    SoundOn();
  else
    SoundOff();
  if (info->myData.isMusicOn) {
    // The empty callback leaves the track to the direct StartStageTrack() call below, unlike
    // MusicOn(), which passes that call as the callback.
    SoundOptions::MusicOn([] {});
    SetActive(musicOn, false);
    SetActive(musicOff, true);
    StartStageTrack();
  } else {
    MusicOff();
  }
  // Stage -1 is the tutorial run: GameStartCoroutine() leaves the block up for it, and the first
  // lesson lifts it.
  if (info->selectStageNum == -1) TouchBlockOn();
}

void UIGameManager::StartStageTrack() {
  // Stage 5 is the last named one; it has its own track at twice the volume of the others (0.2
  // against 0.1).
  const bool hell = PlayerInfo::GetOrCreate()->selectStageNum == 5;
  BGMManager* music = BGMManager::GetOrCreate();
  music->CrossFadeBGM(hell ? "Hollywood_Traffic_Jam" : "horror_01_loop", 1);
  music->masterVolume = hell ? 0.2f : 0.1f;
}

void UIGameManager::Start() {
  if (!runFlow) return;
  FloorSetActive(false);
  SetScore(0);
  SetWaveNum(BuildingLevel());  // the spawner woke before the screen connected
  // The sequence waits a frame before its first step, so the block and the hearts set below are in
  // place before the run begins.
  StartSequence("GameStartCoroutine", GameStartCoroutine());
  TouchBlockOn();
  // The hearts are drawn from this value, so it is set before SetHeart().
  Run().characterHp = 3;
  SetHeart();
}

// The video offer is switched on and off together with this screen.
void UIGameManager::OnEnable() {
  if (videoOffer) videoOffer->SetEnabled(true);
}
void UIGameManager::OnDisable() {
  if (videoOffer) videoOffer->SetEnabled(false);
}

// Links the run's events to the screen's methods, so the play code can drive the display by
// raising events. Called from Awake(), after the instance is registered.
void UIGameManager::ConnectPlayEvents() {
  PlayEvents& ev = PlayEvents::Current();
  ev.damageDealt.Connect(this, [this](const BigInteger& d, eng::Vec3 at) { DamageUI(at, d); });
  ev.criticalDamageDealt.Connect(this, [this](const BigInteger& d, eng::Vec3 at) { CriticalDamageUI(at, d); });
  ev.bonusDamageDealt.Connect(this, [this](const BigInteger& d, eng::Vec3 at) { BonusDamageUI(at, d); });
  ev.coinsDropped.Connect(this, [this](int coins) { GetCoin(coins); });
  ev.diamondsDropped.Connect(this, [this](int diamonds) { GetDiamond(diamonds); });
  ev.floorBarActive.Connect(this, [this](bool active) { FloorSetActive(active); });
  ev.floorHp.Connect(this, [this](const BigInteger& hp, const BigInteger& maxHp) { FloorHp(hp, maxHp); });
  // Only stored here. HitCharacter() reports the source and then clears it, so this event has to
  // come before the heroHit it belongs to.
  ev.heroHitBy.Connect(this, [this](std::string_view source) { hitSource_ = source; });
  ev.heroHit.Connect(this, [this] { HitCharacter(); });
  ev.heroHitFlash.Connect(this, [this] { HitBloodScreen(); });
  ev.stageBanner.Connect(this, [this] { StageMessage(); });
  ev.bossBanner.Connect(this, [this] { BossMessage(); });
  ev.gameClear.Connect(this, [this] { GameClear(); });
  ev.scoreShown.Connect(this, [this](int score) { SetScore(score); });
  ev.comboChanged.Connect(this, [this](int combo) { SetCombo(combo); });
  ev.waveChanged.Connect(this, [this](int wave) { SetWaveNum(wave); });
  ev.progressChanged.Connect(this, [this](float ratio) { SetGameProgress(ratio); });
  ev.waveIconsChanged.Connect(this, [this] { KillIconRefresh(); });
  ev.skillGaugeChanged.Connect(this, [this](float ratio) { SetSkillFillAmount(ratio); });
  ev.shieldCoolDownStarted.Connect(this, [this] { ShieldCoolTimeOn(); });
  ev.whiteFlash.Connect(this, [this](float duration, float delay) { FlashScreen(duration, delay); });
  // Lets play code raise or lower the same block that the start, the offer and the end screen use.
  ev.touchBlockChanged.Connect(this, [this](bool on) { on ? TouchBlockOn() : TouchBlockOff(); });
  ev.petBonusHeart.Connect(this, [this] { SetHpFour(); });
}

// --- the start ---

void UIGameManager::DressAttackButton() {
  // Picks the slide bar and skill sprites that match the skill of the hero's weapon. With no
  // button, hero or weapon, or with a skill not listed, the button keeps the sprites it has.
  CustomButton* attack = attackSlideCustomButton.get();
  PlayerController* hero = PlayerController::Instance();
  if (!attack || !hero || !hero->myWeapon) return;
  const eng::Sprite* slider = nullptr;
  const eng::Sprite* skill = nullptr;
  switch (hero->myWeapon->weaponData.baseData.weaponSkill) {
    case ESkill::CRITICAL_BUFF:
      slider = criticalSkillSliderSprite, skill = criticalSkillSprite;
      break;
    case ESkill::GIGANTIC:
      slider = giganTicSkillSliderSprite, skill = giganTicSkillSprite;
      break;
    case ESkill::ONEPUNCHMAN:
      slider = onePunchSkillSliderSprite, skill = onePunchSkillSprite;
      break;
    case ESkill::SPELL_FLAME:
      slider = magicSpellSkillSliderSprite, skill = magicSpellSkillSprite;
      break;
    default:
      return;
  }
  // Each sprite is applied by itself, so a missing one leaves that part of the button unchanged.
  if (slider) attack->SetSlideBarSprite(slider);
  if (skill) attack->SetSlideSprite(skill);
}

// Runs the opening in order: the button is dressed, the camera is held, the loading cover goes,
// the hero drops in under the stage banner, and only then does the game start. The timed waits add
// up to 1.6 seconds (0.3 + 1.3), and the camera stays held through them.
eng::Sequence UIGameManager::GameStartCoroutine() {
  co_await eng::wait::Frame();
  DressAttackButton();
  co_await eng::wait::FixedStep();
  if (auto* cam = CameraFollow::Instance()) cam->isPause = true;
  co_await eng::wait::Seconds(0.3);
  if (FrontUI* front = FrontUI::Instance()) front->LoadingOff();  // the cover the lobby raised for the load
  if (auto* hero = PlayerController::Instance()) hero->DropIn();
  StageMessage();
  co_await eng::wait::Seconds(1.3);
  PlayerInfo* info = PlayerInfo::GetOrCreate();
  // A normal run gets its controls here, just before GameStart(). In the tutorial run the block
  // stays up until a lesson is learnt.
  if (info->selectStageNum != -1) TouchBlockOff();
  if (auto* cam = CameraFollow::Instance()) cam->isPause = false;
  if (auto* gm = GameManager::Instance()) gm->GameStart();
  info->myData.gamePlayCount += 1;  // written by the next save
}

// The flag and the blocking object change together here and in TouchBlockOff(). Setting one
// without the other would let the controls that read the flag disagree with what the screen shows.
// Calls are not counted, so a single TouchBlockOff() undoes several TouchBlockOn() calls.
void UIGameManager::TouchBlockOn() {
  Run().isTouchBlock = true;
  SetActive(touchblockObj, true);
}

void UIGameManager::TouchBlockOff() {
  Run().isTouchBlock = false;
  SetActive(touchblockObj, false);
}

// --- banners ---

void UIGameManager::StageMessage() {
  // Announces the stage of the current level with its first wave: level 23 shows wave 23 - 3 + 1 =
  // 21 and the name of stage 2. Level 20 also shows wave 21, as 20 % 10 is 0.
  const int level = BuildingLevel();
  SetActive(stageNameTrans.get(), true);
  // The fade of the last banner left the group clear and hidden: a new banner starts from opaque.
  if (stageNameCanvasGroup) {
    // An old fade still running would go on lowering the alpha set next, so it is stopped first.
    eng::Tweens::Kill(stageNameCanvasGroup.get());
    stageNameCanvasGroup->SetAlpha(1);
    stageNameCanvasGroup->gameObject()->SetActive(true);
  }
  SetTranslatedText(waveTextText.get(), TranslateFormat("play_wave", std::to_string(level - level % 10 + 1)));
  SetTranslatedText(stageNameText.get(), StageName(level / 10));
  for (eng::RectTransform* rt : {stageNameTrans.get(), gameStartTextTrans.get()})
    if (rt) rt->SetAnchoredPosition({0, kBannerStartY});
  if (!stageNameTrans) return;
  // Stops an earlier slide, so that two tweens do not move the same banner.
  eng::UiTweens::Kill(stageNameTrans.get());
  eng::Ref<eng::CanvasGroup> group = stageNameCanvasGroup;
  // The slide takes 0.9 seconds and the fade that follows 0.7, so the banner is gone after 1.6
  // seconds. The Ref is tested in both callbacks because the group may be destroyed before they
  // run.
  eng::UiTweens::AnchorMoveY(stageNameTrans.get(), kBannerDropY, 0.9f).SetEase(eng::EEase::OutQuad).OnComplete([group] {
    if (!group) return;
    eng::UiTweens::Fade(group.get(), 0, 0.7f).OnComplete([group] {
      if (group) group->gameObject()->SetActive(false);
    });
  });
}

void UIGameManager::BossMessage() {
  // The shadow and the message play the same motion mirrored: in to the centre, a short squash and
  // stretch, a hold, then out across the other side. One pass takes 0.25 + 3 x 0.1 + 0.9 + 0.25 =
  // 1.7 seconds.
  const std::pair<eng::RectTransform*, float> sides[] = {{bossMessageShadowTrans.get(), -kBossSide},
                                                         {bossMessageTrans.get(), kBossSide}};
  for (const auto& [rt, from] : sides) {
    if (!rt) continue;
    rt->gameObject()->SetActive(true);
    eng::UiTweens::Kill(rt);
    rt->SetAnchoredPosition({from, kBossBannerY});
    // Starts from the normal scale, since a banner cut off in the middle of its squash would keep
    // the distorted one.
    rt->transform()->SetLocalScale({1, 1, 1});
    eng::Transform* t = rt->transform();
    eng::Ref<eng::RectTransform> ref = rt;
    eng::TweenSequence& s = eng::Tweens::Sequence();
    s.Append(eng::UiTweens::AnchorMoveX(rt, 0, 0.25f));
    s.Append(eng::Tweens::Scale(t, eng::Vec3{0.95f, 1.08f, 1}, 0.1f));
    s.Append(eng::Tweens::Scale(t, eng::Vec3{1.03f, 0.95f, 1}, 0.1f));
    s.Append(eng::Tweens::Scale(t, eng::Vec3{1, 1, 1}, 0.1f));
    s.AppendInterval(0.9f);
    s.Append(eng::UiTweens::AnchorMoveX(rt, -from, 0.25f));
    s.SetTarget(t);
    // Hides the piece once it is off the screen; the Ref covers a banner destroyed in the
    // meantime.
    s.OnComplete([ref] {
      if (ref) ref->gameObject()->SetActive(false);
    });
  }
}

// --- hearts and hits ---

void UIGameManager::SetHeart() {
  // Redraws the whole row from characterHp. With four hearts, four outlines and 2 hp, hearts 0 and
  // 1 and outline 2 show, while outline 3 stays as it is. Call it after each change of
  // characterHp, as nothing else here updates the row.
  const int characterHp = Run().characterHp;
  for (std::size_t i = 0; i < hearts.size(); ++i) SetActive(hearts[i].get(), static_cast<int>(i) < characterHp);
  // The last outline belongs to the pet's bonus slot: it is never shown.
  for (std::size_t i = 0; i + 1 < blanks.size(); ++i)
    SetActive(blanks[i].get(), i < hearts.size() && !(static_cast<int>(i) < characterHp));
}

// Adds one heart to the current count rather than setting four: 3 becomes 4, but 2 becomes 3.
// Nothing happens unless the hero's pet grants the heart, and each call adds another.
void UIGameManager::SetHpFour() {
  auto* hero = PlayerController::Instance();
  if (!hero || !hero->petBonusHeart) return;
  Run().characterHp += 1;
  SetHeart();
}

void UIGameManager::HitCharacter() {
  RunState& state = Run();
  // An invincible hero still gets the sound, the reaction and the hit lock, but loses no heart.
  if (!invincible) state.characterHp -= 1;
  if (auto* sfx = AudioManager::Instance()) sfx->PlaySFX("player_hit");
  eng::StateDump::Event("heartLost",
                        {{"hearts", state.characterHp}, {"invincible", invincible}, {"source", hitSource_}});
  hitSource_.clear();
  if (auto* hero = PlayerController::Instance(); hero && hero->character) hero->character->HitReaction();
  SetHeart();
  // Only exactly 0 ends the run. A further hit that takes the count to -1 asks for neither the
  // offer nor the end screen again.
  if (state.characterHp == 0) {
    const bool bossWave = BuildingLevel() % 10 == 0;
    // ShowOneMore() has side effects, so it is asked only on a boss wave (level 10, 20 and so on).
    // When it returns false because the offer was used, the run ends at once.
    if (!(bossWave && ShowOneMore())) GameOverUI();
  }
  state.hitSpastic = true;
  // The pending removal is cancelled first, so the lock lasts the full kHitLockTime from the
  // latest hit.
  CancelInvoke("SpasticRemove");
  Invoke(
      "SpasticRemove", [] { SpasticRemove(); }, kHitLockTime);
}

// Starts the continue offer once in the life of this screen and returns whether it did. On true
// the caller must not end the run, since the offer then decides how it goes on.
bool UIGameManager::ShowOneMore() {
  if (isWatchedOnemore) return false;
  StartSequence("ShowOnemorePopup", ShowOnemorePopup());
  isWatchedOnemore = true;
  return true;
}

// The sequence's name is the offer's only state: starting, stopping and this test must use the
// same string.
bool UIGameManager::IsOfferRunning() const { return IsSequenceRunning("ShowOnemorePopup"); }

// --- the continue offer ---

eng::Sequence UIGameManager::ShowOnemorePopup() {
  // Freezes play, fades the popup in and counts down; if the time runs out, the popup closes and
  // the run ends. OneMoreYes() and OneMoreNoThanks() leave it early by stopping this sequence, so
  // they have to do the remaining steps themselves. The time scale is 0 throughout, hence the
  // real-time waits and the SetUpdate(true) on the fades.
  TouchBlockOn();
  eng::Time::SetTimeScale(0);
  co_await eng::wait::Realtime(kOfferOpenDelay);
  SetActive(onemorePopup, true);
  if (onemorePopupCanvasGroup) {
    onemorePopupCanvasGroup->SetAlpha(0);
    eng::UiTweens::Fade(onemorePopupCanvasGroup.get(), 1, kOfferFadeTime).SetUpdate(true);
  }
  SetActive(noThanksGroup.get(), false);
  if (onemoreTimeLimitImage) onemoreTimeLimitImage->SetFillAmount(1);
  co_await eng::wait::Realtime(kOfferFadeTime);
  // The countdown is measured from here on real time, frame by frame.
  float t = 0;
  // Makes the decline button's fade start once and not on every later frame.
  bool declineShown = false;
  for (;;) {
    co_await eng::wait::Frame();
    t += eng::Time::UnscaledDeltaTime();
    // The image empties as time passes: at half of kOfferTime it is filled 0.5. The clamp keeps it
    // at 0 when the last frame overshoots.
    if (onemoreTimeLimitImage) onemoreTimeLimitImage->SetFillAmount(1 - std::clamp(t / kOfferTime, 0.f, 1.f));
    if (!declineShown && t >= kNoThanksAfter) {
      declineShown = true;
      SetActive(noThanksGroup.get(), true);
      if (noThanksGroup) {
        noThanksGroup->SetAlpha(0);
        eng::UiTweens::Fade(noThanksGroup.get(), 1, kOfferFadeTime).SetUpdate(true);
      }
    }
    if (t >= kOfferTime) break;
  }
  co_await eng::wait::Realtime(kOfferCloseDelay);
  SetActive(onemorePopup, false);
  // Also sets the time scale back to 1, which this sequence left at 0.
  GameOverUI();
}

void UIGameManager::OneMoreYes() {
  // With no video ready the countdown keeps running, so the offer still ends in the end screen.
  if (!IsOfferRunning() || !ADManager::GetOrCreate()->provider().IsRewardedVideoReady()) return;
  Click();
  // Stops the countdown before the video opens; otherwise it could run out behind the video and
  // end the run.
  StopSequence("ShowOnemorePopup");
  // Set before the request, because OnVideoClosedEarly() reads it to tell a continue from a coin
  // bonus.
  indexads = kContinue;
  videoOffer->Request(kContinue);
}

void UIGameManager::OneMoreNoThanks() {
  Click();
  // With the sequence stopped, the countdown cannot call GameOverUI() later. The call below
  // unfreezes play.
  StopSequence("ShowOnemorePopup");
  SetActive(onemorePopup, false);
  GameOverUI();
}

void UIGameManager::OnVideoReward(int reward) {
  // The reward that comes back decides what is paid, whatever indexads held before.
  indexads = reward;
  if (indexads == kContinue) {
    SetActive(onemorePopup, false);
    StartSequence("OneMoreYesCoroutine", OneMoreYesCoroutine());
  } else if (indexads == kCoinBonus) {
    // Reset before paying, so the bonus is no longer marked as pending.
    indexads = kNoReward;
    ShowADSuccess();
  }
}

void UIGameManager::OnVideoClosedEarly() {
  // A continue whose video was closed before its end pays nothing; the run ends as if declined, so
  // the player is never left under a frozen, empty offer.
  if (indexads == kContinue) {
    indexads = kNoReward;
    SetActive(onemorePopup, false);
    GameOverUI();
  }
}

eng::Sequence UIGameManager::OneMoreYesCoroutine() {
  // Brings the hero back with one heart and replaces the front building with a new boss that takes
  // over the old one's hp. Play stays frozen until the swap is done and the hold time is over, and
  // the touch block raised by the offer is lifted last.
  eng::Time::SetTimeScale(0);
  Run().characterHp = 1;
  SetHeart();
  BuildingManager* bm = BuildingManager::Instance();
  if (bm && !bm->spawnBuildingList.empty() && bm->spawnBuildingList.front()) {
    Building* boss = bm->spawnBuildingList.front().get();
    // Read before the boss is destroyed. Both stay 0 if it has no floor left.
    BigInteger hp = 0, maxHp = 0;
    if (!boss->floorList.empty() && boss->floorList.front()) {
      hp = boss->floorList.front()->nowHp();
      maxHp = boss->floorList.front()->maxHp;
    }
    // Off the list directly, so that no spawning sequence starts.
    bm->spawnBuildingList.erase(bm->spawnBuildingList.begin());
    eng::Destroy(boss->gameObject());
    if (StageInfo* theme = bm->selectStageInfo()) theme->SpawnBoss();
    // The list is looked at afresh, since SpawnBoss() may have changed it and the old pointer is
    // no longer valid.
    if (!bm->spawnBuildingList.empty() && bm->spawnBuildingList.front()) {
      Building* again = bm->spawnBuildingList.front().get();
      // A maxHp of 0 means that no old value was read; the new boss then keeps its own hp.
      if (!again->floorList.empty() && again->floorList.front() && maxHp > 0)
        again->floorList.front()->SetHp(hp, maxHp);
    }
  }
  // Play is still stopped, so this hold has to be on real time.
  co_await eng::wait::Realtime(kContinueHoldTime);
  eng::Time::SetTimeScale(1);
  TouchBlockOff();
}

// --- game over ---

void UIGameManager::GameOverUI() {
  GameManager* gm = GameManager::Instance();
  // The offer, a hit, the clear show and its skip can all lead here. The flag set below lets only
  // the first call through, so the score is posted and the bonus drawn once a run.
  if (!gm || gm->isGameOver) return;
  // Needed after the offer, which leaves the scale at 0: the end sequence waits in game seconds
  // and would not get past its first wait.
  eng::Time::SetTimeScale(1);
  // The reported score is what the player earned: the count-up is finished before anything reads it.
  gm->FinishScoreCount();
  const int score = gm->SCORE();
  gm->isGameOver = true;
  PlayerInfo* info = PlayerInfo::GetOrCreate();
  info->SaveData();
  if (GPGSDemoScript* services = GPGSDemoScript::Instance()) services->postScore(score);
  const std::string key(kHighScoreKey);
  // With no stored best the comparison uses 1, so a first score of 0 or 1 is not stored. An equal
  // score is not written again either.
  if (eng::PlayerPrefs::GetInt(key, 1) < score) {
    eng::PlayerPrefs::SetInt(key, score);
    eng::PlayerPrefs::Save();
  }
  TouchBlockOn();
  // Prefers the text already on the screen, so both places show the same number in the same
  // format.
  if (endScoreText) endScoreText->SetText(scoreText ? scoreText->text() : BigInteger(score).ToStringN0());
  if (getCoinTotalText) getCoinTotalText->SetText("+" + BigInteger(getCoinTotal).ToStringN0());
  if (highScoreText)
    SetTranslatedText(highScoreText.get(),
                      Translate("ui_bestScore") + "  " + BigInteger(eng::PlayerPrefs::GetInt(key, 1)).ToStringN0());
  // Turns input off for the change to the end screen; GameOverUICoroutine() turns it on again.
  if (auto* es = eng::EventSystem::current()) es->SetEnabled(false);
  const float r = eng::Random::Range(0.f, 100.f);
  // One draw from 0 to 100 picks the factor: up to 65 gives x2, up to 90 gives x3 and the rest x4,
  // so about 65, 25 and 10 percent.
  getCoinRatio = r <= 65 ? 2 : r <= 90 ? 3 : 4;
  // Only the part above the total is the bonus: 120 coins at x3 give 120 * 3 - 120 = 240.
  getCoinAdsValue = getCoinTotal * getCoinRatio - getCoinTotal;
  for (eng::Text* t : {getCoinADSRatioText.get(), getCoinADSRatioText2.get()})
    if (t) t->SetText("x" + std::to_string(getCoinRatio));
  if (getCoinADSValueText) getCoinADSValueText->SetText("+" + BigInteger(getCoinAdsValue).ToStringN0());
  StartSequence("GameOverUICoroutine", GameOverUICoroutine());
  const bool noAds = info->myData.isRemoveADS;
  // Exactly one of the two bonus buttons shows, depending on whether ads were removed. The end
  // screen itself is still hidden at this point, as the sequence waits first.
  SetActive(getAdsCoinBtnObjNoAds, noAds);
  SetActive(getAdsCoinBtnObj, !noAds);
  SetActive(gotAdsCoinBtnObj, false);
  SetActive(getCoinDouble, info->myData.isDoubleCoin);
  SetActive(getCoinNotDouble, !info->myData.isDoubleCoin);
  eng::StateDump::Event("gameOver", {{"score", score}});
}

// Swaps the play screen for the end screen while the black screen is up. The black screen starts
// at 0.4 seconds, the swap comes at 1.1, and input returns at 1.7.
eng::Sequence UIGameManager::GameOverUICoroutine() {
  co_await eng::wait::Seconds(0.4);
  BlackScreenOn();
  co_await eng::wait::Seconds(0.7);
  SetActive(mainObj, false);
  SetActive(scoreObj, true);
  BlackScreenOff();
  co_await eng::wait::Seconds(0.6);
  if (auto* es = eng::EventSystem::current()) es->SetEnabled(true);
  TouchBlockOff();
  SetActive(mainObj, false);
  SetActive(scoreObj, true);
  AdProvider& ads = ADManager::GetOrCreate()->provider();
  // Comes last, when the end screen is in place and usable. With ads removed or none ready,
  // nothing more happens.
  if (!ADManager::GetOrCreate()->IsNoAds() && ads.IsInterstitialReady()) ads.ShowInterstitial();
}

void UIGameManager::ShowADSGetCoin() {
  Click();
  // The "got" button doubles as the record that the bonus was paid: ShowADSuccess() shows it and
  // GameOverUI() hides it.
  if (gotAdsCoinBtnObj && gotAdsCoinBtnObj->activeSelf()) return;  // the bonus was taken
  // The request is made in either case; only the mark depends on its result and on ads being on.
  // Payment does not need the mark, as OnVideoReward() sets indexads itself.
  if (videoOffer->Request(kCoinBonus, true) && !ADManager::GetOrCreate()->IsNoAds()) indexads = kCoinBonus;
}

void UIGameManager::ShowADSuccess() {
  // Both variants are hidden, so it does not matter which one was pressed.
  SetActive(getAdsCoinBtnObj, false);
  SetActive(getAdsCoinBtnObjNoAds, false);
  SetActive(gotAdsCoinBtnObj, true);
  PlayerInfo::GetOrCreate()->AddCoin(getCoinAdsValue, true, 1.6f, 0.6f);
  if (getItemDirectionManager) getItemDirectionManager->GetCoin();
}

// --- game clear ---

void UIGameManager::GameClear() {
  // This flag belongs to the run and keeps GamePause() from opening during the show. The one in
  // myData is the player's own and says whether the game was cleared before.
  Run().gameClear = true;
  BGMManager::GetOrCreate()->CrossFadeBGM("clear", 0.4f);
  PlayerInfo* info = PlayerInfo::GetOrCreate();
  info->SaveData();
  TouchBlockOn();
  StartSequence("GameClearCoroutine", GameClearCoroutine());
  if (creditTrans) {
    eng::UiTweens::Kill(creditTrans.get());
    // The credits climb 2550 units, from -1000 to 1550, at an even speed over kCreditsTime.
    creditTrans->SetAnchoredPosition({0, kCreditsFrom});
    eng::UiTweens::AnchorMoveY(creditTrans.get(), kCreditsTo, kCreditsTime).SetEase(eng::EEase::Linear);
  }
  if (gameoverText) SetTranslatedText(gameoverText.get(), Translate("play_gameClear"));
  if (otlImage && clearCharSprite) {
    otlImage->SetSprite(clearCharSprite);
    // The new sprite may differ in size from the old one; without this it would be drawn in the
    // old image's rectangle.
    otlImage->SetNativeSize();
  }
  if (auto* hero = PlayerController::Instance(); hero && hero->character) hero->character->CharacterDance();
  // Only a player who had already finished the game can skip. The flag for a first clear is set at
  // the end of the show.
  SetActive(skipBtn, info->myData.gameClear);
  eng::StateDump::Event("gameClear", {{"score", GameManager::Instance() ? GameManager::Instance()->score : 0}});
}

// Fades the play screen out while the clear screen fades in, holds the show for kClearShowTime,
// then goes on to the end screen.
eng::Sequence UIGameManager::GameClearCoroutine() {
  if (mainCanvasGroup) {
    eng::Ref<eng::CanvasGroup> main = mainCanvasGroup;
    eng::UiTweens::Fade(main.get(), 0, 0.4f).OnComplete([main] {
      if (main) main->gameObject()->SetActive(false);
    });
  }
  if (gameclearCanvasGroup) {
    gameclearCanvasGroup->gameObject()->SetActive(true);
    // Made active and then set clear, so the fade starts from nothing.
    gameclearCanvasGroup->SetAlpha(0);
    eng::UiTweens::Fade(gameclearCanvasGroup.get(), 1, 0.4f);
  }
  SetActive(fireworksParticleObj.get(), true);
  co_await eng::wait::Seconds(kClearShowTime);
  SetActive(fireworksParticleObj.get(), false);
  if (gameclearCanvasGroup) {
    eng::Ref<eng::CanvasGroup> clear = gameclearCanvasGroup;
    eng::UiTweens::Fade(clear.get(), 0, 0.4f).OnComplete([clear] {
      if (clear) clear->gameObject()->SetActive(false);
    });
  }
  // Set before GameOverUI(), whose SaveData() call comes after it.
  PlayerInfo::GetOrCreate()->myData.gameClear = true;
  SetActive(skipBtn, false);
  GameOverUI();
}

// Cuts the show short and opens the end screen. The clear sequence is not stopped here: if it runs
// to its end later, its own GameOverUI() call returns at once because the run is already over.
void UIGameManager::GameClearSkip() {
  Click();
  SetActive(fireworksParticleObj.get(), false);
  if (gameclearCanvasGroup) {
    eng::Ref<eng::CanvasGroup> clear = gameclearCanvasGroup;
    eng::UiTweens::Fade(clear.get(), 0, 0.4f).OnComplete([clear] {
      if (clear) clear->gameObject()->SetActive(false);
    });
  }
  SetActive(skipBtn, false);
  GameOverUI();
}

// --- pause, keys, scene changes ---

bool UIGameManager::IsPausePopupShown() const { return pausePopupObj && pausePopupObj->activeSelf(); }

void UIGameManager::GamePause() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  // A run pauses only while it is being played; a paused run always resumes.
  if (!gm->IsPaused() && (gm->isGameOver || Run().gameClear || IsOfferRunning() || isTouchBlock())) return;
  Click();
  // GamePause() returns the new state, so the popup follows the game and not the number of
  // presses.
  const bool paused = gm->GamePause();
  SetActive(pausePopupObj, paused);
}

void UIGameManager::BackKey() {
  // The topmost layer takes the key: first the credits, then the offer, then pause. During the
  // offer the key declines, but only once the decline button is visible; before that it does
  // nothing and does not fall through to pause.
  if (CreditObj && CreditObj->activeSelf()) {
    CreditOff();
  } else if (IsOfferRunning() && !IsPausePopupShown()) {
    if (noThanksGroup && noThanksGroup->gameObject()->activeSelf()) OneMoreNoThanks();
  } else {
    GamePause();  // pauses, or closes the pause popup when it is shown
  }
}

void UIGameManager::Update() {
  if (!runFlow) return;
  // If both keys go down in the same frame, only Escape counts.
  if (eng::Input::GetKeyDown("Escape"))
    BackKey();
  else if (eng::Input::GetKeyDown("P"))
    GamePause();
}

void UIGameManager::LoadWithCover(const std::function<void()>& load) {
  Click();
  // Stays off here, since the scene is about to change.
  if (auto* es = eng::EventSystem::current()) es->SetEnabled(false);  // one scene change per press
  FrontUI::GetOrCreate()->LoadingOn(load, kLoadDelay);
}

void UIGameManager::GameRestart() {
  // A loadPlayScene set from outside takes the place of the direct load; both run behind the same
  // cover. GoMainUI() works the same way with loadMainUI.
  LoadWithCover(loadPlayScene ? loadPlayScene : [] { eng::SceneManager::LoadScene(kPlaySceneIndex); });
}

void UIGameManager::GoMainUI() {
  LoadWithCover(loadMainUI ? loadMainUI : [] {
    // A failed load by name is written to the log.
    if (!eng::SceneManager::LoadScene(kLobbyScene))
      eng::Log::Error("the lobby scene '{}' is not in this build", kLobbyScene);
  });
}

// --- switches, game service, links ---

void UIGameManager::SoundOn() {
  // The first call passes false and later ones true, so the call made from Awake() can differ from
  // a press of the switch.
  SoundOptions::SoundOn(!soundFirst);
  soundFirst = false;
  // Each object is the switch for the other state: soundOn is offered while the sound is off, and
  // soundOff while it is on. The music pair works alike.
  SetActive(soundOn, false);
  SetActive(soundOff, true);
}

void UIGameManager::SoundOff() {
  SoundOptions::SoundOff();
  SetActive(soundOn, true);
  SetActive(soundOff, false);
}

void UIGameManager::MusicOn() {
  SetActive(musicOn, false);
  SetActive(musicOff, true);
  // The stage's track is chosen again in the callback, so switching music on in a run brings back
  // the right one.
  SoundOptions::MusicOn([this] { StartStageTrack(); });
}

void UIGameManager::MusicOff() {
  SoundOptions::MusicOff();
  SetActive(musicOn, true);
  SetActive(musicOff, false);
}

// The game service's screens are not in this build yet: the buttons only click.
void UIGameManager::SocialLeaderBoard() { Click(); }
void UIGameManager::SocialAchievement() { Click(); }

void UIGameManager::Credit() {
  SetActive(CreditObj, true);
  Click();
}

void UIGameManager::CreditOff() {
  SetActive(CreditObj, false);
  Click();
}

void UIGameManager::OpenURLFacebook() {
  const std::string& own = PlayerInfo::GetOrCreate()->facebookURL;
  // The player info's address wins over the built-in one; if both are empty, nothing opens.
  const std::string& url = own.empty() ? builtInPageURL : own;
  if (!url.empty()) eng::OS::OpenURL(url);
}

void UIGameManager::OpenURLYouTube() {
  if (!builtInVideoURL.empty()) eng::OS::OpenURL(builtInVideoURL);
}

// --- controls ---

void UIGameManager::Attack() {
  // This and the following controls pass the press to the hero and do nothing when there is none.
  // They do not test the touch block, which lets a tutorial button act while the block is still
  // up.
  if (auto* hero = PlayerController::Instance()) hero->Attack();
}
void UIGameManager::ShieldOn() {
  if (auto* hero = PlayerController::Instance()) hero->Shield();
}
void UIGameManager::ShieldOff() {
  if (auto* hero = PlayerController::Instance()) hero->ShieldOff();
}
void UIGameManager::SkillOn() {
  if (auto* hero = PlayerController::Instance()) hero->Skill();
}
void UIGameManager::SlideJumpSkill() {
  if (auto* hero = PlayerController::Instance()) hero->SlideJumpSkill();
}
void UIGameManager::MoveLeft() {
  if (auto* hero = PlayerController::Instance()) hero->MoveLeft();
}
void UIGameManager::MoveRight() {
  if (auto* hero = PlayerController::Instance()) hero->MoveRight();
}
void UIGameManager::Jump() {
  if (auto* hero = PlayerController::Instance()) hero->Jump();
}
void UIGameManager::JumpReady() {
  if (auto* hero = PlayerController::Instance()) hero->JumpReady();
}
