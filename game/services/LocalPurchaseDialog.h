#pragma once
// The sandbox confirmation of the local purchasing provider (layout content/ui/purchase.json,
// above every screen and below the covers of FrontUI): the product, the price a real store would
// list, a plain note that this build charges nothing, and BUY (control "iapBuy") and CANCEL
// (control "iapCancel"). BUY turns the buttons into a waiting line for `answerSeconds` of real
// time (the store "thinking"), then the dialog goes and reports the answer. Everything runs on
// real time, so the dialog works while play is frozen.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/ServiceSingleton.h"
#include "game/ui/ScreenLayout.h"

namespace eng {
class Text;
class GameObject;
}  // namespace eng

class LocalPurchaseDialog : public eng::Behaviour, public eng::ServiceSingleton<LocalPurchaseDialog> {
 public:
  static constexpr std::string_view kLayout = "ui/purchase.json";
  static constexpr std::string_view kBuyControl = "iapBuy";
  static constexpr std::string_view kCancelControl = "iapCancel";
  static std::vector<LayoutNeed> Needs();

  // GetOrCreate(): the dialog, built hidden on first use and kept across scene loads.
  // Instance(): the dialog if it has been built, else null.

  float answerSeconds = 0.8f;  // real seconds between BUY and the answer

  // Shows the confirmation for a product; `onClosed(bought)` runs once the dialog has gone: true
  // after BUY and the wait, false after CANCEL.
  void Show(const std::string& title, const std::string& listPrice, std::function<void(bool bought)> onClosed);
  bool IsShowing() const;
  // The player's two answers (the buttons).
  void Buy();
  void Cancel();

  eng::Ref<eng::Text> productText, priceText;
  eng::Ref<eng::GameObject> buyButton, cancelButton, waitingText;

  void Awake() override { BringUp(); }
  void Update() override;

 private:
  void Finish(bool bought);
  bool waiting_ = false;  // BUY was pressed; the answer comes when left_ runs out
  float left_ = 0;
  std::function<void(bool)> onClosed_;
  friend class eng::ServiceSingleton<LocalPurchaseDialog>;
  static LocalPurchaseDialog* CreateService();  // builds the layout's tree
  void Init() {}
};
