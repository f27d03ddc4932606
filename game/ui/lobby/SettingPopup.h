#pragma once
// The settings popup of the lobby: sound and music (the lobby's switches), the option that reduces
// screen flashes and camera shakes, the game service's leaderboard and achievements, the credits,
// the privacy policy and the advertising-privacy settings. While it is open the lobby's pages do not
// scroll.
//
// Shown: fades in over 0.2 s while the panel grows from 0.9 to 1 (out-elastic, 0.3 s after 0.1 s),
// "ui_card_select" plays.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace eng

class SettingPopup : public eng::Behaviour {
 public:
  eng::Ref<eng::RectTransform> panelRectTransform;
  eng::Ref<eng::CanvasGroup> canvasGroup;
  eng::Ref<eng::GameObject> creditObj;
  eng::Ref<eng::GameObject> flashesReducedObj, flashesFullObj;  // the option's two looks

  // The game service's own screens (GPGSDemoScript displayLeaderboard / displayAchievement), set by
  // the services when they are in the build; unset: a log line.
  static inline std::function<void()> displayLeaderboard;
  static inline std::function<void()> displayAchievement;

  void Close();
  void LeaderBoard();
  void Achievement();
  void Credit();
  void CreditOff();
  // The "reduce flashes and shakes" option, saved with the other options.
  void SetReduceFlashes(bool on);

  void Awake() override;
  void OnEnable() override;

 private:
  void ShowFlashOption();
};
