#pragma once
// The shipped advertising provider, local and honest: a rewarded video is LocalAdScreen's
// full-screen ad of a few seconds that pays only when watched to the end (closable early, then no
// reward); an interstitial is the same screen, shorter, paying nothing. `videoReady` false makes
// "no video ready" reproducible (the program's --ads none): neither kind is then offered.
// Ad removal is kept in the preference store, as a kit keeps its own.
#include "game/services/AdProvider.h"

class LocalAdProvider : public AdProvider {
 public:
  static constexpr const char* kAdsRemovedKey = "LocalAds.removed";

  bool videoReady = true;         // false: no ad of either kind is ever ready
  float rewardedSeconds = 5;      // length of a rewarded video, seconds of real time
  float interstitialSeconds = 3;  // length of an interstitial

  bool IsRewardedVideoReady() const override;
  void ShowRewardedVideo() override;
  bool IsInterstitialReady() const override;
  void ShowInterstitial() override;
  void HideBanner() override {}  // the local provider shows no banner
  void RemoveAds() override;
  bool AdsRemoved() const override;

 private:
  static bool Showing();
};
