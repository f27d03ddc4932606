#include "game/ui/play/UIGameManager.h"

#include "engine/app/StateDump.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/seq/Wait.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/audio/BGMManager.h"
#include "game/audio/SoundOptions.h"
#include "game/buildings/BuildingManager.h"
#include "game/play/CameraFollow.h"
#include "game/play/Character.h"
#include "game/play/GameManager.h"
#include "game/play/PlayerController.h"
#include "game/save/PlayerInfo.h"
#include "game/services/GPGSDemoScript.h"

namespace {
constexpr float kHitLockTime = 0.15f;     // seconds of game time the hero's controls stay locked after a hit
constexpr float kDropHeight = 17;         // the hero is dropped in from this height
constexpr float kDropSpeed = 20;          // ... at this speed
constexpr float kDropLimitVelocity = 30;  // his fall-speed limit for the drop
constexpr float kBannerTime = 2.2f;       // seconds a banner label stays up
constexpr std::string_view kHighScoreKey = "HighScore";
constexpr std::size_t kBaseHearts = 3;  // hearts of a run; a pet's bonus heart lights a fourth slot

const char* StageName(int stage) {
  static constexpr const char* names[] = {"GREEN FOREST",  "AQUA MARIN",    "BLUE SKY",
                                          "YELLOW DESERT", "BROWN FACTORY", "HELL"};
  return stage >= 0 && stage < 6 ? names[stage] : "";
}

void Show(const eng::Ref<eng::Text>& t, const std::string& text) {
  if (!t) return;
  t->SetText(text);
  t->gameObject()->SetActive(true);
}
}  // namespace

void UIGameManager::Awake() {
  instance_ = this;
  eng::Time::SetTimeScale(1);
  if (!runFlow) return;
  PlayerInfo* info = PlayerInfo::Instance();
  if (info->myData.isSoundOn)
    SoundOptions::SoundOn(false);
  else
    SoundOptions::SoundOff();
  if (info->myData.isMusicOn) {
    const bool hell = info->selectStageNum == 5;
    BGMManager* music = BGMManager::Instance();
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
  characterHp = 3;
  SetHeart();
}

void UIGameManager::OnDestroy() {
  if (instance_.get() == this) instance_.reset();
}

eng::Sequence UIGameManager::GameStartCoroutine() {
  co_await eng::wait::Frame();
  co_await eng::wait::FixedStep();
  if (auto* cam = CameraFollow::Instance()) cam->isPause = true;
  co_await eng::wait::Seconds(0.3);
  if (auto* hero = PlayerController::Instance(); hero && hero->character) {
    Character* c = hero->character.get();
    hero->transform()->SetPosition({0, kDropHeight, 0});
    if (c->collider2D) c->collider2D->SetIsTrigger(false);
    c->limitVelocity = kDropLimitVelocity;
    c->InAir();
    if (c->rigidbody2D) {
      c->rigidbody2D->SetIsKinematic(false);
      c->rigidbody2D->SetVelocity({0, -kDropSpeed});
    }
  }
  StageMessage();
  co_await eng::wait::Seconds(1.3);
  PlayerInfo* info = PlayerInfo::Instance();
  if (info->selectStageNum != -1) TouchBlockOff();
  if (auto* cam = CameraFollow::Instance()) cam->isPause = false;
  if (auto* gm = GameManager::Instance()) gm->GameStart();
  info->myData.gamePlayCount += 1;  // written by the next save
}

void UIGameManager::Count(const char* name) { ++callCounts[name]; }

int UIGameManager::CallCount(const std::string& name) const {
  auto it = callCounts.find(name);
  return it == callCounts.end() ? 0 : it->second;
}

void UIGameManager::TouchBlockOn() {
  isTouchBlock_ = true;
  Count("TouchBlockOn");
}
void UIGameManager::TouchBlockOff() {
  isTouchBlock_ = false;
  Count("TouchBlockOff");
}

void UIGameManager::HitCharacter() {
  Count("HitCharacter");
  if (!invincible) characterHp -= 1;
  if (auto* sfx = AudioManager::Current()) sfx->PlaySFX("player_hit");
  eng::StateDump::Event("heartLost", {{"hearts", characterHp}, {"invincible", invincible}});
  if (auto* hero = PlayerController::Instance(); hero && hero->character) hero->character->HitReaction();
  SetHeart();
  if (characterHp == 0) GameOverUI();  // the boss-wave continue offer joins with the end screens
  hitSpastic = true;
  CancelInvoke("SpasticRemove");
  Invoke(
      "SpasticRemove", [this] { SpasticRemove(); }, kHitLockTime);
}

void UIGameManager::SetHpFour() {
  Count("SetHpFour");
  auto* hero = PlayerController::Instance();
  if (!hero || !hero->petBonusHeart) return;
  characterHp += 1;
  SetHeart();
}

void UIGameManager::SetHeart() {
  Count("SetHeart");
  // Lost hearts stay as dark outlines; the bonus (fourth) slot shows only while it is lit.
  for (std::size_t i = 0; i < hearts.size(); ++i) {
    if (!hearts[i]) continue;
    const bool lit = static_cast<int>(i) < characterHp;
    hearts[i]->gameObject()->SetActive(lit || i < kBaseHearts);
    hearts[i]->SetColor(lit ? eng::Color(1, 1, 1, 1) : eng::Color(0.2f, 0.2f, 0.25f, 0.55f));
  }
}

void UIGameManager::StageMessage() {
  Count("StageMessage");
  const int level = BuildingManager::Instance() ? BuildingManager::Instance()->BUILDINGLEVEL() : 1;
  Show(waveBannerText, "WAVE " + std::to_string(level - level % 10 + 1));
  Show(stageNameText, StageName(level / 10));
  StartSequence("HideStageName", HideLater(stageNameText, kBannerTime));
  StartSequence("HideWaveBanner", HideLater(waveBannerText, kBannerTime));
}

void UIGameManager::BossMessage() {
  Count("BossMessage");
  Show(bossText, "BOSS!");
  StartSequence("HideBoss", HideLater(bossText, kBannerTime));
}

eng::Sequence UIGameManager::HideLater(eng::Ref<eng::Text> text, float seconds) {
  co_await eng::wait::Realtime(seconds);
  if (text) text->gameObject()->SetActive(false);
}

void UIGameManager::Jump() {
  Count("Jump");
  if (auto* hero = PlayerController::Instance()) hero->Jump();
}

void UIGameManager::JumpReady() {
  Count("JumpReady");
  if (auto* hero = PlayerController::Instance()) hero->JumpReady();
}

void UIGameManager::GameClear() {
  Count("GameClear");
  BGMManager::Instance()->CrossFadeBGM("clear", 0.4f);
  PlayerInfo* info = PlayerInfo::Instance();
  info->myData.gameClear = true;
  info->SaveData();
  TouchBlockOn();
  Show(endText, "GAME CLEAR");
  if (auto* hero = PlayerController::Instance(); hero && hero->character) hero->character->CharacterDance();
  eng::StateDump::Event("gameClear", {{"score", GameManager::Instance() ? GameManager::Instance()->SCORE() : 0}});
  if (onGameClear) onGameClear();
}

void UIGameManager::GameOverUI() {
  Count("GameOverUI");
  GameManager* gm = GameManager::Instance();
  if (!gm || gm->isGameOver) return;
  eng::Time::SetTimeScale(1);
  gm->isGameOver = true;
  PlayerInfo::Instance()->SaveData();
  if (GPGSDemoScript* services = GPGSDemoScript::instance()) services->postScore(gm->SCORE());
  if (eng::PlayerPrefs::GetInt(std::string(kHighScoreKey), 1) < gm->SCORE()) {
    eng::PlayerPrefs::SetInt(std::string(kHighScoreKey), gm->SCORE());
    eng::PlayerPrefs::Save();
  }
  TouchBlockOn();
  Show(endText, "GAME OVER\n" + BigInteger(gm->SCORE()).ToStringN0());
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
  Count("GamePause");
  if (auto* gm = GameManager::Instance()) gm->GamePause();
}

void UIGameManager::SetScore(int score) {
  shownScore = score;
  if (scoreText) scoreText->SetText(BigInteger(score).ToStringN0());
}

void UIGameManager::SetCombo(int combo) {
  shownCombo = combo;
  Count("SetCombo");
  if (!comboText) return;
  comboText->gameObject()->SetActive(combo > 1);
  if (combo > 1) comboText->SetText(std::to_string(combo) + " COMBO");
}

void UIGameManager::SetWaveNum(int wave) {
  shownWave = wave;
  Count("SetWaveNum");
  if (waveText) waveText->SetText("WAVE " + std::to_string(wave));
}

void UIGameManager::SetGameProgress(float ratio) {
  shownProgress = ratio;
  Count("SetGameProgress");
}
void UIGameManager::KillIconRefresh() { Count("KillIconRefresh"); }

void UIGameManager::FloorSetActive(bool active) {
  floorBarActive = active;
  Count("FloorSetActive");
  if (floorBarObj) floorBarObj->SetActive(active);
}

void UIGameManager::FloorHp(const BigInteger& nowHp, const BigInteger& maxHp) {
  floorBarHp = nowHp;
  floorBarMaxHp = maxHp;
  if (floorBarFill && maxHp > 0)
    floorBarFill->SetFillAmount(static_cast<float>((nowHp * 1000 / maxHp).IntValue()) / 1000.f);
  if (floorBarText) floorBarText->SetText(nowHp.ToStringN0());
}

void UIGameManager::ShowDamage(const char* style, const BigInteger& damage) {
  lastDamageShown = damage;
  lastDamageStyle = style;
  Count(style);
}
void UIGameManager::DamageUI(const BigInteger& damage, eng::Vec3) { ShowDamage("DamageUI", damage); }
void UIGameManager::CriticalDamageUI(const BigInteger& damage, eng::Vec3) { ShowDamage("CriticalDamageUI", damage); }
void UIGameManager::BonusDamageUI(const BigInteger& damage, eng::Vec3) { ShowDamage("BonusDamageUI", damage); }
void UIGameManager::GetCoin(int coins) {
  getCoinTotal += coins;
  Count("GetCoin");
}
void UIGameManager::GetDiamond(int) { Count("GetDiamond"); }
void UIGameManager::HitBloodScreen() { Count("HitBloodScreen"); }
void UIGameManager::FlashScreen(float, float) { Count("FlashScreen"); }
void UIGameManager::ShieldCoolTimeOn() { Count("ShieldCoolTimeOn"); }
void UIGameManager::SetSkillFillAmount(float) { Count("SetSkillFillAmount"); }
