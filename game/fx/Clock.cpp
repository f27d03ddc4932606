/*
 * Both engine callbacks go through SetHands, which remembers the last units shown so that Update
 * touches only the hands that moved.
 */
#include "game/fx/Clock.h"

#include "engine/core/Transform.h"
#include "engine/platform/LocalDateTime.h"

void Clock::OnEnable() { SetHands(true); }

void Clock::Update() { SetHands(false); }

void Clock::SetHands(bool all) {
  const eng::LocalDateTime now = eng::LocalDateTime::Now();
  const int s = now.Second(), m = now.Minute(), h = now.Hour();
  if ((all || s != second_) && secondsTrans) secondsTrans->SetLocalRotation(-6.f * static_cast<float>(s));
  if ((all || m != minute_) && minuteTrans) minuteTrans->SetLocalRotation(-6.f * static_cast<float>(m));
  // The hour hand ignores minutes and jumps once an hour; 15 h gives -450 degrees, the same
  // direction as -90.
  if ((all || h != hour_) && hourTrans) hourTrans->SetLocalRotation(-30.f * static_cast<float>(h));
  second_ = s;
  minute_ = m;
  hour_ = h;
}
