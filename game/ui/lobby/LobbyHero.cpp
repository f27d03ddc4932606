/*
 * Builds the lobby's hero out of the rig's data and gives him two short animations. Build adds up
 * the joints from parent to child, sorts the parts into drawing order and makes a picture for
 * those that have a sprite; Controller keys only the "Model" node above them. The look is read
 * from the save once, so a changed weapon or costume shows only after a new Build.
 */
#include "game/ui/lobby/LobbyHero.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/fx/AutoDestroy.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/play/HeroRig.h"
#include "game/save/InventoryManager.h"
#include "game/save/MyInventoryData.h"
#include "game/ui/lobby/MainUICharacter.h"

namespace {

using eng::EAnimProperty;

// The equipped weapon's picture, else the first sword's.
std::string WeaponSprite() {
  // Each gap falls through to the default below: no manager, no save data, a weapon that is not
  // found, or one with an empty sprite name.
  if (const InventoryManager* inv = InventoryManager::Instance(); inv && inv->myData)
    if (const MyWeaponData* w = inv->GetWeaponData(inv->myData->selectWeaponKey);
        w && !w->baseData.weaponSprite.empty())
      return w->baseData.weaponSprite;
  return "weapon/SWORD_01";
}

// A puff of dust that fades and grows where the hero takes off, then removes itself.
eng::GameObject* DustPuff() {
  eng::RectTransform* rt = eng::RectTransform::Create("JumpDust");
  rt->SetSizeDelta({260, 260});
  // With the pivot a fifth of the way up, the puff grows mostly upwards: at scale 1.6 its top goes
  // from 208 to about 333 units above the pivot, its bottom only from 52 to 83 below.
  rt->SetPivot({0.5f, 0.2f});
  auto* image = rt->gameObject()->AddComponent<eng::Image>();
  image->SetSprite("lobby/dust");
  eng::Tweens::Scale(rt->transform(), 1.6f, 0.5f);
  eng::UiTweens::Fade(image, 0, 0.5f);
  rt->gameObject()->AddComponent<eng::AutoDestroy>()->duration = 0.5f;
  return rt->gameObject();
}

}  // namespace

std::shared_ptr<const eng::AnimatorController> LobbyHero::Controller() {
  auto idle = std::make_shared<eng::AnimationClip>("Idle", true);
  // Keys are absolute scales, not factors: 300 at rest, 309 at 0.8 s and 300 again at 1.6 s, so
  // the loop closes without a jump.
  idle->Key("Model", EAnimProperty::ScaleY, 0, kCanvasUnitsPerUnit, eng::EInterp::Smooth)
      .Key("Model", EAnimProperty::ScaleY, 0.8f, kCanvasUnitsPerUnit * 1.03f, eng::EInterp::Smooth)
      .Key("Model", EAnimProperty::ScaleY, 1.6f, kCanvasUnitsPerUnit);
  auto start = std::make_shared<eng::AnimationClip>("GameStart", false);
  // The height squeezes to 240 at 0.2 s, stretches to 345 at 0.3 s and is back at 300 at 0.6 s.
  // The position is held at 0 until 0.22 s, the moment of the event, so the crouch stays on the
  // ground.
  start->Key("Model", EAnimProperty::ScaleY, 0, kCanvasUnitsPerUnit)
      .Key("Model", EAnimProperty::ScaleY, 0.2f, kCanvasUnitsPerUnit * 0.8f)
      .Key("Model", EAnimProperty::ScaleY, 0.3f, kCanvasUnitsPerUnit * 1.15f)
      .Key("Model", EAnimProperty::ScaleY, 0.6f, kCanvasUnitsPerUnit)
      .Key("Model", EAnimProperty::PositionY, 0, 0)
      .Key("Model", EAnimProperty::PositionY, 0.22f, 0, eng::EInterp::Linear)
      .Key("Model", EAnimProperty::PositionY, 0.9f, 2600)
      .Event(0.22f, "Jump");
  auto c = std::make_shared<eng::AnimatorController>();
  c->AddState("Idle", idle);
  c->AddState("GameStart", start);
  return c;
}

eng::GameObject* LobbyHero::Build(eng::RectTransform* spot) {
  eng::RectTransform* root = eng::RectTransform::Create("LobbyHero", spot);
  root->SetSizeDelta({0, 0});
  eng::RectTransform* model = eng::RectTransform::Create("Model", root);
  model->SetSizeDelta({0, 0});
  model->transform()->SetLocalScale({kCanvasUnitsPerUnit, kCanvasUnitsPerUnit, 1});

  HeroLook look = HeroLook::FromSave();
  look.weaponSprite = WeaponSprite();
  const HeroRig& rig = HeroRig::Default();
  // Joints at rest, in rig units from the feet.
  std::map<std::string, eng::Vec2> joint;
  // A parent must stand before its children in rig.parts, since a joint not yet filled in would
  // count as zero. Offsets add up: a parent at (0, 1) and an offset of (0, 0.5) put the child at
  // (0, 1.5).
  for (const HeroRigPart& p : rig.parts) joint[p.name] = (p.parent.empty() ? eng::Vec2{} : joint[p.parent]) + p.offset;
  std::vector<const HeroRigPart*> drawOrder;
  for (const HeroRigPart& p : rig.parts) drawOrder.push_back(&p);
  // The stable sort keeps the rig's own sequence among parts of equal order, so their overlap does
  // not vary.
  std::stable_sort(drawOrder.begin(), drawOrder.end(),
                   [](const HeroRigPart* a, const HeroRigPart* b) { return a->order < b->order; });
  for (const HeroRigPart* p : drawOrder) {
    const std::string sprite = look.SpriteFor(p->name);
    const eng::Sprite* s = sprite.empty() ? nullptr : eng::SpriteAtlas::Main().Get(sprite);
    // A part without a picture is skipped, but its joint was already counted above, so the parts
    // hanging from it keep their places.
    if (!s) continue;
    eng::RectTransform* part = eng::RectTransform::Create(p->name, model);
    part->SetPivot(s->pivot);
    // Sizes and positions stay in rig units; the Model's scale does the rest, so a sprite 0.5
    // units wide covers 150 canvas units.
    part->SetSizeDelta(s->WorldSize());
    part->SetAnchoredPosition(joint[p->name]);
    part->gameObject()->AddComponent<eng::Image>()->SetSprite(s);
  }
  root->gameObject()->AddComponent<eng::Animator>(Controller());
  root->gameObject()->AddComponent<MainUICharacter>()->jumpParticle = DustPuff;
  return root->gameObject();
}
