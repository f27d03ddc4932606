#pragma once
// One place that offers a reward for a rewarded video (a store button, the end screen's coin bonus,
// the continue offer). Request starts a video for a reward and remembers which (`indexads`); when
// that video completes, `onReward(indexads)` pays it. The owner resets `indexads` as its own rule
// says (most after paying; the continue offer keeps it).
//
// Every enabled offer hears every completion and pays only for a video it started itself. A video
// it started that closes before its end pays nothing and drops the pending reward, so a later video
// started elsewhere never pays it (`onClosedEarly` tells the owner).
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class RewardedVideoOffer : public eng::Behaviour {
 public:
  int indexads = 0;                     // the reward the running video is for; 0: none
  std::function<void(int)> onReward;    // pays reward `indexads`
  std::function<void()> onClosedEarly;  // the video for a pending reward was closed early

  // With `freeWithNoAds` and ad removal bought (ADManager::IsNoAds), pays `reward` at once without a
  // video. Otherwise, if a rewarded video is ready: indexads = reward and the video shows. Otherwise
  // nothing happens. True when the reward was paid or its video started.
  bool Request(int reward, bool freeWithNoAds = false);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Completed();
  void ClosedEarly();
  eng::Event<>::Token closedToken_ = 0;
  eng::Event<std::string, std::string>::Token completedToken_ = 0;
  bool waiting_ = false;  // a video this offer started is on screen
};
