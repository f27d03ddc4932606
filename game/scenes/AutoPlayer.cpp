#include "game/scenes/AutoPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "game/buildings/BossBuilding.h"
#include "game/buildings/Building.h"
#include "game/buildings/BuildingManager.h"
#include "game/buildings/Floor.h"
#include "game/content/ConstValue.h"
#include "game/play/Character.h"
#include "game/play/GameManager.h"
#include "game/play/PlayerController.h"
#include "game/play/WeaponBase.h"
#include "game/ui/play/UIGameManager.h"

void AutoPlayer::Press(const char* control, bool down) { eng::Input::SetControl(control, down); }

void AutoPlayer::Update() {
  auto* hero = PlayerController::Instance();
  auto* bm = BuildingManager::Instance();
  auto* gm = GameManager::Instance();
  auto* ui = UIGameManager::Instance();
  if (!hero || !bm || !gm || !ui || gm->isGameOver) return;
  if (ui->isTouchBlock()) {
    // The buttons ignore presses under the block: let go, and press afresh once it lifts.
    if (attackHeld_) Press("attack", attackHeld_ = false);
    if (shieldHeld_) Press("shield", shieldHeld_ = false);
    if (jumpHeld_) Press("jump", jumpHeld_ = false);
    return;
  }

  // A full gauge is fired at once, through the same named control a script presses.
  if (skillHeld_) {
    Press("skill", skillHeld_ = false);
  } else if (hero->myWeapon && hero->myWeapon->SKILLGAUGERATIO() >= 1) {
    Press("skill", skillHeld_ = true);
  }
  if (heldMove_ && --releaseMoveIn_ <= 0) {
    Press(heldMove_, false);
    heldMove_ = nullptr;
  }
  Building* near = nullptr;
  for (const eng::Ref<Building>& b : bm->spawnBuildingList)
    if (b && bm->IsBetterNearBuilding(b.get())) near = b.get();
  bool wantShield = false;
  if (near && !near->floorList.empty() && near->floorList.front()) {
    const float heightAbove = near->LowestFloorY() - ConstValue::floorHeight;
    const EFloorAnchor lane = static_cast<EFloorAnchor>(hero->positionIndex);
    const bool aimedHere = near->floorAnchor == lane && !near->floorAnchorInverse;
    if (aimedHere && heightAbove < dodgeHeight && !heldMove_ &&
        !(hero->character && hero->character->isCrossBuilding)) {
      heldMove_ = hero->positionIndex > 0 ? "left" : "right";
      Press(heldMove_, true);
      releaseMoveIn_ = 2;
    }
    const BigInteger damage = hero->MyDamage();
    const Floor* lowest = near->floorList.front().get();
    const bool tooTough = damage <= 0 || lowest->nowHp() > damage * hitsToBreakLimit;
    const bool threat = near->floorAnchor == EFloorAnchor::ALL || aimedHere;
    wantShield = threat && tooTough && heightAbove < shieldHeight && !hero->isShieldBlock && !near->IsOnGround();
  }
  // A hovering boss is reached only from a jump: press, and let go next frame to spring.
  if (jumpHeld_) {
    Press("jump", jumpHeld_ = false);
  } else if (near && near->myBuildingType == EBuilding::BOSS && !near->floorList.empty() && hero->character &&
             !hero->character->isJump() && !hero->character->isCrossBuilding &&
             near->LowestFloorY() - ConstValue::floorHeight > reachHeight &&
             near->LowestFloorY() < BossBuilding::kHoverStopY) {
    Press("jump", jumpHeld_ = true);
  }
  // An attack lowers a raised shield, so the shield is held only between taps.
  if (wantShield != shieldHeld_) Press("shield", shieldHeld_ = wantShield);
  const bool tapNow = !wantShield && tapClock_++ % tapEvery == 0;
  if (attackHeld_ && !tapNow)
    Press("attack", attackHeld_ = false);
  else if (tapNow && !attackHeld_)
    Press("attack", attackHeld_ = true);
}
