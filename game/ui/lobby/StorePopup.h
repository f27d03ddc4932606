#pragma once
// The store's confirmation between a tap on an item and its purchase: the item's picture, name,
// description and price, and one button that runs the item's action (DoIt). Shown, its panel
// grows from 0.95 to 1 over 0.2 s (out-elastic), it plays "ui_card_select" and hides the objects of
// `disableObjs`; hidden, it shows them again and turns its particles off. The lobby's page
// dragging is blocked while it shows (LobbyHooks::scrollBlock).
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/content/DataRecords.h"

namespace eng {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace eng

class StorePopup : public eng::Behaviour {
 public:
  static constexpr float kPriceOffsetX = 20;  // the price beside its currency icon

  eng::Ref<eng::RectTransform> panel;
  eng::Ref<eng::Image> icon, currencyIcon;
  eng::Ref<eng::Text> nameText, contentText, priceText;
  eng::Ref<eng::GameObject> particleStar, particleBgPurple;
  std::vector<eng::Ref<eng::GameObject>> disableObjs;  // hidden while the popup shows
  eng::Event<> doEvent;                                // the confirmation's action

  // Fills the popup from the item's record and makes `action` its only action.
  void SetPopup(const StoreInfo& data, std::function<void()> action);
  void SetIcon(std::string_view sprite);
  void SetNameText(std::string_view key);
  void SetContentText(std::string_view key);
  void SetPriceText(std::string text);
  void SetAction(std::function<void()> action);
  void SetInapp();
  void SetDiamond();
  void SetCoin();
  void ParticleStarOn();
  void ParticleBgPurpleOn();
  // The confirmation: the action runs, then the popup hides.
  void DoIt();
  void Close();
  void Show();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
