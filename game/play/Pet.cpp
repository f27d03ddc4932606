/*
 * Moves a companion towards its target in physics steps and picks its pose and picture in Update.
 * Place decides where it belongs, and both steps use it, so pose and movement agree on the goal.
 * SetPetData supplies the record that ShowFrame takes picture names from and that the BonusHeart
 * sequence checks.
 */
#include "game/play/Pet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/seq/Wait.h"
#include "engine/ui/Image.h"
#include "game/play/Character.h"
#include "game/play/GameManager.h"
#include "game/play/PlayEvents.h"
#include "game/play/PlayerController.h"

namespace {
constexpr float kTwoPi = 6.2831853f;
}  // namespace

void Pet::SetPetData(const PetData& data) {
  myData = data;
  frame_ = 0;
  ShowFrame();
  if (PlayerController* hero = PlayerController::Instance()) hero->SetPetData(data);
}

void Pet::OnEnable() {
  if (GameManager::Instance()) StartSequence("BonusHeart", BonusHeart());
}

eng::Sequence Pet::BonusHeart() {
  // The record is read only after this delay, so SetPetData may still be called shortly after
  // enabling.
  co_await eng::wait::Seconds(kHeartStartDelay);
  const bool hasHeart = std::find(myData.petAbilitys.begin(), myData.petAbilitys.end(), EPetAbility::BONUSHEART) !=
                        myData.petAbilitys.end();
  if (!hasHeart) co_return;
  // The hero is looked up again on each check, so one that does not exist yet just prolongs the
  // wait.
  co_await eng::wait::Until([] {
    const PlayerController* hero = PlayerController::Instance();
    return hero && hero->transform()->position().y <= Character::kGroundY;
  });
  co_await eng::wait::Seconds(kHeartLandedDelay);
  PlayEvents::Current().petHeartFlying.Emit(transform()->position());
  co_await eng::wait::Seconds(kHeartFlightTime);
  PlayEvents::Current().petBonusHeart.Emit();
}

// The order matters: a parent overrides isHold and offset, and without a target the pet belongs
// where it already is.
eng::Vec3 Pet::Place() const {
  if (!targetTrans) return transform()->position();
  if (transform()->parent()) return targetTrans->position();
  if (isHold) return holdWorldPosition;
  return targetTrans->position() + offset;
}

void Pet::FixedUpdate() {
  if (!targetTrans) return;
  eng::Transform* t = transform();
  if (!t->parent() && isHold) {
    t->SetPosition(holdWorldPosition);
    return;
  }
  // At a 0.02 s step this closes 0.12 of the gap. The cap at 1 keeps a long step from overshooting
  // the target.
  const float share = std::min(1.f, kFollowBlend * eng::Time::FixedDeltaTime());
  t->SetPosition(eng::Vec3::Lerp(t->position(), Place(), share));
}

void Pet::Update() {
  const float dt = eng::Time::DeltaTime();
  const eng::Vec3 p = transform()->position();
  const eng::Vec3 gap = Place() - p;
  // Only x and y count, so a depth difference never triggers the follow pose. The turn below needs
  // half this distance sideways, 0.125 by default, so small sideways gaps do not flip the pet.
  const bool far = std::sqrt(gap.x * gap.x + gap.y * gap.y) > followPoseDistance;
  const EPose pose = targetTrans && far ? EPose::Follow : EPose::Idle;
  // It faces the way it flies; in the idle pose it keeps the last way.
  if (pose == EPose::Follow && std::fabs(gap.x) > followPoseDistance / 2) facingLeft_ = gap.x < 0;
  if (pose != pose_) {
    pose_ = pose;
    frame_ = 0;
    frameTime_ = 0;
  }
  frameTime_ += dt;
  const float perFrame = pose_ == EPose::Follow ? kFollowFrameTime : kIdleFrameTime;
  if (frameTime_ >= perFrame) {
    // Subtracting keeps the leftover time, so the animation rate does not drift with the frame
    // rate. At most one picture change happens per update.
    frameTime_ -= perFrame;
    frame_ = 1 - frame_;
  }
  bobTime_ = std::fmod(bobTime_ + dt, kBobPeriod);
  if (modelTrans) {
    // The sine peaks a quarter into the period: at 0.4 s of 1.6 the model is bobHeight up.
    const float bob = pose_ == EPose::Idle ? bobHeight * std::sin(kTwoPi * bobTime_ / kBobPeriod) : 0.f;
    eng::Vec3 local = modelTrans->localPosition();
    local.y = bob;
    modelTrans->SetLocalPosition(local);
    eng::Vec3 scale = modelTrans->localScale();
    // Dropping the old sign first keeps the size and stops the flip from toggling on every update.
    scale.x = std::fabs(scale.x) * (facingLeft_ && pose_ == EPose::Follow ? -1.f : 1.f);
    modelTrans->SetLocalScale(scale);
  }
  ShowFrame();
}

void Pet::ShowFrame() {
  if (myData.petPrefabs.empty()) return;
  const std::string name = myData.petPrefabs + (pose_ == EPose::Follow ? "/follow" : "/") + std::to_string(frame_);
  const eng::Sprite* sprite = eng::SpriteAtlas::Main().Get(name);
  // An unknown picture leaves the previous one showing.
  if (!sprite) return;
  if (spriteRenderer) spriteRenderer->SetSprite(sprite);
  if (image) image->SetSprite(sprite);
}
