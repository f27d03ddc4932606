/*
 * Builds a falling column of floors and runs it from creation to destruction. Awake stacks the
 * floors, then sizes the collider and sets the fall parameters. FixedUpdate limits the fall speed,
 * and LateUpdate checks the lowest floor's height to block the hero's lane, land the building or
 * drive its hit-point bar. Landing leads either to a hit on the hero or to DestroyBuilding, while
 * bounces and lost floors clear the ground flag so that the next landing counts anew. The floor
 * list, ordered from the bottom up, underlies nearly all of this.
 */
#include "game/buildings/Building.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/buildings/BuildingManager.h"
#include "game/buildings/Floor.h"
#include "game/buildings/FloorBreakEffect.h"
#include "game/content/ConstValue.h"
#include "game/play/Character.h"
#include "game/play/GameManager.h"
#include "game/play/PlayEvents.h"
#include "game/play/PlayerController.h"

namespace {

constexpr int kRandomMinFloors = 6;   // a RANDOM building has 6 …
constexpr int kRandomMaxFloors = 11;  // … to 11 floors
constexpr int kFixedOrderBase = 5;    // sorting order of floor i of a non-RANDOM building: i + this
constexpr int kBossHpFactor = 20;     // a boss floor gets this many times BUILDINGHP
constexpr float kLandShakePower = 2.5f;
constexpr float kLandShakeTime = 0.4f;

Character* HeroBody() {
  PlayerController* hero = PlayerController::Instance();
  return hero ? hero->character.get() : nullptr;
}

}  // namespace

// The components come first and the floors second, because BuildingInit sizes the box from the
// floors and sets up the body.
void Building::Awake() {
  rigidbody2D = gameObject()->GetComponent<eng::Rigidbody2D>();
  boxCollider2D = gameObject()->GetComponent<eng::BoxCollider2D>();
  collider2D = gameObject()->GetComponent<eng::Collider2D>();
  FloorInit();
  BuildingInit();
}

Floor* Building::AddFloor(const eng::Template& t, int index, float localY) {
  eng::GameObject* go = eng::Instantiate(t, transform());
  if (!go) return nullptr;
  Floor* floor = go->GetComponent<Floor>();
  if (!floor) {
    eng::Destroy(go);
    return nullptr;
  }
  // The first floor's sprite height replaces the default before the callers work out the position
  // of the second floor, so the stacking follows the actual art.
  if (index == 0 && !floor->spriteRenderer.empty()) {
    const float measured = floor->spriteRenderer.front()->bounds().h;
    if (measured > 0) buildingHeight = measured;
    localY = 0;
  }
  go->transform()->SetLocalPosition({0, localY, 0});
  floor->myBuilding = this;
  floorList.push_back(floor);
  return floor;
}

// Without a manager each floor is built on a base of 1 hit point. Floor numbers come from the
// list's size, not the loop counter, so a template that yields no floor leaves no gap in the
// column.
void Building::FloorInit() {
  BuildingManager* bm = BuildingManager::Instance();
  const BigInteger hp = bm ? bm->BUILDINGHP() : BigInteger(1);
  if (myBuildingType == EBuilding::BOSS) {
    const BigInteger bossHp = hp * kBossHpFactor;
    for (std::size_t i = 0; i < floorObjs.size(); ++i) {
      const int index = static_cast<int>(floorList.size());
      if (Floor* f = AddFloor(floorObjs[i], index, buildingHeight * static_cast<float>(index))) f->SetHp(bossHp);
    }
    return;
  }
  if (myBuildingType == EBuilding::RANDOM) {
    if (floorObjs.empty()) return;
    const int count = static_cast<int>(floorObjs.size());
    // The limit is drawn again on each pass. Six floors are certain, since the draw is at least 6;
    // a seventh needs a draw of 7 or more (5 in 6), and an eleventh needs an 11. Short columns are
    // therefore commoner than tall ones, and all eleven come up in about 1.5 % of buildings.
    for (int i = 0; i < eng::Random::Range(kRandomMinFloors, kRandomMaxFloors + 1); ++i) {
      const float roll = eng::Random::Range(0.f, 100.f);
      int pick = 0;
      // The bottom floor is always entry 0. Above it, a roll at or under the percentage picks
      // among entries 1 to count - 1, which is why the pool must hold more than one.
      if (i > 0 && count > 1 && randomAnothorPercent >= roll) pick = eng::Random::Range(1, count);
      const int index = static_cast<int>(floorList.size());
      // Overlap shortens the step: with a height of 3.8 and an offset of 0.3, floor 2 sits at 7.0.
      const float y = (buildingHeight - offset) * static_cast<float>(index);
      if (Floor* f = AddFloor(floorObjs[static_cast<std::size_t>(pick)], index, y)) {
        // Higher floors get higher sorting orders, which settles the drawing order where
        // neighbours overlap.
        for (eng::SpriteRenderer* sr : f->spriteRenderer) sr->SetSortingOrder(index);
        f->SetHp(hp);
      }
    }
    return;
  }
  for (std::size_t i = 0; i < floorObjs.size(); ++i) {
    const int index = static_cast<int>(floorList.size());
    const float y = (buildingHeight - offset) * static_cast<float>(index);
    if (Floor* f = AddFloor(floorObjs[i], index, y)) {
      for (eng::SpriteRenderer* sr : f->spriteRenderer) sr->SetSortingOrder(index + kFixedOrderBase);
      f->SetHp(hp);
    }
  }
}

void Building::BuildingInit() {
  ResizeCollider();
  isOnGround_ = false;
  if (rigidbody2D) rigidbody2D->SetMass(kMass);
  BuildingManager* bm = BuildingManager::Instance();
  int wave = bm ? bm->BUILDINGLEVEL() : 1;
  // Bosses scale as if the wave were twice as high, so a boss at wave 25 gets the values of wave
  // 50.
  if (myBuildingType == EBuilding::BOSS) wave *= 2;
  const float t = eng::Mathf::InverseLerp(1, 50, static_cast<float>(wave));
  // Wave 1 gives a gravity ratio of 1 and a speed limit of 12; wave 50 gives 5 and 30.
  gravityRatio = 1 + eng::Mathf::Lerp(0, 4, t);
  limitVelocity = 10 + eng::Mathf::Lerp(2, 20, t);
  // Multiplies the scale already on the body, so a second call would compound it.
  if (rigidbody2D) rigidbody2D->SetGravityScale(rigidbody2D->gravityScale() * gravityRatio);
}

// With a pitch of 3 and floors at 0, 3 and 6, the box is 9 high and centred at 4.5. Once the
// lowest is gone it spans 3 to 9: 6 high, centred at 6. Without live floors the old box stays.
void Building::ResizeCollider() {
  if (!boxCollider2D || floorList.empty()) return;
  // The box covers the live floors: from the lowest one's base to one floor above the highest.
  const float pitch = myBuildingType == EBuilding::BOSS ? buildingHeight : buildingHeight - offset;
  float bottom = 0, top = 0;
  bool any = false;
  for (const eng::Ref<Floor>& f : floorList) {
    if (!f) continue;
    const float y = f->transform()->localPosition().y;
    bottom = any ? std::min(bottom, y) : y;
    top = any ? std::max(top, y + pitch) : y + pitch;
    any = true;
  }
  if (!any) return;
  boxCollider2D->SetSize({kColliderWidth, top - bottom});
  boxCollider2D->SetOffset({0, (top + bottom) / 2});
}

Floor* Building::LowestFloor() const {
  for (const eng::Ref<Floor>& f : floorList)
    if (f) return f.get();
  return nullptr;
}

float Building::LowestFloorY() const {
  const Floor* f = LowestFloor();
  return f ? f->transform()->position().y : 0.f;
}

void Building::FixedUpdate() {
  // Falling is negative y, hence the negated limit. Clamping also zeroes any sideways speed.
  if (rigidbody2D && rigidbody2D->velocity().y < -limitVelocity) rigidbody2D->SetVelocity({0, -limitVelocity});
  Fixed_Update();
}

// An inverse building counts as covering every lane here, although its landing test spares the
// hero's own lane.
bool Building::CoversHeroLane() const {
  if (floorAnchor == EFloorAnchor::ALL || floorAnchorInverse) return true;
  PlayerController* hero = PlayerController::Instance();
  return hero && floorAnchor == hero->myPosAnchor();
}

void Building::LateUpdate() {
  if (destroyed_) return;
  PlayerController* hero = PlayerController::Instance();
  BuildingManager* bm = BuildingManager::Instance();
  const bool nearest = bm && bm->IsBetterNearBuilding(this);
  const float y0 = LowestFloorY();

  if (nearest) {
    if (Character* body = HeroBody()) {
      // A low building outside the hero's lane matches neither branch and leaves the flag as it
      // was.
      if (y0 <= kCrossHeight && CoversHeroLane())
        body->isCrossBuilding = true;
      else if (y0 > kCrossHeight)
        body->isCrossBuilding = false;
    }
  }

  if (y0 < ConstValue::floorHeight) Land();
  // Land may have destroyed the building, and a destroyed one must not touch the bar.
  if (destroyed_) return;

  // Opening the bar is announced once; hit points are then sent every frame, starting with the
  // frame after.
  if (isHpBarOpen) {
    if (Floor* f = LowestFloor()) PlayEvents::Current().floorHp.Emit(f->nowHp(), f->maxHp);
  } else if (nearest && hero) {
    const float distance = eng::Vec2::Distance(hero->transform()->position().xy(), transform()->position().xy());
    if (distance < kHpBarDistance) {
      PlayEvents::Current().floorBarActive.Emit(true);
      isHpBarOpen = true;
    }
  }
}

// Can run again while the building rests, so stopping the body and snapping it to the ground are
// repeatable; the part after the isOnGround_ test happens once per landing.
void Building::Land() {
  Floor* lowest = LowestFloor();
  if (!lowest) return;
  if (rigidbody2D) {
    rigidbody2D->SetVelocity({0, 0});
    rigidbody2D->SetIsKinematic(true);
  }
  // Moves the whole building by the gap of its lowest floor, because after floors are lost that
  // floor is no longer at local height 0.
  transform()->Translate({0, ConstValue::floorHeight - lowest->transform()->position().y, 0});
  if (isOnGround_) return;
  isOnGround_ = true;
  const eng::Vec3 floorPos = lowest->transform()->position();
  if (GameManager* gm = GameManager::Instance()) {
    gm->DustGroundParticle(floorPos);
    gm->ShakeRotateCamera(kLandShakePower, kLandShakeTime);
  }
  if (floorAnchor == EFloorAnchor::ALL) {
    OnGroundHit();
    return;
  }
  PlayerController* hero = PlayerController::Instance();
  if (!hero) {
    DestroyBuilding();
    return;
  }
  // A hero above the lowest floor (in a jump) is not hit.
  const bool heroUnder = floorPos.y >= hero->transform()->position().y;
  const bool inHeroLane = floorAnchor == hero->myPosAnchor();
  // A normal building hurts only in its own lane, an inverse one only in the other lanes, and both
  // only when the hero is not above the lowest floor.
  const bool hurts = inHeroLane ? (heroUnder && !floorAnchorInverse) : (floorAnchorInverse && heroUnder);
  if (hurts)
    OnGroundHit();
  else
    DestroyBuilding();
}

void Building::OnGroundHit() {
  GameManager* gm = GameManager::Instance();
  // Comes before the ITEM exit, so a landed item costs the combo too, though it does not hurt the
  // hero.
  if (gm) gm->ResetCombo();
  if (myBuildingType == EBuilding::ITEM) {
    DestroyBuilding();
    return;
  }
  PlayEvents& events = PlayEvents::Current();
  events.heroHitBy.Emit(templateName);
  events.heroHit.Emit();
  events.heroHitFlash.Emit();
  if (Character* body = HeroBody()) body->isBuildingOnGround = true;
  if (gm) gm->ShakeRotateCamera(kLandShakePower, kLandShakeTime);
  if (Floor* lowest = LowestFloor(); lowest && lowest->fbe) lowest->fbe->OnGroundSound();
}

void Building::BounceBuilding(float ratio) {
  Floor* lowest = LowestFloor();
  if (!lowest) return;
  lowest->AnimatorAction();
  lowest->BouncePosition();
  if (GameManager* gm = GameManager::Instance()) gm->ShieldEffect(lowest->transform()->position());
  // Lifts the lowest floor off the ground line; with the flag cleared below, the next touchdown is
  // handled as a fresh landing.
  transform()->Translate({0, 0.01f, 0});
  isOnGround_ = false;
  if (rigidbody2D) {
    // The body must be dynamic again before the impulse, and zeroing its speed makes the throw
    // independent of how fast it was falling.
    rigidbody2D->SetIsKinematic(false);
    rigidbody2D->SetVelocity({0, 0});
    const float r = myBuildingType == EBuilding::BOSS ? ratio * 1.2f : ratio;
    // At mass 1000 and ratio 1 this adds 3.24 units/s upwards per unit of gravityRatio: 16.2 at a
    // ratio of 5. Scaling by gravityRatio keeps heavier-falling buildings from being thrown too
    // weakly, and bosses get a fifth more.
    rigidbody2D->AddForce({0, kBounceImpulse * gravityRatio * 0.72f * r}, eng::EForceMode2D::Impulse);
  }
  AfterBounce();
}

void Building::DestroyMe(Floor* floor) {
  BeforeDestroyFloor();
  auto it =
      std::find_if(floorList.begin(), floorList.end(), [floor](const eng::Ref<Floor>& f) { return f.get() == floor; });
  // The entry leaves the list before the collider is resized, so the box fits the remaining
  // floors; AllHit also relies on the list shrinking.
  if (it != floorList.end()) floorList.erase(it);
  if (floor) eng::Destroy(floor->gameObject());
  std::erase_if(floorList, [](const eng::Ref<Floor>& f) { return !f; });
  isOnGround_ = false;
  ResizeCollider();
  // Landing made the body kinematic, so it must be released to fall onto its next floor. Bosses
  // keep whatever state their pattern set.
  if (myBuildingType != EBuilding::BOSS && rigidbody2D && rigidbody2D->isKinematic())
    rigidbody2D->SetIsKinematic(false);
  if (floorList.empty()) DestroyBuilding();
}

void Building::DestroyBuilding() {
  if (destroyed_) return;
  // Set before the hook runs, so a nested call from there returns at once and the hook runs a
  // single time.
  destroyed_ = true;
  BeforeDestroy();
  if (BuildingManager* bm = BuildingManager::Instance()) bm->RemoveBuilding(this);
  if (Floor* lowest = LowestFloor()) lowest->DestroyEffect();
  // An inverse building blocks every lane (CoversHeroLane), so its going frees every lane too.
  if (PlayerController* hero = PlayerController::Instance()) {
    if (floorAnchor == EFloorAnchor::ALL || floorAnchorInverse || floorAnchor == hero->myPosAnchor())
      if (Character* body = HeroBody()) body->isCrossBuilding = false;
  }
  eng::Destroy(gameObject());
}

void Building::AllSetHp(const BigInteger& hp) {
  for (const eng::Ref<Floor>& f : floorList)
    if (f) f->SetHp(hp);
}

void Building::AllHit(const BigInteger& damage) {
  PlayerController* hero = PlayerController::Instance();
  const double p = hero ? hero->petAttackPowerPercent : 0;
  // The fraction becomes whole percents first: 0.25 with damage 200 gives 25 * 200 / 100 = 50.
  // Anything under one percent is cut off.
  const BigInteger bonus = BigInteger(static_cast<std::int64_t>(p * 100)) * damage / 100;
  // A floor that breaks leaves the list, so the walk stays on the same index after a break.
  for (std::size_t i = 0; i < floorList.size();) {
    Floor* f = floorList[i].get();
    const std::size_t before = floorList.size();
    if (!f) {
      ++i;
      continue;
    }
    f->Hit(damage, true, 1, false, false);
    if (floorList.size() < before) continue;
    if (p > 0) {
      // The bonus lands only on a floor that survived the main hit.
      f->Hit(bonus, false, 1, false, true);
      if (floorList.size() < before) continue;
    }
    ++i;
  }
}
