/*
 * Ties a video request to its reward: Request pays at once or marks this offer as waiting, and the
 * provider's events, subscribed while enabled, settle it. The waiting_ flag tells this offer's
 * video from others.
 */
#include "game/services/RewardedVideoOffer.h"

#include <string>

#include "game/services/ADManager.h"

bool RewardedVideoOffer::Request(int reward, bool freeWithNoAds) {
  ADManager* ads = ADManager::GetOrCreate();
  if (freeWithNoAds && ads->IsNoAds()) {
    if (onReward) onReward(reward);
    return true;
  }
  if (!ads->provider().IsRewardedVideoReady()) return false;
  indexads = reward;
  // Set before the video is shown, so an event raised inside that call already finds the offer
  // waiting.
  waiting_ = true;
  ads->provider().ShowRewardedVideo();
  return true;
}

void RewardedVideoOffer::OnEnable() {
  AdProvider& p = ADManager::GetOrCreate()->provider();
  completedToken_ =
      p.onRewardedVideoCompleted.Subscribe([this](const std::string&, const std::string&) { Completed(); });
  closedToken_ = p.onRewardedVideoClosedEarly.Subscribe([this] { ClosedEarly(); });
}

void RewardedVideoOffer::OnDisable() {
  // Instance is used instead of GetOrCreate so that disabling during teardown does not create a
  // new manager.
  if (ADManager* ads = ADManager::Instance()) {
    ads->provider().onRewardedVideoCompleted.Unsubscribe(completedToken_);
    ads->provider().onRewardedVideoClosedEarly.Unsubscribe(closedToken_);
  }
  completedToken_ = closedToken_ = 0;
}

void RewardedVideoOffer::Completed() {
  if (!waiting_) return;  // another offer's video
  waiting_ = false;
  if (indexads != 0 && onReward) onReward(indexads);
}

void RewardedVideoOffer::ClosedEarly() {
  if (!waiting_) return;  // another offer's video
  waiting_ = false;
  indexads = 0;
  if (onClosedEarly) onClosedEarly();
}
