/*
 * Builds the wings object and drives its two-state animation from the hero's jump state. Build
 * puts a sprite, an animator and this behaviour on a new child object. On enabling, the equipped
 * pet decides whether the object stays active; only then are the animator and the character looked
 * up, and LateUpdate works from those two cached references.
 */
#include "game/play/WingControl.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/Character.h"
#include "game/save/PlayerInfo.h"

namespace {

constexpr float kFlapTime = 0.6f;  // seconds of one flap while he stands
constexpr int kWingsOrder = 0;     // behind every part of the hero (the legs are at 1)

// One controller is built on the first call and shared by later wings.
std::shared_ptr<eng::AnimatorController> WingsController() {
  static const std::shared_ptr<eng::AnimatorController> controller = [] {
    using eng::EAnimProperty;
    auto play = std::make_shared<eng::AnimationClip>("Play", true);
    // Width shrinks to 0.82 at 0.3 s while height grows to 1.08, and both return to 1 at 0.6 s, so
    // the end of the clip meets its start.
    play->Key("", EAnimProperty::ScaleX, 0, 1)
        .Key("", EAnimProperty::ScaleX, kFlapTime / 2, 0.82f)
        .Key("", EAnimProperty::ScaleX, kFlapTime, 1)
        .Key("", EAnimProperty::ScaleY, 0, 1)
        .Key("", EAnimProperty::ScaleY, kFlapTime / 2, 1.08f)
        .Key("", EAnimProperty::ScaleY, kFlapTime, 1);
    auto off = std::make_shared<eng::AnimationClip>("Off", true);
    off->Key("", EAnimProperty::ScaleX, 0, 1.18f)
        .Key("", EAnimProperty::ScaleY, 0, 0.9f)
        .Key("", EAnimProperty::ScaleX, 0.4f, 1.18f)
        .Key("", EAnimProperty::ScaleY, 0.4f, 0.9f);
    auto c = std::make_shared<eng::AnimatorController>();
    c->AddState("Play", play);
    c->AddState("Off", off);
    return c;
  }();
  return controller;
}

}  // namespace

eng::GameObject* WingControl::Build(eng::Transform* parent) {
  eng::GameObject* g = eng::GameObject::Create("Wings", parent);
  g->transform()->SetLocalPosition({0, 0.22f, 0});
  auto* r = g->AddComponent<eng::SpriteRenderer>(eng::SpriteAtlas::Main().Get("pet/PEGASUS/wings"));
  r->SetSortingLayerName("Character");
  r->SetSortingOrder(kWingsOrder);
  g->AddComponent<eng::Animator>(WingsController());
  g->AddComponent<WingControl>();
  return g;
}

void WingControl::OnEnable() {
  // The pet is checked here and not per frame, so a change of pet shows at the next enable;
  // without a PlayerInfo the wings hide too.
  const PlayerInfo* info = PlayerInfo::Instance();
  if (!info || info->myData.myPet != EPet::PEGASUS) {
    gameObject()->SetActive(false);
    return;
  }
  if (!anim_) anim_ = gameObject()->GetComponent<eng::Animator>();
  if (!character) character = gameObject()->GetComponentInParent<Character>();
}

void WingControl::LateUpdate() {
  if (!anim_) return;
  const char* state = character && character->isJump() ? "Off" : "Play";
  // A state is requested only when it differs from the current one, so a running flap is not asked
  // for again each frame.
  if (!anim_->GetCurrentStateInfo().IsName(state)) anim_->Play(state);
}
