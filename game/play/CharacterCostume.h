#pragma once
// Dresses a figure of the hero's rig from the saved outfit: the play hero, and the figures of the
// lobby's pages. It holds the eighteen pictures a costume changes, each either a sprite renderer
// (a figure in the world) or a canvas image (a figure on a page).
//
// RefreshCostume (itself when enabled; the dressing room after a change) dresses every category
// from the five worn keys of the save record. The keyed refreshes dress one category with the
// given key (the dressing room's try-on). A key without a record dresses with the empty record:
// head, clothes and pants are left without pictures, the hat is hidden, the shield keeps its
// picture. A record without a hat picture (NONE) hides the hat's object; any other shows it.
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/content/Enums.h"

namespace eng {
class Image;
class SpriteRenderer;
struct Sprite;
}  // namespace eng

// One picture of the figure: a sprite renderer or a canvas image.
struct CostumeRenderer {
  eng::Ref<eng::SpriteRenderer> sr;
  eng::Ref<eng::Image> image;

  void SetSprite(const eng::Sprite* sprite) const;
  const eng::Sprite* sprite() const;
  eng::GameObject* gameObject() const;
};

class CharacterCostume : public eng::Behaviour {
 public:
  CostumeRenderer hatSR, headSR, shieldSR, neckSR, bodySR, leftArmSR, leftElbowSR, leftHandSR, rightArmSR, rightElbowSR,
      rightHandSR, buttSR, leftFootSR, leftLeg2SR, leftLeg1SR, rightFootSR, rightLeg2SR, rightLeg1SR;

  // Binds the eighteen pictures to the objects of a built rig, by the rig's part names
  // ("head", "left_arm", ...), each by the renderer or image on it.
  void Bind(const std::map<std::string, eng::GameObject*>& parts);
  // The same for a rig built by HeroRig::Build under `model`.
  void BindRig(eng::Transform* model);

  void RefreshCostume();
  void HeadRefresh(ECostumeHead key);
  void ClothesRefresh(ECostumeClothes key);
  void PantsRefresh(ECostumePants key);
  void HatRefresh(ECostumeHat key);
  void ShieldRefresh(ECostumeShield key);

  // What the figure wears now, try-on included.
  ECostumeHead head() const { return head_; }
  ECostumeClothes clothes() const { return clothes_; }
  ECostumePants pants() const { return pants_; }
  ECostumeHat hat() const { return hat_; }
  ECostumeShield shield() const { return shield_; }

 protected:
  void OnEnable() override { RefreshCostume(); }

 private:
  ECostumeHead head_ = ECostumeHead::Normal;
  ECostumeClothes clothes_ = ECostumeClothes::Normal;
  ECostumePants pants_ = ECostumePants::Normal;
  ECostumeHat hat_ = ECostumeHat::NONE;
  ECostumeShield shield_ = ECostumeShield::DEFAULT;
};
