#pragma once
// One pet of the pet page's list: its tier's frame (C normal, B epic, A unique, S legend), its icon
// while owned or an egg while not, its name, and the mark of the equipped pet. Tapping it equips an
// owned pet, or takes the equipped one off; a pet not owned brings the message "nohavepet".
// Its button is the named control "pet_<KEY>" (kControlPrefix + the pet's key).
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/content/DataRecords.h"

namespace eng {
class Image;
class Text;
class GameObject;
}  // namespace eng

class PetSlot : public eng::Behaviour {
 public:
  static constexpr std::string_view kControlPrefix = "pet_";

  // --- scene references ---
  eng::Ref<eng::Image> slotBackGround;
  eng::Ref<eng::Image> petIcon;
  eng::Ref<eng::GameObject> eggIconObj;   // shown while the pet is not owned
  eng::Ref<eng::GameObject> selectedObj;  // the equipped pet's mark
  eng::Ref<eng::Text> nameText;
  std::string bgNormalSprite = "ui/frame/C";  // frames by tier: C, B, A, S
  std::string bgEpicSprite = "ui/frame/B";
  std::string bgUniqueSprite = "ui/frame/A";
  std::string bgLegendSprite = "ui/frame/S";

  PetData myPet;

  void SetPetData(const PetData& petData);
  void Refresh();
  void SelectThis();
};
