/*
 * Decides when an ad may be shown and hands it to the shared LocalAdScreen, turning its closing
 * result into the rewarded-video events. Both kinds use that one screen, so neither is ready while
 * the other shows.
 */
#include "game/services/LocalAdProvider.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/services/LocalAdScreen.h"

namespace {
constexpr const char* kNetwork = "local";
constexpr const char* kPlacement = "rewarded";
}  // namespace

bool LocalAdProvider::Showing() {
  // Asked without building the screen: no ad shows before the first one is asked for.
  const LocalAdScreen* screen = LocalAdScreen::Instance();
  return screen && screen->IsShowing();
}

bool LocalAdProvider::IsRewardedVideoReady() const { return videoReady && !Showing(); }

void LocalAdProvider::ShowRewardedVideo() {
  // Without this check a second request would replace the running ad's countdown and callback.
  if (!IsRewardedVideoReady()) return;
  // The callback captures this, so the provider must outlive the ad.
  LocalAdScreen::GetOrCreate()->Show(LocalAdScreen::EKind::Rewarded, rewardedSeconds, [this](bool watched) {
    if (watched)
      onRewardedVideoCompleted.Raise(kNetwork, kPlacement);
    else
      onRewardedVideoClosedEarly.Raise();
  });
}

// Ad removal stops interstitials only; rewarded videos stay available.
bool LocalAdProvider::IsInterstitialReady() const { return videoReady && !AdsRemoved() && !Showing(); }

void LocalAdProvider::ShowInterstitial() {
  if (!IsInterstitialReady()) return;
  LocalAdScreen::GetOrCreate()->Show(LocalAdScreen::EKind::Interstitial, interstitialSeconds, nullptr);
}

void LocalAdProvider::RemoveAds() { eng::PlayerPrefs::SetBool(kAdsRemovedKey, true); }

bool LocalAdProvider::AdsRemoved() const { return eng::PlayerPrefs::GetBool(kAdsRemovedKey, false); }
