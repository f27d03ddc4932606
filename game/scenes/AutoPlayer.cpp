#include "game/scenes/AutoPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/buildings/BossBuilding.h"
#include "game/buildings/Building.h"
#include "game/buildings/BuildingManager.h"
#include "game/buildings/Floor.h"
#include "game/buildings/FloorFireBall.h"
#include "game/buildings/FloorPoison.h"
#include "game/content/ConstValue.h"
#include "game/content/EnumText.h"
#include "game/play/Character.h"
#include "game/play/GameManager.h"
#include "game/play/PlayEvents.h"
#include "game/play/PlayerController.h"
#include "game/play/RunState.h"
#include "game/play/WeaponBase.h"
#include "game/scenes/AutoPlayRecord.h"
#include "game/services/ADManager.h"
#include "game/services/LocalAdScreen.h"
#include "game/ui/play/UIGameManager.h"

namespace autoplayer {

constexpr int kLaneCount = 3;
constexpr int kMoveFrames = 10;    // a lane change takes 0.15 s: no second one before it is done
constexpr int kScreenWait = 20;    // frames between two presses on a popup or panel
constexpr int kSlashWait = 30;     // frames between two slash presses
constexpr int kSkillWait = 30;     // frames between two skill presses
constexpr int kJumpWait = 45;      // frames between two gauge-filling jumps
constexpr int kShieldSettle = 3;   // frames a press of the shield button takes to raise the shield
constexpr float kSlowFall = 0.5f;  // fall speed (units/s) assumed for a building barely moving
constexpr float kSlideUp = 300;    // canvas units of a slide up a button

// The tutorial panels' controls, each answered when it shows; the last one returns to the lobby.
constexpr std::array<std::string_view, 6> kTutorialControls{"tutorialAttack", "tutorialLeft",  "tutorialRight",
                                                            "tutorialShield", "tutorialSkill", "tutorialOk"};

int Wave() {
  const BuildingManager* bm = BuildingManager::Instance();
  return bm ? bm->BUILDINGLEVEL() : 0;
}

float HeightAboveGround(const Building& b) { return b.LowestFloorY() - ConstValue::floorHeight; }

// Strikes of `damage` that break a floor of `hp`, at most kManyHits.
float HitsToBreak(const BigInteger& hp, const BigInteger& damage) {
  constexpr int kManyHits = 100000;
  if (damage <= 0) return kManyHits;
  const BigInteger hits = (hp + damage - 1) / damage;
  return hits > kManyHits ? static_cast<float>(kManyHits) : static_cast<float>(hits.IntValue());
}

}  // namespace autoplayer

void AutoPlayer::Start() {
  PlayEvents& ev = PlayEvents::Current();
  ev.heroHitBy.Connect(
      this, [](std::string_view source) { AutoPlayRecord::GetOrCreate()->HeartLost(autoplayer::Wave(), source); });
  ev.skillFired.Connect(this,
                        [](ESkill skill, EObjectClass) { AutoPlayRecord::GetOrCreate()->SkillFired(ToString(skill)); });
  ev.stageChangeStarted.Connect(
      this, [] { AutoPlayRecord::GetOrCreate()->Current().bossesBeaten.push_back((autoplayer::Wave() - 1) / 10); });
  ev.gameClear.Connect(this, [] {
    AutoPlayRecord::Run& r = AutoPlayRecord::GetOrCreate()->Current();
    r.gameClear = true;
    r.bossesBeaten.push_back((autoplayer::Wave() - 1) / 10);
  });
}

void AutoPlayer::Hold(std::string_view control, bool down) {
  const auto it = std::find(held_.begin(), held_.end(), control);
  if (down == (it != held_.end())) return;
  eng::Input::SetControl(control, down);
  if (down)
    held_.emplace_back(control);
  else
    held_.erase(it);
}

void AutoPlayer::Tap(std::string_view control, int frames) {
  for (const Press& p : presses_)
    if (p.control == control) return;
  eng::Input::SetControl(control, true);
  presses_.push_back({std::string(control), frames});
}

void AutoPlayer::Drag(eng::Vec2 from, eng::Vec2 to, int frames) {
  pointerSteps_.push_back({frame_, eng::EPointerPhase::Down, from});
  for (int k = 1; k <= frames; ++k)
    pointerSteps_.push_back({frame_ + k, eng::EPointerPhase::Move,
                             eng::Vec2::Lerp(from, to, static_cast<float>(k) / static_cast<float>(frames))});
  pointerSteps_.push_back({frame_ + frames + 1, eng::EPointerPhase::Up, to});
}

void AutoPlayer::ReleaseDue() {
  for (const PointerStep& p : pointerSteps_)
    if (p.frame <= frame_) eng::Input::InjectPointer(kPointer, p.phase, p.at);
  std::erase_if(pointerSteps_, [this](const PointerStep& p) { return p.frame <= frame_; });
  for (Press& p : presses_)
    if (--p.framesLeft <= 0) eng::Input::SetControl(p.control, false);
  std::erase_if(presses_, [](const Press& p) { return p.framesLeft <= 0; });
}

bool AutoPlayer::Threatens(const Building& b, int lane) {
  if (b.floorAnchor == EFloorAnchor::ALL) return true;
  const bool own = static_cast<int>(b.floorAnchor) == lane;
  return b.floorAnchorInverse ? !own : own;
}

int AutoPlayer::LaneOf(float x) {
  const int lane = static_cast<int>(std::lround(x / PlayerController::kLaneWidth)) + 1;
  return std::clamp(lane, 0, autoplayer::kLaneCount - 1);
}

void AutoPlayer::Update() {
  ++frame_;
  ReleaseDue();
  if (moveWait_ > 0) --moveWait_;
  if (slashWait_ > 0) --slashWait_;
  PlayerController* hero = PlayerController::Instance();
  BuildingManager* bm = BuildingManager::Instance();
  AutoPlayRecord* record = AutoPlayRecord::GetOrCreate();
  if (!recorded_ && hero && bm && hero->myWeapon) {
    const MyWeaponData& w = hero->myWeapon->weaponData;
    record->PlayStarted(bm->StartStage(), bm->BUILDINGLEVEL(), std::string(ToString(w.baseData.weaponKey)), w.Level,
                        hero->MyDamage().ToString());
    recorded_ = true;
  }
  if (bm) {
    AutoPlayRecord::Run& r = record->Current();
    r.waveReached = std::max(r.waveReached, bm->BUILDINGLEVEL());
  }
  if (Screens() || !hero) return;
  Play(*hero);
}

// The popups, panels and end screen; true while one of them (or a frozen moment) has the frame.
bool AutoPlayer::Screens() {
  GameManager* gm = GameManager::Instance();
  UIGameManager* ui = UIGameManager::Instance();
  if (!gm || !ui) return true;
  AutoPlayRecord::Run& r = AutoPlayRecord::GetOrCreate()->Current();
  const auto releaseAll = [this] {
    while (!held_.empty()) Hold(std::string(held_.back()), false);
  };
  const bool screenTapDue = frame_ - lastTap_ >= autoplayer::kScreenWait;
  for (std::string_view control : autoplayer::kTutorialControls) {
    if (!eng::Input::HasControl(control)) continue;
    releaseAll();
    if (screenTapDue && pointerSteps_.empty()) {
      // The skill lesson is a slide up the attack button's copy; the others are presses.
      eng::GameObject* slider = control == "tutorialSkill" ? eng::GameObject::Find("TutorialSkill") : nullptr;
      if (slider) {
        const eng::Rect box = eng::RectTransform::Of(slider)->WorldRect();
        const eng::Vec2 at{box.x + box.w / 2, box.y + box.h / 2};
        Drag(at, {at.x, at.y + autoplayer::kSlideUp}, 3);
      } else {
        Tap(control);
      }
      lastTap_ = frame_;
    }
    return true;
  }

  // The continue offer: a video when one is ready, else "No thanks" once it shows.
  if (ui->IsOfferRunning()) {
    releaseAll();
    if (!offerSeen_) {
      offerSeen_ = true;
      continueAsked_ = false;
      ++r.continuesOffered;
    }
    const bool videoReady = ADManager::GetOrCreate()->provider().IsRewardedVideoReady();
    if (takeContinue && videoReady && !continueAsked_ && eng::Input::HasControl("continueYes") && screenTapDue) {
      Tap("continueYes");
      continueAsked_ = true;
      lastTap_ = frame_;
    } else if ((!takeContinue || !videoReady) && eng::Input::HasControl("continueNo") && screenTapDue) {
      Tap("continueNo");
      lastTap_ = frame_;
    }
    return true;
  }
  if (const LocalAdScreen* ad = LocalAdScreen::Instance(); ad && ad->IsShowing()) {
    releaseAll();
    return true;  // a video pays only when watched to the end; an interstitial ends by itself too
  }
  if (offerSeen_) {
    // The offer is over: a continue brought a heart back, a refusal ended the run.
    if (!gm->isGameOver && RunState::Current().characterHp > 0) ++r.continuesTaken;
    if (gm->isGameOver || RunState::Current().characterHp > 0) offerSeen_ = false;
  }

  if (gm->isGameOver) {
    releaseAll();
    if (!r.gameOver) {
      r.gameOver = true;
      r.score = gm->score;
    }
    if (ui->isTouchBlock() || ++endFrames_ < endScreenWait) return true;
    if (takeCoinBonus && !bonusPressed_) {
      for (std::string_view bonus : {"bonus", "bonusFree"})
        if (eng::Input::HasControl(bonus)) Tap(bonus);
      bonusPressed_ = true;
      endFrames_ = 0;
    } else if (leaveEndScreen && !leftEndScreen_ && eng::Input::HasControl("lobby")) {
      Tap("lobby");
      leftEndScreen_ = true;
    }
    return true;
  }
  if (RunState::Current().gameClear) {
    releaseAll();
    if (eng::Input::HasControl("skip") && screenTapDue) {
      Tap("skip");
      lastTap_ = frame_;
    }
    return true;
  }
  if (gm->IsPaused() && eng::Input::HasControl("resume")) {
    releaseAll();
    if (screenTapDue) {
      Tap("resume");  // a pause the bot did not ask for (a key, a script) is lifted
      lastTap_ = frame_;
    }
    return true;
  }
  if (gm->IsPaused() || ui->isTouchBlock()) {
    // The buttons ignore presses under the block: let go, and press afresh once it lifts.
    releaseAll();
    return true;
  }
  return false;
}

void AutoPlayer::Play(PlayerController& hero) {
  BuildingManager* bm = BuildingManager::Instance();
  Character* body = hero.character.get();
  if (!bm || !body) return;
  const int lane = hero.positionIndex;
  const float heroY = hero.transform()->position().y;
  const bool canMove = !body->isCrossBuilding && moveWait_ == 0;

  // Hazards falling over each lane, and a live poison bomb low over his own.
  std::array<bool, autoplayer::kLaneCount> hazard{};
  bool bombLow = false;
  if (eng::Scene* scene = eng::SceneManager::GetActiveScene()) {
    for (eng::GameObject* root : scene->RootObjects()) {
      if (!root || !root->activeInHierarchy()) continue;
      const eng::Vec3 p = root->transform()->position();
      const float above = p.y - heroY;
      bool live = false;
      if (const auto* ball = root->GetComponent<FloorFireBall>()) live = !ball->IsBurst();
      if (const auto* bomb = root->GetComponent<FloorPoison>()) {
        live = !bomb->IsBurst() && !bomb->isDontExplosion;
        if (live && LaneOf(p.x) == lane && above < bombShieldHeight) bombLow = true;
      }
      if (live && above < hazardHeight && above > -1) hazard[static_cast<std::size_t>(LaneOf(p.x))] = true;
    }
  }

  // The buildings: which lanes a low lane-aimed one lands in, the nearest one, the one coming down on him.
  std::array<bool, autoplayer::kLaneCount> landing{};
  Building* near = nullptr;
  Building* threat = nullptr;
  for (const eng::Ref<Building>& ref : bm->spawnBuildingList) {
    Building* b = ref.get();
    if (!b || b->floorList.empty() || !b->LowestFloor()) continue;
    if (bm->IsBetterNearBuilding(b)) near = b;
    const float h = autoplayer::HeightAboveGround(*b);
    if (b->floorAnchor != EFloorAnchor::ALL && h < dodgeHeight && !b->IsOnGround())
      for (int l = 0; l < autoplayer::kLaneCount; ++l)
        if (Threatens(*b, l)) landing[static_cast<std::size_t>(l)] = true;
    if (Threatens(*b, lane) && (!threat || h < autoplayer::HeightAboveGround(*threat))) threat = b;
  }

  // A lane change out of danger, to the nearest safe lane.
  const auto unsafe = [&](int l) {
    return landing[static_cast<std::size_t>(l)] || hazard[static_cast<std::size_t>(l)];
  };
  bool moving = false;
  if (unsafe(lane) && canMove) {
    int best = -1;
    for (int l = 0; l < autoplayer::kLaneCount; ++l)
      if (!unsafe(l) && (best < 0 || std::abs(l - lane) < std::abs(best - lane))) best = l;
    if (best >= 0) {
      Tap(best < lane ? "left" : "right");
      moveWait_ = autoplayer::kMoveFrames;
      moving = true;
    }
  }

  // The shield: for a floor that lands before it can be broken, a building sitting on him, a bomb.
  const BigInteger damage = hero.MyDamage();
  bool wantShield = bombLow;
  if (threat && !moving && !(threat->floorAnchor != EFloorAnchor::ALL && !unsafe(lane))) {
    const float h = autoplayer::HeightAboveGround(*threat);
    const float vy = threat->rigidbody2D ? threat->rigidbody2D->velocity().y : 0;
    const float timeToLand = vy > autoplayer::kSlowFall ? 1e9f : h / std::max(-vy, autoplayer::kSlowFall);
    const Floor* lowest = threat->LowestFloor();
    const float hits = autoplayer::HitsToBreak(lowest->nowHp(), damage);
    // The next tap may be up to one interval away.
    const float timeToBreak = (hits + 1) * static_cast<float>(tapEvery) / 60.f;
    wantShield = wantShield || threat->IsOnGround() || (timeToLand < shieldLead && timeToBreak > timeToLand);
  }
  // Standing on a landed building (a slash's fall can end on its roof) he cannot strike down at it:
  // the shield's ray, starting inside the floor under him, throws it back up.
  for (const eng::Ref<Building>& ref : bm->spawnBuildingList)
    if (ref && ref->IsOnGround() && ref->LowestFloorY() < heroY - 1 && body->isJump()) wantShield = true;
  wantShield = wantShield && !hero.isShieldBlock;
  const bool shieldHeld = std::find(held_.begin(), held_.end(), "shield") != held_.end();
  if (wantShield && shieldHeld && !body->isShield() && frame_ - shieldPressed_ > autoplayer::kShieldSettle) {
    Hold("shield", false);  // a bounce lowered it: press afresh next frame
  } else if (wantShield != shieldHeld) {
    Hold("shield", wantShield);
    if (wantShield) shieldPressed_ = frame_;
  }

  // The weapon's skill and the slash.
  WeaponBase* weapon = hero.myWeapon.get();
  AutoPlayRecord::Run& r = AutoPlayRecord::GetOrCreate()->Current();
  if (near && weapon && weapon->SKILLGAUGERATIO() >= 1 && frame_ - lastSkill_ >= autoplayer::kSkillWait) {
    Tap("skill");
    lastSkill_ = frame_;
  }
  if (slashPressed_) {
    if (!hero.isJumpSlideMode) ++r.slashes;
    slashPressed_ = false;
  }
  if (near && hero.isJumpSlideMode && slashWait_ == 0 && !wantShield) {
    Tap("slash");
    slashPressed_ = true;
    slashWait_ = autoplayer::kSlashWait;
  }

  // Jumps: at a boss hovering out of reach, and while nothing hangs low, to fill the jump gauge.
  const bool grounded = !body->isJump() && !body->isCrossBuilding;
  bool lowest = true;  // nothing alive is lower than idleJumpHeight
  for (const eng::Ref<Building>& ref : bm->spawnBuildingList)
    if (ref && !ref->floorList.empty() && autoplayer::HeightAboveGround(*ref) < idleJumpHeight) lowest = false;
  const bool bossOutOfReach = near && near->myBuildingType == EBuilding::BOSS &&
                              autoplayer::HeightAboveGround(*near) > reachHeight &&
                              near->LowestFloorY() < BossBuilding::kHoverStopY;
  const bool idle = lowest && !hero.isJumpSlideMode && frame_ - lastJump_ >= autoplayer::kJumpWait &&
                    std::none_of(hazard.begin(), hazard.end(), [](bool h) { return h; });
  if (grounded && !wantShield && !moving && (bossOutOfReach || idle)) {
    Tap("jump", 2);  // the press crouches, the release springs
    lastJump_ = frame_;
  }

  // Attack while a floor is in reach, one tap every tapEvery frames.
  bool inReach = false;
  for (const eng::Ref<Building>& ref : bm->spawnBuildingList) {
    if (!ref || ref->floorList.empty() || !ref->LowestFloor()) continue;
    const float above = ref->LowestFloorY() - heroY;
    if (above < hero.attackRange + PlayerController::kRayStartDown) inReach = true;
  }
  if (inReach && !wantShield && !shieldHeld && frame_ - lastAttack_ >= tapEvery) {
    Tap("attack");
    lastAttack_ = frame_;
  }
}
