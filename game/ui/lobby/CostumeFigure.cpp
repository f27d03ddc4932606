/*
 * Assembles the hero as canvas images from the default rig. It first adds up the joint positions
 * through the parents, then creates the images in drawing order, and lastly lets a
 * CharacterCostume dress them. All parts are direct children of one root, so the rig's hierarchy
 * survives only in the computed positions.
 */
#include "game/ui/lobby/CostumeFigure.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/DataManager.h"
#include "game/play/CharacterCostume.h"
#include "game/play/HeroRig.h"
#include "game/save/InventoryManager.h"

namespace {
constexpr float kPixelsPerUnit = 100;  // the rig's offsets are units, its pictures 100 px a unit
}

CharacterCostume* BuildCostumeFigure(eng::RectTransform* parent, float scale) {
  eng::RectTransform* root = eng::RectTransform::Create("Figure", parent);
  root->SetSizeDelta({10, 10});
  root->transform()->SetLocalScale({scale, scale, 1});
  const HeroRig& rig = HeroRig::Default();
  HeroLook look;
  if (const InventoryManager* inventory = InventoryManager::Instance(); inventory && inventory->myData)
    if (const DataManager* data = DataManager::Instance())
      look.weaponSprite = data->GetWeaponData(inventory->myData->selectWeaponKey).weaponSprite;
  // Where each part's joint sits at rest: its offset added up its parents.
  std::map<std::string, eng::Vec2> joint;
  // A parent must come before its children in the rig's list, since a missing one would read as
  // zero. A parent at (0, 1) and an offset of (0.5, 0.2) give (0.5, 1.2).
  for (const HeroRigPart& p : rig.parts) {
    const eng::Vec2 base = p.parent.empty() ? eng::Vec2{} : joint[p.parent];
    joint[p.name] = {base.x + p.offset.x, base.y + p.offset.y};
  }
  std::vector<const HeroRigPart*> drawOrder;
  for (const HeroRigPart& p : rig.parts) drawOrder.push_back(&p);
  // Stable, so parts of equal order keep the rig's sequence; the images are created in this order,
  // which decides what covers what.
  std::stable_sort(drawOrder.begin(), drawOrder.end(),
                   [](const HeroRigPart* a, const HeroRigPart* b) { return a->order < b->order; });
  std::map<std::string, eng::GameObject*> parts;
  for (const HeroRigPart* p : drawOrder) {
    eng::RectTransform* rt = eng::RectTransform::Create(p->name, root);
    const eng::Vec2 at = joint[p->name];
    const std::string name = look.SpriteFor(p->name);
    const eng::Sprite* sprite = name.empty() ? nullptr : eng::SpriteAtlas::Main().Get(name);
    // The hat has no picture by default: it takes the measures of the first hat that has one.
    if (!sprite && p->name == "hat")
      if (const DataManager* data = DataManager::Instance())
        for (const auto& h : data->costumeHatDataList)
          if (!h.hat.empty() && (sprite = eng::SpriteAtlas::Main().Get(h.hat))) break;
    // Pivot and size come from the sprite, so the joint falls on the same point of the picture as
    // in the rig. A part without one keeps the created defaults.
    if (sprite) {
      rt->SetPivot(sprite->pivot);
      rt->SetSizeDelta({sprite->rect.w, sprite->rect.h});
    }
    // An offset of 0.5 units becomes 50 pixels here; the root's scale then applies to it.
    rt->SetAnchoredPosition({at.x * kPixelsPerUnit, at.y * kPixelsPerUnit});
    auto* image = rt->gameObject()->AddComponent<eng::Image>();
    // With an empty name the borrowed hat lends only its measures and the image stays blank.
    image->SetSprite(name.empty() ? nullptr : sprite);
    image->SetRaycastTarget(false);
    parts[p->name] = rt->gameObject();
  }
  auto* costume = root->gameObject()->AddComponent<CharacterCostume>();
  // The parts have to be bound before the refresh, which works on them.
  costume->Bind(parts);
  costume->RefreshCostume();
  return costume;
}
