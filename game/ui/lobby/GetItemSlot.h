#pragma once
// One weapon shown by the reveal (GachaSystem): its picture on a frame in its tier's colour and its
// translated name. Shown, its flash starts opaque white and fades out over 0.4 s after 0.15 s, and
// the slot shrinks from 1.3 to 1 over 0.5 s. Everything runs on real time: the reveal works while
// play is frozen. Built from content/ui/gacha_slot.json.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/content/Enums.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class GetItemSlot : public eng::Behaviour {
 public:
  static constexpr std::string_view kLayout = "ui/gacha_slot.json";

  EWeapon weapon = EWeapon::SWORD_01;  // the weapon shown
  eng::Ref<eng::Image> slotBG, weaponImage, flashImage;
  eng::Ref<eng::Text> objectName, objectNameToo, tierText;

  void SetData(EWeapon key);
  void OnEnable() override;
};
