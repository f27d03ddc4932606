#include "game/ui/play/UIGameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

void UIGameManager::Awake() {
  instance_ = this;
  eng::Time::SetTimeScale(1);
}

void UIGameManager::OnDestroy() {
  if (instance_.get() == this) instance_.reset();
}

void UIGameManager::Count(const char* name) { ++callCounts[name]; }

int UIGameManager::CallCount(const std::string& name) const {
  auto it = callCounts.find(name);
  return it == callCounts.end() ? 0 : it->second;
}

void UIGameManager::TouchBlockOn() { isTouchBlock_ = true; Count("TouchBlockOn"); }
void UIGameManager::TouchBlockOff() { isTouchBlock_ = false; Count("TouchBlockOff"); }

void UIGameManager::HitCharacter() {
  Count("HitCharacter");
  characterHp -= 1;
  SetHeart();
  if (characterHp == 0) GameOverUI();
  hitSpastic = true;
  CancelInvoke("SpasticRemove");
  Invoke("SpasticRemove", [this] { SpasticRemove(); }, 0.15f);
}

void UIGameManager::SetHpFour() { Count("SetHpFour"); }
void UIGameManager::SetHeart() { Count("SetHeart"); }
void UIGameManager::StageMessage() { Count("StageMessage"); }
void UIGameManager::BossMessage() { Count("BossMessage"); }
void UIGameManager::Jump() { Count("Jump"); }
void UIGameManager::JumpReady() { Count("JumpReady"); }

void UIGameManager::GameClear() {
  Count("GameClear");
  if (onGameClear) onGameClear();
}

void UIGameManager::GameOverUI() {
  Count("GameOverUI");
  if (onGameOver) onGameOver();
}

void UIGameManager::Attack() { Count("Attack"); }
void UIGameManager::ShieldOn() { Count("ShieldOn"); }
void UIGameManager::ShieldOff() { Count("ShieldOff"); }
void UIGameManager::SkillOn() { Count("SkillOn"); }
void UIGameManager::MoveLeft() { Count("MoveLeft"); }
void UIGameManager::MoveRight() { Count("MoveRight"); }
void UIGameManager::GamePause() { Count("GamePause"); }

void UIGameManager::SetScore(int score) { shownScore = score; Count("SetScore"); }
void UIGameManager::SetCombo(int combo) { shownCombo = combo; Count("SetCombo"); }
void UIGameManager::SetWaveNum(int wave) { shownWave = wave; Count("SetWaveNum"); }
void UIGameManager::SetGameProgress(float ratio) { shownProgress = ratio; Count("SetGameProgress"); }
void UIGameManager::KillIconRefresh() { Count("KillIconRefresh"); }
void UIGameManager::FloorSetActive(bool active) { floorBarActive = active; Count("FloorSetActive"); }
void UIGameManager::FloorHp(const BigInteger& nowHp, const BigInteger& maxHp) {
  floorBarHp = nowHp;
  floorBarMaxHp = maxHp;
  Count("FloorHp");
}
void UIGameManager::DamageUI(const BigInteger&, eng::Vec3) { Count("DamageUI"); }
void UIGameManager::CriticalDamageUI(const BigInteger&, eng::Vec3) { Count("CriticalDamageUI"); }
void UIGameManager::BonusDamageUI(const BigInteger&, eng::Vec3) { Count("BonusDamageUI"); }
void UIGameManager::GetCoin(int coins) { getCoinTotal += coins; Count("GetCoin"); }
void UIGameManager::GetDiamond(int) { Count("GetDiamond"); }
void UIGameManager::HitBloodScreen() { Count("HitBloodScreen"); }
void UIGameManager::FlashScreen(float, float) { Count("FlashScreen"); }
void UIGameManager::ShieldCoolTimeOn() { Count("ShieldCoolTimeOn"); }
void UIGameManager::SetSkillFillAmount(float) { Count("SetSkillFillAmount"); }
