#pragma once
// One falling enemy: a rigid body (mass 1000) carrying a column of floors stacked from the bottom
// up. It falls towards the hero, lands (hurting him when it lands in his lane), can be thrown back
// up by the shield, loses floors one by one and is destroyed with its last floor or when it lands
// harmlessly outside the hero's lane. The spawner (BuildingManager) is told when it goes.
//
// Building is also the base of the boss buildings, which override its six hooks (each does nothing
// here), called in this order of a building's life:
//   Fixed_Update        every physics step, after the fall-speed clamp
//   BeforeDestroy       at the start of DestroyBuilding
//   BeforeDestroyFloor  at the start of DestroyMe, before a floor is removed
//   BeforeHit           at the start of every Floor::Hit on one of its floors that is not invincible
//   AfterHit            at the end of every such Floor::Hit
//   AfterBounce         at the end of BounceBuilding
// Hooks may start sequences and tweens; they must not destroy objects other than through Destroy().
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/content/BigInteger.h"
#include "game/content/Enums.h"

namespace eng {
class BoxCollider2D;
class Collider2D;
class Rigidbody2D;
}  // namespace eng
class Floor;

class Building : public eng::Behaviour {
 public:
  static constexpr float kMass = 1000;                // every building's body mass
  static constexpr float kColliderWidth = 9.057971f;  // width of the body's box (the whole view)
  static constexpr float kBounceImpulse = 4500;       // shield bounce: impulse × gravityRatio × 0.72 × ratio
  static constexpr float kCrossHeight = -0.9f;  // lowest floor at or below this blocks the hero's lane (ground + 2)
  static constexpr float kHpBarDistance = 8;    // hero-to-building distance that opens the hit-point bar

  // --- configured on the template ---
  EBuilding myBuildingType =
      EBuilding::NONE;  // BOSS, RANDOM and the others build floors differently; ITEM lands harmlessly
  EFloorAnchor floorAnchor = EFloorAnchor::ALL;  // the lane it falls in; ALL covers every lane
  bool floorAnchorInverse = false;               // reverses the lane test on landing
  float buildingHeight = 3.788043f;      // height of one floor (measured from the first floor's sprite at build time)
  float offset = 0;                      // overlap between stacked floors
  std::vector<eng::Template> floorObjs;  // floors bottom first; for RANDOM the pool (entry 0 the base floor)
  float randomAnothorPercent = 30;       // RANDOM: percent chance a floor above the first is another template
  float limitVelocity = 10;              // fastest fall speed (units/s); recomputed at build time
  std::string templateName;              // the template it was made from ("forest/woodBuildingSrc"), for the dump

  // --- run time ---
  eng::Ref<eng::Rigidbody2D> rigidbody2D;
  eng::Ref<eng::Collider2D> collider2D;
  eng::Ref<eng::BoxCollider2D> boxCollider2D;
  std::vector<eng::Ref<Floor>> floorList;  // the live floors, index 0 the lowest
  float gravityRatio = 1;                  // multiplier applied to the body's gravity scale at build time
  bool isHpBarOpen = false;                // the play screen's floor hit-point bar follows this building

  bool IsOnGround() const { return isOnGround_; }
  void SetIsOnGround(bool v) { isOnGround_ = v; }

  // The lowest live floor, or null.
  Floor* LowestFloor() const;
  // World y of the lowest floor (0 without floors).
  float LowestFloorY() const;
  // True once DestroyBuilding ran.
  bool IsDestroyed() const { return destroyed_; }

  // The building has landed on the hero.
  void OnGroundHit();
  // Throws the building up (the shield with ratio 1; bosses pinned on the hero with 1).
  void BounceBuilding(float ratio);
  // Removes one floor (Floor::Destroy calls it); the building falls onto its next floor.
  void DestroyMe(Floor* floor);
  // Removes the whole building.
  void DestroyBuilding();
  // Floor::SetHp(hp) on every floor.
  void AllSetHp(const BigInteger& hp);
  // Hits every floor once (critical numbers, plus the pet bonus hit).
  void AllHit(const BigInteger& damage);

  // --- hooks (see the top of the file) ---
  virtual void Fixed_Update() {}
  virtual void BeforeDestroy() {}
  virtual void BeforeDestroyFloor() {}
  virtual void BeforeHit() {}
  virtual void AfterHit() {}
  virtual void AfterBounce() {}

 protected:
  // When created: fetches the body and collider, then FloorInit() and BuildingInit().
  void Awake() override;
  // Fall-speed clamp, then Fixed_Update().
  void FixedUpdate() override;
  // After all updates: lane blocking, landing, the hit-point bar.
  void LateUpdate() override;

  void FloorInit();
  void BuildingInit();
  // Sizes the body's box over the live floors.
  void ResizeCollider();
  // Whether the building covers the hero's lane for the lane-blocking test.
  bool CoversHeroLane() const;

 private:
  // Creates floor `index` from `t` as a child, places it at local y and links it. Null when the
  // template builds nothing or no Floor.
  Floor* AddFloor(const eng::Template& t, int index, float localY);
  void Land();

  bool isOnGround_ = false;
  bool destroyed_ = false;
};
