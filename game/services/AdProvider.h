#pragma once
// What the game asks of an advertising provider (the mobile services kit's advertising, by role).
// The shipped provider is LocalAdProvider; a real SDK plugs in behind the same interface
// (ADManager::SetProvider). Events are raised on the main thread, after the ad has gone from the
// screen.
#include <string>

#include "engine/core/Event.h"

class AdProvider {
 public:
  virtual ~AdProvider() = default;

  virtual bool IsRewardedVideoReady() const = 0;
  // Shows a rewarded video; does nothing when none is ready.
  virtual void ShowRewardedVideo() = 0;
  virtual bool IsInterstitialReady() const = 0;
  // Shows an interstitial; does nothing when none is ready.
  virtual void ShowInterstitial() = 0;
  virtual void HideBanner() = 0;
  // Ad removal as the kit keeps it: no interstitial and no banner afterwards; rewarded videos stay.
  virtual void RemoveAds() = 0;
  virtual bool AdsRemoved() const = 0;

  // A rewarded video was watched to its end (ad network, placement; the game ignores both).
  eng::Event<std::string, std::string> onRewardedVideoCompleted;
  // A rewarded video was closed before its end: nothing is earned.
  eng::Event<> onRewardedVideoClosedEarly;
};
