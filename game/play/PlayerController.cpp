/*
 * Turns key presses and calls from other code into hero actions, and keeps the state that decides
 * whether each one is allowed. An attack casts a ray upwards, gathers the floors it meets and
 * passes each to a single-floor strike, which handles pet bonuses, gauge and combo. Shield, slash,
 * flash and blink run as named sequences beside the frame update, so starting and stopping them
 * goes by name. The lane index is the source of truth for the x position: moves change it first
 * and the body follows by tween or by direct placement. Component references are filled in Start,
 * so nearly every method checks them for null before use.
 */
#include "game/play/PlayerController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Input.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Trail.h"
#include "engine/seq/Wait.h"
#include "engine/tween/Tweens.h"
#include "game/buildings/Building.h"
#include "game/buildings/BuildingTemplates.h"
#include "game/buildings/Floor.h"
#include "game/buildings/FloorPoison.h"
#include "game/play/CameraFollow.h"
#include "game/play/Character.h"
#include "game/play/GameManager.h"
#include "game/play/PlayEvents.h"
#include "game/play/PlaySfx.h"
#include "game/play/RunState.h"
#include "game/play/ShieldBase.h"
#include "game/play/SkillSlash.h"
#include "game/play/WeaponBase.h"
#include "game/save/ComfortOptions.h"

namespace {

constexpr const char* kShieldCheck = "ShieldCheck";
constexpr const char* kShieldCoolDown = "ShieldCoolDown";
constexpr const char* kFlash = "CharacterFlash";
constexpr const char* kBlink = "CharacterBlink";
constexpr eng::Color kTrailColor{0, 1, 1, 0.5f};  // cyan afterimages, half see-through
constexpr int kTrailLength = 16;
constexpr int kTrailSpacing = 2;
constexpr float kCriticalSparkSpreadX = 3.5f;  // critical-mode lightning around the floor
constexpr float kCriticalSparkSpreadY = 3;

// ratio × 100 truncated, applied in integer arithmetic: truncate(ratio × 100) × value ÷ 100.
BigInteger ApplyPercent(double ratio, const BigInteger& value) {
  // The cast drops any fraction of a percent before the multiplication: ratio 0.155 with value 200
  // gives 15 × 200 ÷ 100 = 30, not 31. A ratio under 0.01 therefore yields 0.
  return BigInteger(static_cast<std::int64_t>(ratio * 100)) * value / 100;
}

}  // namespace

void PlayerController::Awake() {
  RegisterInstance();
  positionIndex = 1;
  myPosAnchor_ = EFloorAnchor::Mid;
  floorLayerMask = eng::Physics2D::GetMask({"Floor"});
  hazardLayerMask = eng::Physics2D::GetMask({"Hazard"});
  modelTrans = transform()->Find("Model");
  // The pet bonuses are zeroed on waking, so SetPetData has to be called after that or its values
  // are lost.
  petAttackPowerPercent = 0;
  petCriticalPercent = 0;
  petShieldCoolTime = 0;
  petGoldBonus = 0;
  petBonusHeart = 0;
}

void PlayerController::Start() {
  character = gameObject()->GetComponent<Character>();
  myWeapon = gameObject()->GetComponentInChildren<WeaponBase>(true);
  myShield = gameObject()->GetComponentInChildren<ShieldBase>(true);
  spriteRenderers.clear();
  // The body's pictures: the rig under "Model" (overlays and effects beside it are not the hero).
  const eng::GameObject* body = modelTrans ? modelTrans->gameObject() : gameObject();
  for (eng::SpriteRenderer* r : body->GetComponentsInChildren<eng::SpriteRenderer>(true))
    spriteRenderers.emplace_back(r);
  // Needs the renderer list filled just above, as does AddTrails; with an empty list both would do
  // nothing.
  SetCharacterWhite(0);
  AddTrails();
}

// The flash amount is written into shared materials, which can outlive this hero, so it is put
// back to 0 before he goes.
void PlayerController::OnDestroy() { SetCharacterWhite(0); }

void PlayerController::AddTrails() {
  ghostSpritesList.clear();
  for (const eng::Ref<eng::SpriteRenderer>& r : spriteRenderers) {
    if (!r) continue;
    auto* trail = r->gameObject()->AddComponent<eng::Trail>();
    // Child objects with pictures are in the renderer list themselves and get their own trail, so
    // this one leaves them out.
    trail->includeChildren = false;
    trail->color = kTrailColor;
    trail->length = kTrailLength;
    trail->spacing = kTrailSpacing;
    trail->materials = ghostMaterials;
    trail->SetOn(false);
    ghostSpritesList.emplace_back(trail);
  }
}

void PlayerController::OnEnable() {
  // Scripts and the bot press these by name; the keys stand in for the touch gestures.
  skillControl_ = eng::Input::RegisterControl(kSkillControl, {});
  slashControl_ = eng::Input::RegisterControl(kSlashControl, {});
}

// Gives back the two handles from OnEnable, so every enable is matched by one release of the named
// controls.
void PlayerController::OnDisable() {
  eng::Input::UnregisterControl(skillControl_);
  eng::Input::UnregisterControl(slashControl_);
}

void PlayerController::Update() { ReadKeyboard(); }

void PlayerController::ReadKeyboard() {
  // A paused run takes no action from the keys (the pause screen blocks the buttons the same way);
  // only letting go of the shield still lowers it, so it is not stuck up after the pause.
  if (const GameManager* gm = GameManager::Instance(); gm && gm->IsPaused()) {
    if (eng::Input::GetKeyUp("Down")) ShieldOff();
    return;
  }
  // The skill and the slash stand in for slides on the touch buttons, which the touch block stops.
  if (!RunState::Current().isTouchBlock) {
    if (eng::Input::GetKeyDown(kSkillKey) || eng::Input::GetControlDown(kSkillControl)) Skill();
    if (eng::Input::GetKeyDown(kSlashKey) || eng::Input::GetControlDown(kSlashControl)) SlideJumpSkill();
  }
  if (eng::Input::GetKey("X")) Attack();
  // Press is tested before release, so if both arrive in one frame JumpReady still comes before
  // Jump, and likewise Shield before ShieldOff.
  if (eng::Input::GetKeyDown("Up")) JumpReady();
  if (eng::Input::GetKeyUp("Up")) Jump();
  if (eng::Input::GetKeyDown("Down")) Shield();
  if (eng::Input::GetKeyUp("Down")) ShieldOff();
  if (eng::Input::GetKeyDown("Left")) MoveLeft();
  if (eng::Input::GetKeyDown("Right")) MoveRight();
}

// Without a GameManager the game-over test is passed over and only the hit lock counts.
bool PlayerController::ActionLocked() const {
  const GameManager* gm = GameManager::Instance();
  if (gm && gm->isGameOver) return true;
  return RunState::Current().hitSpastic;
}

// --- actions ---

void PlayerController::Attack() {
  if (ActionLocked()) return;
  AttackFloorRayCast(1, 1);
  if (character) {
    character->Attack();
    character->isBuildingOnGround = false;
    // ShieldOff also starts the cooldown, so attacking from behind a raised shield costs the
    // player the shield for that time.
    if (character->isShield()) ShieldOff();
  }
}

void PlayerController::JumpReady() {
  if (ActionLocked() || !character) return;
  character->JumpReady();
}

void PlayerController::Jump() {
  if (ActionLocked() || !character) return;
  character->Jump();
}

void PlayerController::Shield() {
  if (ActionLocked() || isShieldBlock || !character) return;
  character->ShieldOn();
  StartSequence(kShieldCheck, ShieldCheck());
  // Only ShieldCoolDown adds to this counter, so it stays at 0 for as long as the shield is up and
  // the cooldown then counts from the start.
  shieldCoolTotaltime = 0;
}

void PlayerController::ShieldOff() {
  // Leaving early when the shield is already down keeps a late key release, for instance after a
  // bounce, from starting the cooldown again.
  if (!character || !character->isShield()) return;
  character->ShieldOff();
  isShielding = false;
  // The check may be the caller (a bounce); it finishes its own steps and ends.
  if (!inShieldCheck_) StopSequence(kShieldCheck);
  StartSequence(kShieldCoolDown, ShieldCoolDown());
  PlayEvents::Current().shieldCoolDownStarted.Emit();
}

void PlayerController::Skill() {
  if (ActionLocked()) return;
  if (!myWeapon) {
    eng::Log::Error("weapon is null");
    return;
  }
  // The weapon decides: Character::Attack follows only if SkillActive returns true. No floor ray
  // is cast here, unlike in Attack.
  if (myWeapon->SkillActive() && character) character->Attack();
}

void PlayerController::SlideJumpSkill() {
  // The slide is only offered in the slide mode, which this ends: one slash per full gauge.
  if (ActionLocked() || !isJumpSlideMode) return;
  // Gauge and mode are cleared before the delayed spawn, so a second press during the delay fails
  // the guard above and cannot launch another slash.
  jumpGauge = 0;
  jumpButtonFill = 0;
  isJumpSlideMode = false;
  if (CameraFollow* cam = CameraFollow::Instance()) cam->CameraIdentity();
  PlaySfx("player_skill_left");
  StartSequence("SlashSpawn", SlashSpawn());
}

eng::Sequence PlayerController::SlashSpawn() {
  co_await eng::wait::Seconds(kSlashDelay);
  // The slash itself (its flight and its hits) is the weapon's; without a slash template there is
  // nothing to launch and the hero stays visible.
  if (!skillEffectSrc) co_return;
  eng::GameObject* g = eng::Instantiate(skillEffectSrc, transform()->position() + eng::Vec3{0, kSlashUp, 0}, 0);
  if (!g) co_return;
  // Damage is read when the slash appears, not when the key was pressed. With MyDamage 50 the
  // slash carries 50 × 8 = 400.
  if (auto* slash = g->GetComponent<SkillSlash>()) slash->SetPower(MyDamage() * BigInteger(kSlashPower));
  // Hides him only once the slash exists. This class does not raise the alpha again; that is left
  // to callers of SetSpriteColor.
  SetSpriteColor({1, 1, 1, 0});
}

void PlayerController::MoveLeft() {
  if (positionIndex <= 0 || (character && character->isCrossBuilding)) return;
  GhostOn();
  positionIndex = std::clamp(positionIndex - 1, 0, 2);
  // The cast relies on EFloorAnchor being numbered like the lanes, with Mid equal to 1. Index and
  // anchor change at once, while the body is still on its way.
  myPosAnchor_ = static_cast<EFloorAnchor>(positionIndex);
  PositionMove();
}

void PlayerController::MoveRight() {
  if (positionIndex >= 2 || (character && character->isCrossBuilding)) return;
  GhostOn();
  positionIndex = std::clamp(positionIndex + 1, 0, 2);
  myPosAnchor_ = static_cast<EFloorAnchor>(positionIndex);
  PositionMove();
}

void PlayerController::PositionMove() {
  // A running lane tween is ended first, or two tweens would pull at x together. The new target
  // comes from the index and not from where he is now, so a quick second press still lands on a
  // lane: −2.8, 0 or 2.8.
  eng::Tweens::Kill(transform());
  PlaySfx("player_move");
  // The callback holds a Ref rather than the bare pointer, so it can tell when the hero is gone
  // before the tween completes.
  eng::Ref<PlayerController> self = this;
  eng::Tweens::MoveX(transform(), static_cast<float>(positionIndex) * kLaneWidth - kLaneWidth, kMoveTime)
      .OnComplete([self] {
        if (self) self->GhostOff();
      });
}

void PlayerController::SetLane(int index) {
  positionIndex = std::clamp(index, 0, 2);
  myPosAnchor_ = static_cast<EFloorAnchor>(positionIndex);
  // A tween left running would drag him away from the lane he is about to be placed in.
  eng::Tweens::Kill(transform());
  eng::Vec3 p = transform()->position();
  p.x = static_cast<float>(positionIndex) * kLaneWidth - kLaneWidth;
  transform()->SetPosition(p);
}

void PlayerController::KeepToLane() {
  // During a lane change x is meant to lie between lanes, so correcting it would cut the move
  // short.
  if (eng::Tweens::IsTweening(transform())) return;
  const float laneX = static_cast<float>(positionIndex) * kLaneWidth - kLaneWidth;
  eng::Vec3 p = transform()->position();
  if (p.x == laneX) return;
  p.x = laneX;
  transform()->SetPosition(p);
  if (character && character->rigidbody2D) {
    const eng::Vec2 v = character->rigidbody2D->velocity();
    // Only the sideways speed is removed, so he does not drift off again; the jump or fall goes on
    // unchanged.
    character->rigidbody2D->SetVelocity({0, v.y});
  }
}

void PlayerController::DropInPlace(bool hold) {
  if (!character) return;
  Character* c = character.get();
  if (hold && c->rigidbody2D) {
    c->rigidbody2D->SetIsKinematic(true);
    c->rigidbody2D->SetVelocity({0, 0});
  }
  transform()->SetPosition({0, kDropHeight, 0});
  // Brings index and anchor in line with the middle lane (1 × 2.8 − 2.8 = 0) and ends any lane
  // tween that would pull him aside. The height set above is kept.
  SetLane(1);
  if (c->collider2D) c->collider2D->SetIsTrigger(false);
  c->InAir();
}

void PlayerController::DropInFall() {
  if (!character || !character->rigidbody2D) return;
  character->rigidbody2D->SetIsKinematic(false);
  character->rigidbody2D->SetVelocity({0, -kDropSpeed});
}

void PlayerController::DropIn() {
  DropInPlace(false);
  // The limit of 30 lies above the drop speed of 20, so the fall is not held back by it.
  if (character) character->limitVelocity = kDropLimitVelocity;
  DropInFall();
}

// --- attack ---

void PlayerController::AttackFloorRayCast(double damageRatio, float rangeRatio) {
  const eng::Vec3 pos = transform()->position();
  // The ray starts 0.5 below his position, so with attackRange 4.8 and rangeRatio 1 it reaches 4.3
  // above it.
  const auto hits =
      eng::Physics2D::RaycastAll({pos.x, pos.y - kRayStartDown}, {0, 1}, attackRange * rangeRatio, floorLayerMask);
  const bool critical = myWeapon && myWeapon->isCriticalMode();
  const bool dragon = myWeapon && myWeapon->IsDragonMode();
  if (!hits.empty() && critical) {
    if (GameManager* gm = GameManager::Instance()) gm->ShakePositionCamera(0.3f, 0.4f);
    PlayEvents::Current().whiteFlash.Emit(0.25f, 0);
  }
  // Resolve every floor before the first strike: a strike may break (and destroy) a floor.
  std::vector<eng::Ref<Floor>> floors;
  for (const eng::RaycastHit2D& hit : hits) {
    Floor* floor = hit.collider ? hit.collider->gameObject()->GetComponentInParent<Floor>() : nullptr;
    if (!floor) {
      eng::Log::Error("floor is null");
      continue;
    }
    // Several colliders may lead to the same Floor; listing it once keeps one attack from striking
    // it twice.
    if (std::none_of(floors.begin(), floors.end(), [floor](const eng::Ref<Floor>& f) { return f.get() == floor; }))
      floors.emplace_back(floor);
  }
  const BigInteger base = MyDamage();
  for (const eng::Ref<Floor>& floor : floors) {
    // An earlier strike in this loop may have destroyed this floor, in which case its Ref reads
    // null.
    if (!floor) continue;
    // Example: base 200 and a roll of 10 give 220, critical mode makes it 660, dragon mode 990.
    // Since this is integer arithmetic, a base below 5 gets no upward spread: 4 × 20 ÷ 100 is 0.
    BigInteger d = base + base * BigInteger(eng::Random::Range(-20, 20)) / 100;
    if (critical) d = d * 3;
    if (dragon) d = d + d / 2;
    d = ApplyPercent(damageRatio, d);
    FloorAttack(floor.get(), d);
  }
}

void PlayerController::FloorAttack(Floor* floor, const BigInteger& damage) {
  if (!floor) return;
  eng::Ref<Floor> target = floor;
  BigInteger d = damage;
  bool isPetCritical = false;
  // The comparison is strict, so a chance of 0 can never succeed, even on a roll of exactly 0.
  if (eng::Random::Range(0.f, 100.f) < petCriticalPercent) {
    PlaySfx("player_critical");
    d = d * 2;
    if (GameManager* gm = GameManager::Instance()) gm->ShakePositionCamera(0.6f, 0.2f);
    isPetCritical = true;
  }
  const bool critical = myWeapon && myWeapon->isCriticalMode();
  const bool dragon = myWeapon && myWeapon->IsDragonMode();
  // Copied before the hit, because the floor may be destroyed by it and the lightning below still
  // needs the place.
  const eng::Vec3 floorPos = floor->transform()->position();
  bool broke = floor->Hit(d, isPetCritical || critical || dragon, 1, isPetCritical, false);
  if (broke && character) character->Velocity();
  // The pet's extra hit comes only if the floor survived the first one. It is taken from d after
  // any pet doubling: with 0.1, a hit of 200 adds 20, and a doubled one of 400 adds 40.
  if (!broke && petAttackPowerPercent > 0 && target) {
    broke = target->Hit(ApplyPercent(petAttackPowerPercent, d), false, 1, false, true);
    if (broke && character) character->Velocity();
  }
  // Gauge and combo go up once per strike, whether or not the floor broke and whether or not the
  // pet hit as well.
  if (myWeapon) myWeapon->SkillGaugeUp();
  if (GameManager* gm = GameManager::Instance()) gm->AddCombo();
  if (critical) {
    for (const eng::Template* t : {&hitParticle01Src, &hitParticle02Src, &hitParticle03Src}) {
      const eng::Vec3 at = floorPos + eng::Vec3{eng::Random::Range(-kCriticalSparkSpreadX, kCriticalSparkSpreadX),
                                                eng::Random::Range(0.f, kCriticalSparkSpreadY), 0};
      const float rot = eng::Random::Range(0.f, 360.f);
      if (*t) eng::Instantiate(*t, at, rot);
      PlaySfx("player_lightning");
    }
  }
}

// --- shield ---

eng::RaycastHit2D PlayerController::ShieldRay(eng::Vec2 origin) const {
  // Floors, and among the hazards only poison bombs: a fireball or a vine is no shield target.
  for (const eng::RaycastHit2D& hit :
       eng::Physics2D::RaycastAll(origin, {0, 1}, kShieldReach, floorLayerMask | hazardLayerMask)) {
    if (!hit.collider) continue;
    eng::GameObject* go = hit.collider->gameObject();
    // Other hazards are skipped rather than ending the search, so a floor behind a fireball is
    // still found. Taking the first match as the nearest relies on RaycastAll returning hits in
    // order of distance.
    if (go->layer() != BuildingTemplates::kHazardLayer || go->GetComponentInParent<FloorPoison>()) return hit;
  }
  return {};
}

eng::Sequence PlayerController::ShieldCheck() {
  co_await eng::wait::Frame();
  isShielding = true;
  for (;;) {
    co_await eng::wait::FixedStep();
    const eng::Vec3 pos = transform()->position();
    const eng::RaycastHit2D hit = ShieldRay({pos.x, pos.y - kRayStartDown});
    // An empty hit means nothing is in reach yet; the check tries again on the next physics step
    // until something is met or ShieldOff stops it.
    if (!hit) continue;
    if (FloorPoison* bomb = hit.collider->gameObject()->GetComponentInParent<FloorPoison>())
      bomb->MoveSide();
    else if (Building* building = hit.collider->gameObject()->GetComponentInParent<Building>())
      building->BounceBuilding(1);
    // Tells ShieldOff not to stop this sequence while it is itself the caller; otherwise the
    // sound, combo and velocity steps below could be lost.
    inShieldCheck_ = true;
    if (character) character->DownBounce();
    ShieldOff();
    inShieldCheck_ = false;
    PlaySfx("player_shield");
    // A bounce taken while not jumping breaks the combo; one taken in mid-jump keeps it.
    if (character && !character->isJump())
      if (GameManager* gm = GameManager::Instance()) gm->ResetCombo();
    isShielding = false;
    if (character) character->Velocity();
    co_return;
  }
}

eng::Sequence PlayerController::ShieldCoolDown() {
  isShieldBlock = true;
  for (;;) {
    co_await eng::wait::Frame();
    shieldCoolTotaltime += eng::Time::DeltaTime();
    // The limit is worked out afresh each frame, so a changed pet bonus counts at once: 1.3 with a
    // bonus of 0.3 ends after about 1 second. DeltaTime is used here, whereas the flash and blink
    // run on unscaled time.
    if (shieldCoolTotaltime >= shieldCoolTime - petShieldCoolTime) break;
  }
  isShieldBlock = false;
}

float PlayerController::SHIELDCOOLTIMERATIO() const {
  const float total = shieldCoolTime - petShieldCoolTime;
  // Runs from 0 to about 1 as the cooldown passes, such as 0.65 ÷ 1.3 = 0.5. A bonus that uses up
  // the whole cool time counts as ready and avoids dividing by zero.
  return total > 0 ? shieldCoolTotaltime / total : 1;
}

// --- weapon, pets ---

BigInteger PlayerController::MyDamage() const { return myWeapon ? myWeapon->MyDamage() : BigInteger(0); }

void PlayerController::SetPetData(const PetData& data) {
  petAttackPowerPercent = 0;
  petShieldCoolTime = 0;
  petCriticalPercent = 0;
  petGoldBonus = 0;
  myPetData = data;
  for (std::size_t i = 0; i < data.petAbilitys.size(); ++i) {
    // Abilities and values are paired by index; an ability without a value counts as 0. If an
    // ability is listed twice, the later value replaces the earlier one.
    const float value = i < data.petAbilityValues.size() ? data.petAbilityValues[i] : 0;
    switch (data.petAbilitys[i]) {
      case EPetAbility::ATTACKPOWER:
        petAttackPowerPercent = value;
        break;
      case EPetAbility::SHIELDCOOLTIME:
        petShieldCoolTime = value;
        break;
      case EPetAbility::CRITICAL:
        petCriticalPercent = value;
        break;
      case EPetAbility::GOLDBONUS:
        petGoldBonus = value;
        break;
      case EPetAbility::BONUSHEART:
        petBonusHeart = 1;
        break;
      default:
        break;
    }
  }
}

// --- looks ---

void PlayerController::GhostOn() {
  for (const eng::Ref<eng::Trail>& t : ghostSpritesList)
    if (t) t->SetOn(true);
}

void PlayerController::GhostOff() {
  // Critical mode keeps the trails on, so the end of a lane change must not switch them off. To
  // clear them after that mode, GhostOff has to be called once isCriticalMode is false.
  if (myWeapon && myWeapon->isCriticalMode()) return;
  for (const eng::Ref<eng::Trail>& t : ghostSpritesList)
    if (t) t->SetOn(false);
}

void PlayerController::SetFlash(float amount) {
  // All flash and blink brightness passes through here, so the comfort setting applies to every
  // one of them.
  amount = ComfortOptions::FlashAmount(amount);
  for (const eng::Ref<eng::SpriteRenderer>& r : spriteRenderers)
    if (r) r->sharedMaterial()->SetFloat(eng::Material::kFlashAmount, amount);
}

void PlayerController::SetCharacterWhite(float alpha) { SetFlash(alpha); }

void PlayerController::SetSpriteColor(eng::Color color) {
  for (const eng::Ref<eng::SpriteRenderer>& r : spriteRenderers)
    if (r) r->SetColor(color);
}

void PlayerController::CharacterFlash() { StartSequence(kFlash, FlashSequence()); }

eng::Sequence PlayerController::FlashSequence() {
  double t = 0;
  for (;;) {
    // The amount is written before the time test, so the last pass sets exactly 0 and no white
    // tint remains. Halfway, at 0.65 seconds, it is 0.5.
    SetFlash(std::clamp(1.f - static_cast<float>(t) / kFlashTime, 0.f, 1.f));
    if (t >= kFlashTime) break;
    co_await eng::wait::Frame();
    t += eng::Time::UnscaledDeltaTime();
  }
}

void PlayerController::CharacterBlink() {
  if (lightningPaGicPaGicObj) lightningPaGicPaGicObj->SetActive(true);
  StartSequence(kBlink, BlinkSequence());
}

eng::Sequence PlayerController::BlinkSequence() {
  double t = 0;
  for (;;) {
    // A triangle wave 1 → 0 → 1 with kBlinkHalf seconds per side, on real time.
    const double phase = std::fmod(t, 2.0 * kBlinkHalf);
    // With 0.5 seconds per side, t = 0.25 gives 0.5, t = 0.5 gives 0, t = 0.75 gives 0.5, and at t
    // = 1 the phase wraps and the amount is 1 again. The loop has no end of its own;
    // StopCharacterBlink ends it.
    const float amount = phase < kBlinkHalf ? 1.f - static_cast<float>(phase) / kBlinkHalf
                                            : static_cast<float>(phase - kBlinkHalf) / kBlinkHalf;
    SetFlash(amount);
    co_await eng::wait::Frame();
    t += eng::Time::UnscaledDeltaTime();
  }
}

void PlayerController::StopCharacterBlink() {
  if (lightningPaGicPaGicObj) lightningPaGicPaGicObj->SetActive(false);
  StopSequence(kBlink);
  // The blink can be stopped at any brightness, so the flash is cleared after the sequence is
  // stopped and can no longer write to it.
  SetFlash(0);
}

void PlayerController::CharacterPositionReset() {
  transform()->SetPosition({0, Character::kGroundY, 0});
  if (character && character->rigidbody2D) character->rigidbody2D->SetVelocity({0, 0});
}

void PlayerController::JumpGaugeUp() {
  ++jumpGauge;
  // Both sides are cast because integer division would give 0 until the gauge is full. With a
  // maximum of 3 the fill goes 0.33, 0.67, 1, and a fourth jump without a slash makes it 1.33.
  jumpButtonFill = static_cast<float>(jumpGauge) / static_cast<float>(jumpMaxGauge);
  if (jumpGauge == jumpMaxGauge) isJumpSlideMode = true;
}
