#pragma once
// Watches the current scene's PlayEvents from its creation to its end: how often each signal the
// tests look at was raised, and the last numbers it carried. What the play screen would be shown,
// seen without the screen.
#include <vector>

#include "engine/core/Signal.h"
#include "game/play/PlayEvents.h"

struct PlayEventLog {
  int damage = 0, criticalDamage = 0, bonusDamage = 0;  // floating numbers of each kind
  BigInteger lastDamage;                                // the number of the last one, any kind
  int coinDrops = 0, diamondDrops = 0;
  int heroHits = 0, heroHitFlashes = 0;
  int stageBanners = 0, bossBanners = 0, gameClears = 0;
  int skillGaugeChanges = 0, shieldCoolDowns = 0, whiteFlashes = 0;
  int touchBlockOn = 0, touchBlockOff = 0;

  PlayEventLog() {
    PlayEvents& ev = PlayEvents::Current();
    auto number = [this](int& count) {
      return [this, &count](const BigInteger& d, eng::Vec3) {
        ++count;
        lastDamage = d;
      };
    };
    auto counter = [](int& count) { return [&count] { ++count; }; };
    connections_.emplace_back(ev.damageDealt.Connect(number(damage)));
    connections_.emplace_back(ev.criticalDamageDealt.Connect(number(criticalDamage)));
    connections_.emplace_back(ev.bonusDamageDealt.Connect(number(bonusDamage)));
    connections_.emplace_back(ev.coinsDropped.Connect([this](int) { ++coinDrops; }));
    connections_.emplace_back(ev.diamondsDropped.Connect([this](int) { ++diamondDrops; }));
    connections_.emplace_back(ev.heroHit.Connect(counter(heroHits)));
    connections_.emplace_back(ev.heroHitFlash.Connect(counter(heroHitFlashes)));
    connections_.emplace_back(ev.stageBanner.Connect(counter(stageBanners)));
    connections_.emplace_back(ev.bossBanner.Connect(counter(bossBanners)));
    connections_.emplace_back(ev.gameClear.Connect(counter(gameClears)));
    connections_.emplace_back(ev.skillGaugeChanged.Connect([this](float) { ++skillGaugeChanges; }));
    connections_.emplace_back(ev.shieldCoolDownStarted.Connect(counter(shieldCoolDowns)));
    connections_.emplace_back(ev.whiteFlash.Connect([this](float, float) { ++whiteFlashes; }));
    connections_.emplace_back(ev.touchBlockChanged.Connect([this](bool on) { ++(on ? touchBlockOn : touchBlockOff); }));
  }
  PlayEventLog(const PlayEventLog&) = delete;
  PlayEventLog& operator=(const PlayEventLog&) = delete;

  int DamageNumbers() const { return damage + criticalDamage + bonusDamage; }

 private:
  std::vector<eng::ScopedConnection> connections_;
};
