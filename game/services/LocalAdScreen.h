#pragma once
// The local provider's full-screen "ad" (layout content/ui/ad.json, above every screen and below
// the covers of FrontUI): a sample advertisement with a countdown and a close button (control
// "adClose"). It counts down on real time, so it runs while play is frozen. Reaching zero closes it
// as watched; the close button before that closes it unwatched.
#include <functional>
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

class LocalAdScreen : public eng::Behaviour, public eng::ServiceSingleton<LocalAdScreen> {
 public:
  enum class EKind { Rewarded, Interstitial };
  static constexpr std::string_view kLayout = "ui/ad.json";
  static std::vector<LayoutNeed> Needs();

  // GetOrCreate(): the screen, built hidden on first use and kept across scene loads.
  // Instance(): the screen if it has been built, else null.

  // Shows an ad of `seconds`; `onClosed(watched)` runs once it has gone from the screen.
  void Show(EKind kind, float seconds, std::function<void(bool watched)> onClosed);
  bool IsShowing() const;
  // The close button: the ad goes unwatched (once the countdown is over it has already gone).
  void Close();
  // Seconds left, rounded up as the countdown shows them.
  int SecondsShown() const;

  eng::Ref<eng::Text> countdownText;
  eng::Ref<eng::GameObject> noRewardNote;  // shown for rewarded videos only

  void Update() override;
  void Awake() override { BringUp(); }

 private:
  void Finish(bool watched);
  void ShowCountdown();
  EKind kind_ = EKind::Rewarded;
  float left_ = 0;  // seconds of real time
  std::function<void(bool)> onClosed_;
  friend class eng::ServiceSingleton<LocalAdScreen>;
  static LocalAdScreen* CreateService();  // builds the layout's tree
  void Init() {}
};
