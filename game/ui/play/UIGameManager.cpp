#include "game/ui/play/UIGameManager.h"

#include "engine/app/StateDump.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/seq/Wait.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/audio/BGMManager.h"
#include "game/audio/SoundOptions.h"
#include "game/buildings/BuildingManager.h"
#include "game/i18n/Translate.h"
#include "game/play/CameraFollow.h"
#include "game/play/Character.h"
#include "game/play/GameManager.h"
#include "game/play/PlayEvents.h"
#include "game/play/PlayerController.h"
#include "game/save/PlayerInfo.h"
#include "game/services/GPGSDemoScript.h"

namespace {
constexpr float kHitLockTime = 0.15f;  // seconds of game time the hero's controls stay locked after a hit
constexpr float kBannerTime = 2.2f;    // seconds a banner label stays up
constexpr std::string_view kHighScoreKey = "HighScore";
constexpr std::size_t kBaseHearts = 3;  // hearts of a run; a pet's bonus heart lights a fourth slot

// The stage banner's name of stage L / 10 ("GREEN FOREST" ... "HELL"), empty past the last stage.
std::string StageName(int stage) {
  return stage >= 0 && stage < 6 ? Translate("play_stage" + std::to_string(stage)) : "";
}

void Show(const eng::Ref<eng::Text>& t, const std::string& text) {
  if (!t) return;
  SetTranslatedText(t.get(), text);
  t->gameObject()->SetActive(true);
}
}  // namespace

void UIGameManager::Awake() {
  RegisterInstance();
  ConnectPlayEvents();
  eng::Time::SetTimeScale(1);
  if (!runFlow) return;
  PlayerInfo* info = PlayerInfo::GetOrCreate();
  if (info->myData.isSoundOn)
    SoundOptions::SoundOn(false);
  else
    SoundOptions::SoundOff();
  if (info->myData.isMusicOn) {
    const bool hell = info->selectStageNum == 5;
    BGMManager* music = BGMManager::GetOrCreate();
    music->CrossFadeBGM(hell ? "Hollywood_Traffic_Jam" : "horror_01_loop", 1);
    music->masterVolume = hell ? 0.2f : 0.1f;
  } else {
    SoundOptions::MusicOff();
  }
  if (info->selectStageNum == -1) TouchBlockOn();
}

void UIGameManager::Start() {
  if (!runFlow) return;
  FloorSetActive(false);
  SetScore(0);
  if (auto* bm = BuildingManager::Instance()) SetWaveNum(bm->BUILDINGLEVEL());  // it woke before the screen
  StartSequence("GameStartCoroutine", GameStartCoroutine());
  TouchBlockOn();
  Run().characterHp = 3;
  SetHeart();
}

void UIGameManager::ConnectPlayEvents() {
  PlayEvents& ev = PlayEvents::Current();
  ev.damageDealt.Connect(this, [this](const BigInteger& d, eng::Vec3 at) { DamageUI(d, at); });
  ev.criticalDamageDealt.Connect(this, [this](const BigInteger& d, eng::Vec3 at) { CriticalDamageUI(d, at); });
  ev.bonusDamageDealt.Connect(this, [this](const BigInteger& d, eng::Vec3 at) { BonusDamageUI(d, at); });
  ev.coinsDropped.Connect(this, [this](int coins) { GetCoin(coins); });
  ev.diamondsDropped.Connect(this, [this](int diamonds) { GetDiamond(diamonds); });
  ev.floorBarActive.Connect(this, [this](bool active) { FloorSetActive(active); });
  ev.floorHp.Connect(this, [this](const BigInteger& hp, const BigInteger& maxHp) { FloorHp(hp, maxHp); });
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
  ev.touchBlockChanged.Connect(this, [this](bool on) { on ? TouchBlockOn() : TouchBlockOff(); });
  ev.petBonusHeart.Connect(this, [this] { SetHpFour(); });
}

eng::Sequence UIGameManager::GameStartCoroutine() {
  co_await eng::wait::Frame();
  co_await eng::wait::FixedStep();
  if (auto* cam = CameraFollow::Instance()) cam->isPause = true;
  co_await eng::wait::Seconds(0.3);
  if (auto* hero = PlayerController::Instance()) hero->DropIn();
  StageMessage();
  co_await eng::wait::Seconds(1.3);
  PlayerInfo* info = PlayerInfo::GetOrCreate();
  if (info->selectStageNum != -1) TouchBlockOff();
  if (auto* cam = CameraFollow::Instance()) cam->isPause = false;
  if (auto* gm = GameManager::Instance()) gm->GameStart();
  info->myData.gamePlayCount += 1;  // written by the next save
}

void UIGameManager::TouchBlockOn() { Run().isTouchBlock = true; }
void UIGameManager::TouchBlockOff() { Run().isTouchBlock = false; }

void UIGameManager::HitCharacter() {
  RunState& state = Run();
  if (!invincible) state.characterHp -= 1;
  if (auto* sfx = AudioManager::Instance()) sfx->PlaySFX("player_hit");
  eng::StateDump::Event("heartLost", {{"hearts", state.characterHp}, {"invincible", invincible}});
  if (auto* hero = PlayerController::Instance(); hero && hero->character) hero->character->HitReaction();
  SetHeart();
  if (state.characterHp == 0) GameOverUI();  // the boss-wave continue offer joins with the end screens
  state.hitSpastic = true;
  CancelInvoke("SpasticRemove");
  Invoke(
      "SpasticRemove", [] { SpasticRemove(); }, kHitLockTime);
}

void UIGameManager::SetHpFour() {
  auto* hero = PlayerController::Instance();
  if (!hero || !hero->petBonusHeart) return;
  Run().characterHp += 1;
  SetHeart();
}

void UIGameManager::SetHeart() {
  const int characterHp = Run().characterHp;
  // Lost hearts stay as dark outlines; the bonus (fourth) slot shows only while it is lit.
  for (std::size_t i = 0; i < hearts.size(); ++i) {
    if (!hearts[i]) continue;
    const bool lit = static_cast<int>(i) < characterHp;
    hearts[i]->gameObject()->SetActive(lit || i < kBaseHearts);
    hearts[i]->SetColor(lit ? eng::Color(1, 1, 1, 1) : eng::Color(0.2f, 0.2f, 0.25f, 0.55f));
  }
}

void UIGameManager::StageMessage() {
  const int level = BuildingManager::Instance() ? BuildingManager::Instance()->BUILDINGLEVEL() : 1;
  Show(waveBannerText, TranslateFormat("play_wave", std::to_string(level - level % 10 + 1)));
  Show(stageNameText, StageName(level / 10));
  StartSequence("HideStageName", HideLater(stageNameText, kBannerTime));
  StartSequence("HideWaveBanner", HideLater(waveBannerText, kBannerTime));
}

void UIGameManager::BossMessage() {
  Show(bossText, Translate("play_boss"));
  StartSequence("HideBoss", HideLater(bossText, kBannerTime));
}

eng::Sequence UIGameManager::HideLater(eng::Ref<eng::Text> text, float seconds) {
  co_await eng::wait::Realtime(seconds);
  if (text) text->gameObject()->SetActive(false);
}

void UIGameManager::Jump() {
  if (auto* hero = PlayerController::Instance()) hero->Jump();
}

void UIGameManager::JumpReady() {
  if (auto* hero = PlayerController::Instance()) hero->JumpReady();
}

void UIGameManager::GameClear() {
  Run().gameClear = true;
  BGMManager::GetOrCreate()->CrossFadeBGM("clear", 0.4f);
  PlayerInfo* info = PlayerInfo::GetOrCreate();
  info->myData.gameClear = true;
  info->SaveData();
  TouchBlockOn();
  Show(endText, Translate("play_gameClear"));
  if (auto* hero = PlayerController::Instance(); hero && hero->character) hero->character->CharacterDance();
  eng::StateDump::Event("gameClear", {{"score", GameManager::Instance() ? GameManager::Instance()->SCORE() : 0}});
  if (onGameClear) onGameClear();
}

void UIGameManager::GameOverUI() {
  GameManager* gm = GameManager::Instance();
  if (!gm || gm->isGameOver) return;
  eng::Time::SetTimeScale(1);
  gm->isGameOver = true;
  PlayerInfo::GetOrCreate()->SaveData();
  if (GPGSDemoScript* services = GPGSDemoScript::Instance()) services->postScore(gm->SCORE());
  if (eng::PlayerPrefs::GetInt(std::string(kHighScoreKey), 1) < gm->SCORE()) {
    eng::PlayerPrefs::SetInt(std::string(kHighScoreKey), gm->SCORE());
    eng::PlayerPrefs::Save();
  }
  TouchBlockOn();
  Show(endText, Translate("ui_gameOver") + "\n" + BigInteger(gm->SCORE()).ToStringN0());
  eng::StateDump::Event("gameOver", {{"score", gm->SCORE()}});
  if (onGameOver) onGameOver();
}

void UIGameManager::Attack() {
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
void UIGameManager::MoveLeft() {
  if (auto* hero = PlayerController::Instance()) hero->MoveLeft();
}
void UIGameManager::MoveRight() {
  if (auto* hero = PlayerController::Instance()) hero->MoveRight();
}
void UIGameManager::GamePause() {
  if (auto* gm = GameManager::Instance()) gm->GamePause();
}

void UIGameManager::SetScore(int score) {
  shownScore = score;
  if (scoreText) scoreText->SetText(BigInteger(score).ToStringN0());
}

void UIGameManager::SetCombo(int combo) {
  shownCombo = combo;
  if (!comboText) return;
  comboText->gameObject()->SetActive(combo > 1);
  if (combo > 1) SetTranslatedText(comboText.get(), TranslateFormat("play_combo", std::to_string(combo)));
}

void UIGameManager::SetWaveNum(int wave) {
  shownWave = wave;
  SetTranslatedText(waveText.get(), TranslateFormat("play_wave", std::to_string(wave)));
}

void UIGameManager::SetGameProgress(float ratio) { shownProgress = ratio; }
void UIGameManager::KillIconRefresh() {}

void UIGameManager::FloorSetActive(bool active) {
  floorBarActive = active;
  if (floorBarObj) floorBarObj->SetActive(active);
}

void UIGameManager::FloorHp(const BigInteger& nowHp, const BigInteger& maxHp) {
  floorBarHp = nowHp;
  floorBarMaxHp = maxHp;
  if (floorBarFill && maxHp > 0)
    floorBarFill->SetFillAmount(static_cast<float>((nowHp * 1000 / maxHp).IntValue()) / 1000.f);
  if (floorBarText) floorBarText->SetText(nowHp.ToStringN0());
}

// The floating numbers, amounts, flashes and gauges are not drawn yet: these are where they will be.
void UIGameManager::DamageUI(const BigInteger&, eng::Vec3) {}
void UIGameManager::CriticalDamageUI(const BigInteger&, eng::Vec3) {}
void UIGameManager::BonusDamageUI(const BigInteger&, eng::Vec3) {}
void UIGameManager::GetCoin(int coins) { getCoinTotal += coins; }
void UIGameManager::GetDiamond(int) {}
void UIGameManager::HitBloodScreen() {}
void UIGameManager::FlashScreen(float, float) {}
void UIGameManager::ShieldCoolTimeOn() {}
void UIGameManager::SetSkillFillAmount(float) {}
