#pragma once
// The egg overlay of the pet page, shown once an egg has been paid for. It counts down from
// kStartCount: each press on the overlay takes a random 1 … 5 off (1 twice as likely: a second
// roll for anything above 1, so 1 comes up 9 times in 25 and each of 2 … 5 four times), shakes the
// egg and floats the number taken; at 0 the egg hatches into a random pet of those not owned
// (DRAGON … ANGELCAT, each as likely), which is granted at once (the save's petGachaPlaying is
// cleared), and 1.5 s later the close button appears. With isTapToDamage false the first press
// hatches at once.
//
// Each time it is shown it starts over with a whole egg and kStartCount, so an egg paid for and
// left unhatched (leaving the page or the game) is tapped from the start again.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/seq/Sequence.h"
#include "game/content/Enums.h"

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng

class PetGacha : public eng::Behaviour {
 public:
  static constexpr int kStartCount = 1000;
  // The pets an egg can hatch: DRAGON … ANGELCAT (PEGASUS comes only from a pack).
  static constexpr int kFirstHatchable = 1, kLastHatchable = 10;
  static constexpr float kCloseDelay = 1.5f;  // seconds of game time before the close button shows
  static constexpr float kShakeTime = 0.2f;
  static constexpr float kPetScale = 2;  // the hatched pet is shown twice its page size

  // --- configured ---
  bool isTapToDamage = true;

  // --- scene references ---
  eng::Ref<eng::RectTransform> eggTrans;
  eng::Ref<eng::Image> eggImage;  // its picture cracks as the count runs down
  eng::Ref<eng::RectTransform> numberParentTrans;
  eng::Ref<eng::Text> countText;
  eng::Ref<eng::RectTransform> petSpawnParentTrans;
  std::vector<eng::Ref<eng::GameObject>> petSpawnDisableObjs;  // the egg and its decorations
  eng::Ref<eng::Text> getPetNameText;
  eng::Ref<eng::GameObject> getPetParticle;  // the burst of light behind the new pet
  eng::Ref<eng::GameObject> closeBtnObj;
  // The two halves of the shell, thrown apart when it hatches.
  eng::Ref<eng::RectTransform> shellTopTrans, shellBottomTrans;

  // --- run time ---
  int count = kStartCount;
  std::vector<EPet> dontHaveList;
  eng::Ref<eng::GameObject> prevSpawnPetObj;
  int taps = 0;  // presses on this egg

  // A press on the overlay.
  void Tap();
  void Close();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Hatch();
  void ShowCount();
  void FloatNumber(int value);
  void BreakShell();
  eng::Sequence ShowCloseLater();

  eng::Vec2 eggRest_{};  // the egg's anchored position at rest (the shake returns it there)
  bool eggRestKnown_ = false;
};
