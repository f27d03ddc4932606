/*
 * Turns costume keys into pictures on a figure's bound renderers. Bind, or BindRig for a built
 * hero rig, has to come first: a refresh on unbound renderers records its key but draws nothing,
 * and a later Bind does not redraw it. RefreshCostume reads the five worn keys from the save and
 * passes each to its category's refresh, which remembers the key, fetches the record from
 * DataManager and hands its sprite names through Picture to the renderers. Nothing here writes to
 * the save, so a try-on lasts until the next RefreshCostume.
 */
#include "game/play/CharacterCostume.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/content/DataManager.h"
#include "game/play/HeroRig.h"
#include "game/save/PlayerInfo.h"

namespace {

// The picture of a record's sprite name; null for an empty name.
const eng::Sprite* Picture(const std::string& name) {
  return name.empty() ? nullptr : eng::SpriteAtlas::Main().Get(name);
}

}  // namespace

// Writes to both kinds when both are bound and does nothing when neither is, so the refreshes need
// no check for missing parts.
void CostumeRenderer::SetSprite(const eng::Sprite* sprite) const {
  if (sr) sr->SetSprite(sprite);
  if (image) {
    image->SetSprite(sprite);
    // An image without a picture would draw its plain rectangle.
    image->SetColor(sprite ? eng::Color::White() : eng::Color(1, 1, 1, 0));
  }
}

// The sprite renderer takes precedence when both kinds are bound. Null can mean an unbound part as
// well as one without a picture.
const eng::Sprite* CostumeRenderer::sprite() const {
  if (sr) return sr->sprite();
  if (image) return image->sprite();
  return nullptr;
}

eng::GameObject* CostumeRenderer::gameObject() const {
  if (sr) return sr->gameObject();
  if (image) return image->gameObject();
  return nullptr;
}

void CharacterCostume::Bind(const std::map<std::string, eng::GameObject*>& parts) {
  auto bind = [&](CostumeRenderer& r, const char* part) {
    auto it = parts.find(part);
    // An absent or null part keeps the references it already had, so binding again replaces just
    // the parts that are supplied.
    if (it == parts.end() || !it->second) return;
    r.sr = it->second->GetComponent<eng::SpriteRenderer>();
    r.image = it->second->GetComponent<eng::Image>();
  };
  bind(hatSR, "hat");
  bind(headSR, "head");
  bind(shieldSR, "shield");
  bind(neckSR, "neck");
  bind(bodySR, "body");
  bind(leftArmSR, "left_arm");
  bind(leftElbowSR, "left_elbow");
  bind(leftHandSR, "left_hand");
  bind(rightArmSR, "right_arm");
  bind(rightElbowSR, "right_elbow");
  bind(rightHandSR, "right_hand");
  bind(buttSR, "butt");
  bind(leftFootSR, "left_foot");
  bind(leftLeg2SR, "left_leg2");
  bind(leftLeg1SR, "left_leg1");
  bind(rightFootSR, "right_foot");
  bind(rightLeg2SR, "right_leg2");
  bind(rightLeg1SR, "right_leg1");
}

void CharacterCostume::BindRig(eng::Transform* model) {
  if (!model) return;
  std::map<std::string, eng::GameObject*> parts;
  const HeroRig& rig = HeroRig::Default();
  // Paths come from the default rig, so a model laid out differently yields no object for the
  // parts that do not match, and Bind then passes over them.
  for (const HeroRigPart& p : rig.parts)
    if (eng::Transform* t = model->Find(rig.PathOf(p.name))) parts[p.name] = t->gameObject();
  Bind(parts);
}

void CharacterCostume::RefreshCostume() {
  const PlayerInfo* info = PlayerInfo::Instance();
  if (!info) return;
  const MyData& d = info->myData;
  HeadRefresh(d.myCostumeHead);
  ClothesRefresh(d.myCostumeClothes);
  PantsRefresh(d.myCostumePants);
  HatRefresh(d.myCostumeHat);
  ShieldRefresh(d.myCostumeShield);
}

void CharacterCostume::HeadRefresh(ECostumeHead key) {
  const DataManager* dm = DataManager::Instance();
  if (!dm) return;
  // The key is stored once the data manager is known to exist, and before the record is read, so
  // head() reports the requested key even if it has no record.
  head_ = key;
  headSR.SetSprite(Picture(dm->GetCostumeHead(key).head));
}

void CharacterCostume::ClothesRefresh(ECostumeClothes key) {
  const DataManager* dm = DataManager::Instance();
  if (!dm) return;
  clothes_ = key;
  const CostumeClothesData c = dm->GetCostumeClothes(key);
  // An empty name clears its part, so switching clothes leaves no sleeve or neck of the previous
  // set behind.
  bodySR.SetSprite(Picture(c.body));
  neckSR.SetSprite(Picture(c.neck));
  leftArmSR.SetSprite(Picture(c.left_arm));
  leftElbowSR.SetSprite(Picture(c.left_elbow));
  leftHandSR.SetSprite(Picture(c.left_hand));
  rightArmSR.SetSprite(Picture(c.right_arm));
  rightElbowSR.SetSprite(Picture(c.right_elbow));
  rightHandSR.SetSprite(Picture(c.right_hand));
}

void CharacterCostume::PantsRefresh(ECostumePants key) {
  const DataManager* dm = DataManager::Instance();
  if (!dm) return;
  pants_ = key;
  const CostumePantsData p = dm->GetCostumePants(key);
  buttSR.SetSprite(Picture(p.butt));
  leftFootSR.SetSprite(Picture(p.left_foot));
  leftLeg2SR.SetSprite(Picture(p.left_leg2));
  leftLeg1SR.SetSprite(Picture(p.left_leg1));
  rightFootSR.SetSprite(Picture(p.right_foot));
  rightLeg2SR.SetSprite(Picture(p.right_leg2));
  rightLeg1SR.SetSprite(Picture(p.right_leg1));
}

void CharacterCostume::HatRefresh(ECostumeHat key) {
  const DataManager* dm = DataManager::Instance();
  if (!dm) return;
  hat_ = key;
  const CostumeHatData h = dm->GetCostumeHat(key);
  if (eng::GameObject* g = hatSR.gameObject()) g->SetActive(!h.hat.empty());
  // A hidden hat keeps its last sprite. Skipping the write is harmless because the object is
  // inactive until a record with a picture arrives.
  if (!h.hat.empty()) hatSR.SetSprite(Picture(h.hat));
}

void CharacterCostume::ShieldRefresh(ECostumeShield key) {
  const DataManager* dm = DataManager::Instance();
  if (!dm) return;
  shield_ = key;
  const CostumeShieldData s = dm->GetCostumeShield(key);
  if (!s.shield.empty()) shieldSR.SetSprite(Picture(s.shield));
}
