/*
 * Flies the slash upwards in fixed steps and spends its power on the floors its trigger enters.
 * Running out of power, the timer, a game over or a stage change can end it, and those paths meet
 * in End, where dead_ lets the first one through. SetPower has to be called before the first
 * contact, since the cost is compared with myHp.
 */
#include "game/play/SkillSlash.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/buildings/BuildingManager.h"
#include "game/buildings/Floor.h"
#include "game/play/CameraFollow.h"
#include "game/play/Character.h"
#include "game/play/GameManager.h"
#include "game/play/PlayEvents.h"
#include "game/play/PlayerController.h"

namespace {
constexpr const char* kSelfDie = "SelfDie";
}  // namespace

void SkillSlash::SetPower(const BigInteger& hp) {
  myHp = hp;
  startHp = hp;
}

void SkillSlash::OnEnable() {
  PlayEvents& events = PlayEvents::Current();
  events.touchBlockChanged.Emit(true);
  // Just sets a flag, so the flight ends in the next Update and not in the middle of the event's
  // emission.
  events.stageChangeStarted.Connect(this, [this] { abortPending_ = true; });
  Invoke(
      kSelfDie, [this] { SelfDie(); }, kLifeTime);
  if (followCamera)
    if (CameraFollow* cam = CameraFollow::Instance()) cam->targetTrans = transform();
  if (BuildingManager* bm = BuildingManager::Instance()) bm->buildingSpawnPause = true;
}

// At 30 units per second for 0.6 s the slash climbs about 18 units.
void SkillSlash::FixedUpdate() {
  if (dead_) return;
  transform()->SetPosition(transform()->position() + eng::Vec3{0, speedPerSec * eng::Time::DeltaTime(), 0});
}

void SkillSlash::Update() {
  if (dead_) return;
  const GameManager* gm = GameManager::Instance();
  if (abortPending_ || (gm && gm->isGameOver)) End(false);
}

void SkillSlash::OnTriggerEnter2D(eng::Collider2D* other) {
  if (dead_ || !other) return;
  Floor* floor = other->gameObject()->GetComponentInParent<Floor>();
  if (!floor || floor->IsBroken()) return;
  PlayerController* hero = PlayerController::Instance();
  // Read before the strike changes the floor. With power 100 a floor of 30 costs 31, leaves 69 and
  // is struck with 100; a next floor of 69 costs 70, so it is struck with 69 and the flight ends.
  const BigInteger cost = floor->nowHp() + 1;
  if (myHp >= cost) {
    myHp = myHp - cost;
    if (hero) hero->FloorAttack(floor, startHp);
  } else {
    if (hero) hero->FloorAttack(floor, myHp);
    SelfDie();
  }
}

void SkillSlash::SelfDie() { End(true); }

void SkillSlash::End(bool closing) {
  if (dead_) return;
  // Set first, so a call that comes back here during the steps below does nothing.
  dead_ = true;
  CancelInvoke(kSelfDie);
  const GameManager* gm = GameManager::Instance();
  const bool over = gm && gm->isGameOver;
  if (closing && !over) PlayEvents::Current().touchBlockChanged.Emit(false);
  PlayerController* hero = PlayerController::Instance();
  if (followCamera)
    if (CameraFollow* cam = CameraFollow::Instance(); cam && hero) cam->targetTrans = hero->transform();
  if (hero) {
    if (Character* c = hero->character.get()) {
      if (c->collider2D) c->collider2D->SetIsTrigger(false);
      if (c->rigidbody2D) {
        c->rigidbody2D->SetIsKinematic(false);
        c->rigidbody2D->SetVelocity({0, kHeroThrowUp});
      }
      c->InAir();
    }
    hero->transform()->SetPosition(transform()->position() + eng::Vec3{0, -kHeroBelow, 0});
    hero->SetSpriteColor(eng::Color::White());
    hero->GhostOn();
    // Scheduled on the hero, not on the slash, because the slash is destroyed at the end of this
    // method.
    hero->Invoke(
        "SlashGhostOff", [hero] { hero->GhostOff(); }, 1.5f);
  }
  // Released on an aborted flight too, unlike the touch block.
  if (BuildingManager* bm = BuildingManager::Instance()) bm->buildingSpawnPause = false;
  if (closing && !over) {
    if (GameManager* g = GameManager::Instance()) g->HitParticle(transform()->position(), 0);
    if (hero) hero->AttackFloorRayCast(1, 1);
  }
  eng::Destroy(gameObject());
}
