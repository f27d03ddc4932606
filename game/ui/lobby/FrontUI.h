#pragma once
// The cover in front of every scene, one object for the whole application: the start-up cover, the
// loading cover between scenes (and over a stage change), a touch blocker and the busy indicator of
// a purchase. Its looks are the layout content/ui/front.json, drawn above every other canvas; each
// cover is a full-screen raycast target, so while one shows no touch reaches the game.
//
// Lifetime: GetOrCreate() builds it on first use (the boot scene asks first) and keeps it across
// scene loads; Instance() is the live one or null. A second FrontUI built later destroys itself.
// Every fade runs on real time, so the covers work while play is frozen (time scale 0). The covers
// are built hidden (what the spec's start does); the start-up cover too, until a start-up chain
// that shows it exists.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/ServiceSingleton.h"
#include "game/ui/ScreenLayout.h"

namespace eng {
class CanvasGroup;
class GameObject;
}  // namespace eng

class FrontUI : public eng::Behaviour, public eng::ServiceSingleton<FrontUI> {
 public:
  static constexpr std::string_view kLayout = "ui/front.json";
  static std::vector<LayoutNeed> Needs();

  // --- scene references (the layout's nodes) ---
  eng::Ref<eng::CanvasGroup> gamestartLoadingGroup;  // the cover while the application starts
  eng::Ref<eng::CanvasGroup> loadingGroup;           // the cover between scenes
  eng::Ref<eng::GameObject> touchBlockObj;
  eng::Ref<eng::GameObject> inappLoadingObj;  // busy indicator during a purchase

  // Shows the loading cover at alpha 0 and fades it in over 0.4 s; when the fade ends, waits
  // `delay` s of real time and runs `action` (as a rule a scene load). LoadingOff before then
  // cancels the action with the fade.
  void LoadingOn(std::function<void()> action, float delay);
  // Shows the loading cover and fades it in over 0.2 s from alpha 0 (running fades are stopped).
  void LoadingOn();
  // If the loading cover shows: stops its fades, fades it out over 0.4 s, then hides it.
  void LoadingOff();
  // Fades the start-up cover out over 0.5 s, then hides it.
  void GameStartLoadingOff();
  void InappLoadingOn();
  void InappLoadingOff();
  void TouchBlockOn();
  void TouchBlockOff();
  bool IsLoadingShown() const;

  void Awake() override;

 private:
  static constexpr float kFadeInWithAction = 0.4f;  // seconds of real time
  static constexpr float kFadeIn = 0.2f;
  static constexpr float kFadeOut = 0.4f;
  static constexpr float kGameStartFadeOut = 0.5f;
  void FadeIn(float duration, std::function<void()> then);
  friend class eng::ServiceSingleton<FrontUI>;
  static FrontUI* CreateService();  // builds the layout's tree
  void Init() {}
};
