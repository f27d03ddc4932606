#pragma once
// Calls from the spawner and the floors into parts of the game outside the play core: the loading
// cover, the online game service and the reward pickup animations. The scene connects them when it
// builds the play screen; a call that is not connected writes one debug line and does nothing, so
// a small test scene runs without those screens.
#include <functional>
#include <string_view>

struct BuildingServices {
  // GPGSDemoScript::WaveClearAchievementCheck(stage) — a stage's boss was beaten.
  static inline std::function<void(int)> waveClearAchievementCheck;
  // FrontUI::LoadingOn() / LoadingOff() — the full-screen cover during a stage change.
  static inline std::function<void()> loadingOn;
  static inline std::function<void()> loadingOff;
  // GetItemDirection::GetDiamond() / GetCoin() on the play screen's getItemDirectionManager.
  static inline std::function<void()> getDiamondDirection;
  static inline std::function<void()> getCoinDirection;

  static void WaveClearAchievementCheck(int stage);
  static void LoadingOn();
  static void LoadingOff();
  static void GetDiamondDirection();
  static void GetCoinDirection();
  // Disconnects everything (a new scene or test).
  static void Reset();
};
