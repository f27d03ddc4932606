#pragma once
// What play shows on screen, as typed signals of the play scene. Play and building code raise them
// where the run produces something to show; the play screen (UIGameManager) connects one operation
// to each, and effects, sound or the state dump may connect too. Emits are synchronous, so the
// screen sees them in exactly the order play raises them. Nothing here decides anything about play.
//
// One PlayEvents exists per scene (PlayEvents::Current(): the scene being built, else the active
// one), created on first use and dropped with the scene. Subscribers that are scene objects connect
// with themselves as owner and are disconnected when they are destroyed.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "game/content/BigInteger.h"
#include "game/content/Enums.h"

struct PlayEvents {
  // The hub of the current scene.
  static PlayEvents& Current();

  // --- floors and buildings ---
  // A floor took a hit: the number to float at a world position, plain, critical or bonus.
  eng::Signal<const BigInteger&, eng::Vec3> damageDealt;
  eng::Signal<const BigInteger&, eng::Vec3> criticalDamageDealt;
  eng::Signal<const BigInteger&, eng::Vec3> bonusDamageDealt;
  eng::Signal<int> coinsDropped;     // a broken floor paid this many coins (already credited)
  eng::Signal<int> diamondsDropped;  // a broken item floor paid this many diamonds (already credited)
  // The floor hit-point bar opens (a building came within reach) or closes (no live building left).
  eng::Signal<bool> floorBarActive;
  // Every frame while the bar is open: the lowest floor's hit points and its maximum.
  eng::Signal<const BigInteger&, const BigInteger&> floorHp;
  // What is about to cost the hero a heart, raised just before heroHit: the building's template name
  // ("forest/woodBuildingSrc") or the hazard's kind ("fireball", "poison", "vine").
  eng::Signal<std::string_view> heroHitBy;
  eng::Signal<> heroHit;       // a building (or a hazard) came down on the hero: he loses a heart
  eng::Signal<> heroHitFlash;  // ... and the red hit flash that goes with it
  eng::Signal<> stageBanner;   // a stage begins: its banner
  eng::Signal<> bossBanner;    // the boss warning
  eng::Signal<> gameClear;     // the last boss is beaten
  // A boss fell and the hero is about to be carried into the next stage (raised before the stage
  // change blocks the controls): whatever a skill holds (time, input, the hero) is let go.
  eng::Signal<> stageChangeStarted;

  // --- the run and the hero ---
  eng::Signal<int> scoreShown;           // the counted-up score on its way to the target
  eng::Signal<int> comboChanged;         // the combo count (0 after a reset)
  eng::Signal<int> waveChanged;          // BUILDINGLEVEL after a change
  eng::Signal<float> progressChanged;    // BUILDINGLEVEL ÷ the last wave, after a change
  eng::Signal<> waveIconsChanged;        // after the two above
  eng::Signal<float> skillGaugeChanged;  // the weapon's gauge ratio (1 = full) after a strike
  eng::Signal<> shieldCoolDownStarted;   // the shield dropped and cools down
  eng::Signal<float, float> whiteFlash;  // a white flash: fade-out seconds, delay seconds
  eng::Signal<bool> touchBlockChanged;   // true: the screen's controls ignore touches until false
  // The weapon fired its skill: which one and the weapon's tier (the tier tables' row).
  eng::Signal<ESkill, EObjectClass> skillFired;

  // --- the pet ---
  eng::Signal<eng::Vec3> petHeartFlying;  // a BONUSHEART pet sends its heart from this world position ...
  eng::Signal<> petBonusHeart;            // ... and it arrives: the screen adds the bonus heart
};
