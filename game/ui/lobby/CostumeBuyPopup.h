#pragma once
// The purchase popup of the dressing room: the offered costume's icon, name and price, and one
// primary button that pays it — coins or diamonds at once (a balance below the price says
// "notEnoughMoney" / "notEnoughDiamond" and changes nothing), or a rewarded video for a costume
// unlocked by videos. Only a video this popup started and that played to its end counts (its
// RewardedVideoOffer listens only while the popup is shown, and a video closed early counts
// nothing); the video that completes the count grants the costume, wears it and closes the popup,
// otherwise the popup stays open with the videos still to watch.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/content/DataRecords.h"
#include "game/content/Enums.h"

namespace eng {
class Image;
class Text;
class RectTransform;
}  // namespace eng
class CostumeSlot;
class RewardedVideoOffer;

class CostumeBuyPopup : public eng::Behaviour {
 public:
  static constexpr int kCostumeVideo = 1;  // the offer's reward id: one video towards the costume
  static constexpr float kOpenTime = 0.2f;

  // --- scene references ---
  eng::Ref<eng::Image> costumeIconImage, mySlotBgImage, mySlotInsideBgImage;
  eng::Ref<eng::GameObject> diamondObj, coinObj, adsObj;
  eng::Ref<eng::Text> nameText, priceText;
  eng::Ref<eng::Text> buyButtonText;  // "Buy", or "Watch a video" for a video costume
  eng::Ref<eng::RectTransform> panelTrans;
  eng::Ref<RewardedVideoOffer> videoOffer;

  // --- run time ---
  eng::Ref<CostumeSlot> selectSlot;
  EGetCostumeType getType = EGetCostumeType::GOLD;
  int price = 0;
  SlotColor myColor;
  int indexads = 0;  // 1 while a video for this popup runs

  void SetSlot(CostumeSlot* slot);
  void SetColor(const SlotColor& set);
  void Buy();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void VideoWatched();
};
